#include "widgets/controlfit.h"

#include "widgets/picturebutton.h"
#include "widgets/wrappingbutton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Anti-aliased text may reach one pixel past its box without anything being lost.
constexpr int kSlack = 1;

// What `control` shows of itself: its rectangle cut by each parent's up to the window.
QRect shownRect(const QWidget* control, const QWidget* window) {
    QRect shown = control->rect();
    for (const QWidget* parent = control->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        shown &= QRect(control->mapFrom(parent, QPoint(0, 0)), parent->size());
        if (parent == window)
            break;
    }
    return shown;
}

int overflowOf(QSize needed, QSize shown) {
    const int over = qMax(needed.width() - shown.width(), needed.height() - shown.height());
    return over > kSlack ? over : 0;
}

QSize labelTextSize(const QLabel* label, int width) {
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(width);
        return document.size().toSize();
    }
    const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
    return label->fontMetrics().boundingRect(QRect(0, 0, width, 100000), flags, text).size();
}

void checkLabel(const QLabel* label, const QWidget* window, QList<ControlMisfit>& found) {
    const int margin = label->margin();
    QRect place = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0)
        place.setLeft(place.left() + label->indent());
    place &= shownRect(label, window);
    if (!label->pixmap().isNull() || label->text().trimmed().isEmpty())
        return;
    const QSize needed = labelTextSize(label, label->contentsRect().width() - 2 * margin);
    if (const int over = overflowOf(needed, place.size()))
        found.append({ControlMisfit::Kind::Text, label, label->text(), place.size(), over});
}

void checkButton(const QAbstractButton* button, const QWidget* window,
                 QList<ControlMisfit>& found) {
    QString text = button->text();
    text.remove(QLatin1Char('&'));
    if (text.trimmed().isEmpty())
        return;
    QRect place = button->contentsRect() & shownRect(button, window);
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button)) {
        const QStyle* style = button->style();
        place.setLeft(place.left() +
                      style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button));
    }
    const QSize needed = button->fontMetrics().boundingRect(QRect(), 0, text).size();
    if (const int over = overflowOf(needed, place.size()))
        found.append({ControlMisfit::Kind::Text, button, text, place.size(), over});
}

// A caption drawn in `place` of `control` with `flags`, wrapped to the place's width if asked.
void checkCaption(const QWidget* control, const QString& text, QRect place, int flags,
                  const QWidget* window, QList<ControlMisfit>& found) {
    if (text.trimmed().isEmpty())
        return;
    const QSize needed =
        control->fontMetrics().boundingRect(QRect(0, 0, place.width(), 100000), flags, text).size();
    const QRect shown = place & shownRect(control, window);
    if (const int over = overflowOf(needed, shown.size()))
        found.append({ControlMisfit::Kind::Text, control, text, shown.size(), over});
}

void checkPictureButton(const PictureButton* button, const QWidget* window,
                        QList<ControlMisfit>& found) {
    const bool below = button->captionPlace() == PictureButton::CaptionPlace::Below;
    checkCaption(button, button->caption(), button->captionRect(), below ? Qt::TextWordWrap : 0,
                 window, found);
}

void checkTextView(const QTextEdit* view, QList<ControlMisfit>& found) {
    QTextDocument* document = view->document();
    const QSize viewport = view->viewport()->size();
    document->setTextWidth(viewport.width());
    const int over = overflowOf(document->size().toSize(), viewport);
    if (over > 0)
        found.append(
            {ControlMisfit::Kind::Scrolled, view, document->toPlainText(), viewport, over});
}

} // namespace

QList<ControlMisfit> controlMisfits(const QWidget* window) {
    QList<ControlMisfit> found;
    if (const QScreen* screen = window->screen()) {
        const QSize room = screen->availableGeometry().size();
        if (const int over = overflowOf(window->size(), room))
            found.append({ControlMisfit::Kind::Window, window, {}, room, over});
    }
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window) || control->window() != window)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(control))
            checkLabel(label, window, found);
        else if (const auto* wrapping = qobject_cast<const WrappingButton*>(control))
            checkCaption(wrapping, wrapping->text(), wrapping->captionRect(), Qt::TextWordWrap,
                         window, found);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(control))
            checkButton(button, window, found);
        else if (const auto* view = qobject_cast<const QTextEdit*>(control))
            checkTextView(view, found);
        else if (const auto* picture = qobject_cast<const PictureButton*>(control))
            checkPictureButton(picture, window, found);
    }
    return found;
}

QList<ShownPicture> shownPictures(const QWidget* window) {
    QList<ShownPicture> pictures;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->window() != window ||
            label->hasScaledContents() || label->pixmap().isNull())
            continue;
        // The label's own room: a place may reach past the window's edge by design.
        pictures.append({label->pixmap().toImage(), label->contentsRect().size()});
    }
    for (const PictureButton* button : window->findChildren<PictureButton*>()) {
        if (button->isVisibleTo(window) && button->window() == window &&
            !button->picture().isNull())
            pictures.append({button->picture().toImage(), button->size()});
    }
    return pictures;
}
