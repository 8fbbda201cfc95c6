/*
 * Turns a label into a button by swapping pixmaps on pointer events and emitting clicked() for a
 * completed left click or a press key. The three pictures are kept as given and scaled at the
 * moment they are shown, so the button's current size counts. Missing pictures are replaced at
 * display time by the next best one. Focus is drawn over the label's own painting.
 */
#include "wizard/picturebutton.h"

#include "messages/pressableaccessible.h"
#include "widgets/pressgesture.h"

#include <algorithm>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PictureButton::PictureButton(QWidget* parent)
    : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);
    exposeAsButton(this);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& hover,
                                const QPixmap& pressed) {
    // A null picture leaves the one set before in place, so a single picture can be replaced
    // without giving the others again.
    if (!normal.isNull())
        m_normal = normal;
    if (!hover.isNull())
        m_hover = hover;
    if (!pressed.isNull())
        m_pressed = pressed;
    showNormal();
}

void PictureButton::showNormal() {
    showPicture(m_normal);
}

void PictureButton::showPicture(const QPixmap& picture) {
    // With nothing to show, the label keeps its present content instead of going blank.
    if (picture.isNull())
        return;
    // Shown as drawn; only a picture larger than the button is made smaller.
    const bool fits = picture.width() <= width() && picture.height() <= height();
    // The proportions are kept: a 200 by 100 picture in a 100 by 80 button is shown at 100 by 50.
    setPixmap(fits ? picture
                   : picture.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void PictureButton::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    showPicture(m_hover.isNull() ? m_normal : m_hover);
}

void PictureButton::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    showNormal();
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    // Falls back from pressed to hover, and on the next line to normal. The base class is not
    // called for the left button, so the event stays accepted and does not go on to the parent.
    const QPixmap& pressed = !m_pressed.isNull() ? m_pressed : m_hover;
    showPicture(pressed.isNull() ? m_normal : pressed);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    showPicture(m_hover.isNull() ? m_normal : m_hover);
    // Emitted last, after the hover picture is set, so a slot that calls showNormal() has the
    // final say on the picture.
    if (endsClick(this, event))
        emit clicked();
}

void PictureButton::keyPressEvent(QKeyEvent* event) {
    if (isPressKey(event)) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus frame goes round the picture, which sits at the left.
void PictureButton::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QRect frame = rect();
    // The frame is measured in device-independent units: a pixmap 120 pixels wide at ratio 2 gives
    // a frame 60 wide, and never one wider than the button.
    if (const QPixmap shown = pixmap(); !shown.isNull())
        frame.setWidth(std::min(width(), shown.deviceIndependentSize().toSize().width()));
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Moving the outline in by 1 keeps the 2 wide pen inside the widget, where it is not cut off.
    painter.drawRoundedRect(QRectF(frame).adjusted(1, 1, -1, -1), 6, 6);
}

void PictureButton::focusInEvent(QFocusEvent* event) {
    // Asks for a repaint, since the frame depends on the focus.
    update();
    QLabel::focusInEvent(event);
}

void PictureButton::focusOutEvent(QFocusEvent* event) {
    update();
    QLabel::focusOutEvent(event);
}
