#include "tests/accessibility/textcontrast.h"

#include "widgets/diagnostictestlist.h"
#include "widgets/picturebutton.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QWidget>

namespace {

double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour) {
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) >
           24;
}

// Takes the control's text away; the returned call puts it back.
using Restore = std::function<void()>;

// Text a control holds as a property of its own, whatever colours it is drawn in.
std::optional<std::pair<QString, Restore>> blankOwnText(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
            return std::nullopt;
        const QString text = label->text();
        label->setText(QString());
        return std::pair{text, Restore([label, text] { label->setText(text); })};
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QString text = button->text();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        button->setText(QString());
        return std::pair{text, Restore([button, text] { button->setText(text); })};
    }
    if (auto* box = qobject_cast<QGroupBox*>(control)) {
        const QString text = box->title();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        box->setTitle(QString());
        return std::pair{text, Restore([box, text] { box->setTitle(text); })};
    }
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const QString text = edit->text();
        if (text.isEmpty())
            return std::nullopt;
        const QSignalBlocker quiet(edit);
        edit->setText(QString());
        return std::pair{text, Restore([edit, text] {
                             const QSignalBlocker still(edit);
                             edit->setText(text);
                         })};
    }
    if (auto* item = qobject_cast<PictureButton*>(control)) {
        const QString text = item->caption();
        if (text.trimmed().isEmpty())
            return std::nullopt;
        item->setCaption(QString());
        return std::pair{text, Restore([item, text] { item->setCaption(text); })};
    }
    return std::nullopt;
}

// Text a control draws in its palette's text colours, without a property to take away.
QString paletteText(QWidget* control) {
    if (auto* list = qobject_cast<DiagnosticTestList*>(control))
        return list->lineCount() > 0 ? list->lineText(0) : QString();
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->isEditable() ? QString() : combo->currentText();
    if (auto* view = qobject_cast<QTextEdit*>(control))
        return view->toPlainText().trimmed().left(40);
    return {};
}

Restore paintTextIn(QWidget* control, const QColor& colour) {
    const QPalette saved = control->palette();
    QPalette painted = saved;
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        painted.setColor(role, colour);
    control->setPalette(painted);
    return [control, saved] { control->setPalette(saved); };
}

QRect shownRect(QWidget* window, QWidget* control) {
    const QRect visible = control->visibleRegion().boundingRect();
    if (visible.isEmpty())
        return {};
    return visible.translated(control->mapTo(window, QPoint(0, 0)));
}

QImage grab(QWidget* window, const QRect& area) {
    return window->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels where two drawings of the same place differ.
QList<QPoint> differences(const QImage& one, const QImage& other) {
    QList<QPoint> points;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            if (differs(one.pixel(x, y), other.pixel(x, y)))
                points << QPoint(x, y);
        }
    }
    return points;
}

// The text's colour is where it stands out most; its ratio is taken against the ground under
// all the strokes drawn in that colour, so that a text over a busy picture counts where the
// picture is nearest it. Strokes that do not show at all leave the ratio at 1.
double ratioOf(const QImage& shown, const QImage& ground, const QList<QPoint>& strokes) {
    double best = 1;
    QRgb text = 0;
    for (const QPoint& at : strokes) {
        const double ratio = contrast(shown.pixel(at), ground.pixel(at));
        if (ratio > best) {
            best = ratio;
            text = shown.pixel(at);
        }
    }
    if (best == 1)
        return 1;
    QList<double> ratios;
    for (const QPoint& at : strokes) {
        if (!differs(shown.pixel(at), text))
            ratios << contrast(text, ground.pixel(at));
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios.at(ratios.size() / 10);
}

std::optional<TextContrast> measure(QWidget* window, QWidget* control) {
    const QRect area = shownRect(window, control);
    if (area.isEmpty())
        return std::nullopt;
    const QImage shown = grab(window, area);
    if (auto blanked = blankOwnText(control)) {
        const QImage ground = grab(window, area);
        blanked->second();
        return TextContrast{control->objectName(), blanked->first,
                            ratioOf(shown, ground, differences(shown, ground))};
    }
    const QString text = paletteText(control);
    if (text.isEmpty())
        return std::nullopt;
    // Where the text is: what changes between black and white text, even when it is drawn in
    // the ground's own colour.
    Restore restore = paintTextIn(control, Qt::black);
    const QImage black = grab(window, area);
    restore();
    restore = paintTextIn(control, Qt::white);
    const QImage white = grab(window, area);
    restore();
    restore = paintTextIn(control, Qt::transparent);
    const QImage ground = grab(window, area);
    restore();
    const QList<QPoint> strokes = differences(black, white);
    if (strokes.isEmpty())
        return std::nullopt; // drawn in colours of its own, as a page's HTML sets them
    return TextContrast{control->objectName(), text, ratioOf(shown, ground, strokes)};
}

} // namespace

QList<TextContrast> textContrasts(QWidget* window) {
    QList<TextContrast> found;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible() || !control->isEnabled())
            continue;
        if (auto text = measure(window, control))
            found << *text;
    }
    return found;
}
