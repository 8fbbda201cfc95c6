#include "messages/focusmarkstyle.h"

#include <QAbstractScrollArea>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace {

// Marked only while the keyboard moves the focus, as the style marks its other controls.
bool keyboardFocus(const QStyleOption* option) {
    return (option->state & QStyle::State_HasFocus) &&
           (option->state & QStyle::State_KeyboardFocusChange);
}

// A frame the style draws round a focused text view, and round a label that takes the focus
// but draws itself as plain text (the drawn picture buttons mark themselves).
bool marksFrameOf(const QWidget* widget) {
    if (qobject_cast<const QAbstractScrollArea*>(widget))
        return true;
    return widget && widget->metaObject() == &QLabel::staticMetaObject &&
           (widget->focusPolicy() & Qt::TabFocus);
}

void drawMark(QPainter* painter, const QRectF& frame, const QColor& colour, Qt::PenStyle line) {
    painter->save();
    painter->setPen(QPen(colour, line == Qt::SolidLine ? 2 : 1, line));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(frame);
    painter->restore();
}

} // namespace

FocusMarkStyle::FocusMarkStyle(QStyle* base)
    : QProxyStyle(base) {}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawControl(element, option, painter, widget);
    if (!keyboardFocus(option))
        return;
    const QColor highlight = option->palette.color(QPalette::Highlight);
    const QRectF frame(option->rect);
    if (element == CE_PushButton)
        drawMark(painter, frame.adjusted(3.5, 3.5, -4.5, -4.5), highlight, Qt::DotLine);
    else if (element == CE_ShapedFrame && marksFrameOf(widget))
        drawMark(painter, frame.adjusted(1, 1, -1, -1), highlight, Qt::SolidLine);
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_FrameFocusRect || !(option->state & State_KeyboardFocusChange))
        return;
    const QColor text = option->palette.color(QPalette::WindowText);
    drawMark(painter, QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), text, Qt::DotLine);
}
