#pragma once

class QKeyEvent;
class QMouseEvent;
class QWidget;

// How the clickable pictures are pressed, as buttons are. Return, Enter and Space press a
// focused one.
bool isPressKey(const QKeyEvent* event);
// A left-button release inside `widget` ends a click on it.
bool endsClick(const QWidget* widget, const QMouseEvent* event);
