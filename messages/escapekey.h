#pragma once

#include <functional>

class QAbstractButton;
class QWidget;

// Escape anywhere in `window` runs `leave` (what the window's Cancel or Close button does)
// once the focused control has passed the key on. The window keeps the key from its default
// handling, so a dialog no longer rejects by itself.
void leaveOnEscape(QWidget* window, std::function<void()> leave);

// Escape clicks `button` while it shows and can be clicked; otherwise it does nothing.
void pressOnEscape(QWidget* window, QAbstractButton* button);

// Escape does nothing in `window`: a dialog whose only ways out are its choices.
void ignoreEscape(QWidget* window);
