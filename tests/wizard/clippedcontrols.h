#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

// The visible labels and buttons of `window` whose text or picture does not fit in them, by
// object name (or text): what a person would see cut off in a screenshot.
inline QStringList clippedControls(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap();
        if (!label->isVisibleTo(window) || picture.isNull() || label->hasScaledContents())
            continue;
        const QSize place = label->contentsRect().size();
        if (picture.deviceIndependentSize().width() > place.width() ||
            picture.deviceIndependentSize().height() > place.height())
            clipped.append(label->objectName());
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QRect inside = label->contentsRect();
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width() + 1 &&
                                    label->fontMetrics().height() <= inside.height();
        if (!fits)
            clipped.append(label->objectName().isEmpty() ? label->text() : label->objectName());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        // Push buttons ask for more than their text needs; the text and its margins must fit.
        const int needed = qobject_cast<QPushButton*>(button) != nullptr
                               ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                               : button->sizeHint().width();
        if (needed > button->width() + 1)
            clipped.append(button->objectName().isEmpty() ? button->text() : button->objectName());
    }
    return clipped;
}
