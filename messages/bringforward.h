#pragma once

class QWidget;

// Shows `window` on top and active, out of a minimize if it was in one; a modal dialog open
// over the program comes forward instead, since it is what takes the user's input.
void BringForward(QWidget* window);
