#pragma once

#include <QString>

class QWidget;

// Shows `window` on top and active, out of a minimize if it was in one; a modal dialog open
// over the program comes forward instead, since it is what takes the user's input. On Wayland
// the compositor activates it only with `activationToken`, the token of the run that asked.
void BringForward(QWidget* window, const QString& activationToken = {});
