/*
 * Draws a picture with an optional caption and turns left clicks and press keys into one clicked
 * signal. Pointer events set the hovered and pressed flags and ask for a repaint; paintEvent then
 * picks a picture by those flags, fits it to the button and adds the caption and the focus frame.
 * Places at the leading edge are worked out left to right and flipped at the end by the layout
 * direction. A caption beside the picture takes its indent from the normal picture, so the text
 * stays put while another picture is shown.
 */
#include "widgets/picturebutton.h"

#include "widgets/pressableaccessible.h"
#include "widgets/pressgesture.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kCaptionGap = 10;
constexpr int kBelowGap = 4;

} // namespace

PictureButton::PictureButton(QWidget* parent, int tag)
    : QWidget(parent)
    , m_tag(tag) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Before any name: naming makes the reader's interface, which must already be a button.
    exposeAsButton(this);
}

// A null argument keeps the picture already held for that state, so one of the three can be
// replaced alone; setPicture is the way to clear them. The flags are reset too, even with the
// pointer over the button.
void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover,
                                const QPixmap& pressed) {
    if (!normal.isNull())
        m_normal = normal;
    if (!hover.isNull())
        m_hover = hover;
    if (!pressed.isNull())
        m_pressed = pressed;
    showNormal();
}

void PictureButton::setPicture(const QPixmap& picture) {
    m_normal = picture;
    // Null pictures make shownPicture fall back to m_normal for these states.
    m_hover = QPixmap();
    m_pressed = QPixmap();
    update();
}

// The hover look comes back with the next enter event, not while the pointer merely stays inside.
void PictureButton::showNormal() {
    m_hovered = false;
    m_down = false;
    update();
}

void PictureButton::setCaption(const QString& caption) {
    m_caption = caption;
    setAccessibleName(caption);
    update();
}

void PictureButton::setCaptionPlace(CaptionPlace place) {
    m_place = place;
    update();
}

// A negative value, as at the start, lets the indent follow the normal picture.
void PictureButton::setCaptionIndent(int indent) {
    m_indent = indent;
    update();
}

// A set indent wins, 0 included. Otherwise a normal picture shown 48 wide puts the caption at 48 +
// 10 = 58, and no picture puts it at 0.
int PictureButton::captionIndent() const {
    if (m_indent >= 0)
        return m_indent;
    return m_normal.isNull() ? 0 : pictureSize(m_normal).width() + kCaptionGap;
}

// Measured as one line and cut at the button's width, where drawCaption elides a caption beside
// the picture.
int PictureButton::captionEnd() const {
    return std::min(width(), captionIndent() + fontMetrics().horizontalAdvance(m_caption));
}

// Pressed wins over hovered, and each missing picture falls back to the one before it. The result
// refers to a member and may itself be null.
const QPixmap& PictureButton::shownPicture() const {
    const QPixmap& hover = m_hover.isNull() ? m_normal : m_hover;
    if (m_down)
        return m_pressed.isNull() ? hover : m_pressed;
    return m_hovered ? hover : m_normal;
}

// Shown as drawn; only a picture larger than the button is made smaller.
QSize PictureButton::pictureSize(const QPixmap& picture) const {
    // In device independent units: 96 pixels at a ratio of 2 count as 48.
    const QSize drawn = picture.deviceIndependentSize().toSize();
    if (drawn.width() <= width() && drawn.height() <= height())
        return drawn;
    // A 100 by 50 picture in a 60 by 60 button becomes 60 by 30.
    return drawn.scaled(size(), Qt::KeepAspectRatio);
}

// At the leading edge, level with a caption beside it; or centred over a caption below.
QRect PictureButton::pictureRect(const QPixmap& picture) const {
    const QSize shown = pictureSize(picture);
    const bool below = m_place == CaptionPlace::Below;
    const QPoint place = below ? QPoint((width() - shown.width()) / 2, 0)
                               : QPoint(0, (height() - shown.height()) / 2);
    return QStyle::visualRect(layoutDirection(), rect(), QRect(place, shown));
}

// Made smoothly in the screen's pixels, also where a scale of the desktop enlarges it.
QPixmap PictureButton::atScreenScale(const QPixmap& picture, QSize place) const {
    const qreal ratio = devicePixelRatioF();
    // A place 48 wide on a screen with a ratio of 1.5 needs 72 pixels.
    const QSize pixels = place * ratio;
    if (pixels == picture.size())
        return picture;
    QPixmap shown = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Without the ratio the painter would draw those 72 pixels 72 units wide instead of 48.
    shown.setDevicePixelRatio(ratio);
    return shown;
}

void PictureButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPixmap& picture = shownPicture();
    QRect frame = rect();
    if (!picture.isNull()) {
        const QRect place = pictureRect(picture);
        painter.drawPixmap(place.topLeft(), atScreenScale(picture, place.size()));
        // With no caption the focus frame spans the picture's width at the leading edge; otherwise
        // it goes round the whole button.
        if (m_caption.isEmpty())
            frame = QStyle::visualRect(layoutDirection(), rect(),
                                       QRect(0, 0, std::min(width(), place.width()), height()));
    }
    drawCaption(painter, picture.isNull() ? 0 : pictureSize(picture).height());
    if (!hasFocus())
        return;
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(frame).adjusted(1, 1, -1, -1), 6, 6);
}

QRect PictureButton::captionRect() const {
    return captionRect(m_normal.isNull() ? 0 : pictureSize(m_normal).height());
}

// Below a picture 32 high the caption starts at 32 + 4 = 36 and takes the rest of the height; with
// no picture it starts at 0.
QRect PictureButton::captionRect(int pictureHeight) const {
    if (m_place == CaptionPlace::Below) {
        const int top = pictureHeight > 0 ? pictureHeight + kBelowGap : 0;
        return QRect(0, top, width(), height() - top);
    }
    const QRect logical = rect().adjusted(captionIndent(), 0, 0, 0);
    return QStyle::visualRect(layoutDirection(), rect(), logical);
}

void PictureButton::drawCaption(QPainter& painter, int pictureHeight) const {
    if (m_caption.isEmpty())
        return;
    const QRect place = captionRect(pictureHeight);
    if (m_place == CaptionPlace::Below) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_caption);
        return;
    }
    QFont textFont = font();
    textFont.setUnderline(m_hovered);
    painter.setFont(textFont);
    painter.setPen(palette().color(m_hovered ? QPalette::Link : QPalette::Text));
    // Elided with the font it is drawn in, so the measured and the painted widths agree.
    const QString shown =
        QFontMetrics(textFont).elidedText(m_caption, Qt::ElideRight, place.width());
    painter.drawText(
        place, QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignVCenter, shown);
}

void PictureButton::enterEvent(QEnterEvent* event) {
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    m_hovered = false;
    m_down = false;
    update();
    QWidget::leaveEvent(event);
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    // Other buttons go to QWidget, which ignores them so that they can reach the parent; a left
    // press stops here.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_down = true;
    update();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // This flag affects the picture alone; whether a click happened is decided by where the
    // release falls.
    m_down = false;
    update();
    // Last: a click may take the button away.
    if (endsClick(this, event))
        emit clicked();
}

// The click comes on the key press, not the release. Other keys go on to QWidget, so the parent
// can still get them.
void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (isPressKey(event)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Repaints because paintEvent draws the frame by hasFocus().
void PictureButton::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}
