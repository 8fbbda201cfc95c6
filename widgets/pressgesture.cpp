/*
 * Decides which key presses and mouse releases count as a click on a widget.
 */
#include "widgets/pressgesture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

bool isPressKey(const QKeyEvent* event) {
    const int key = event->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The position is in the coordinates of the widget that got the event, so `widget` must be that
// one.
bool endsClick(const QWidget* widget, const QMouseEvent* event) {
    return event->button() == Qt::LeftButton &&
           widget->rect().contains(event->position().toPoint());
}
