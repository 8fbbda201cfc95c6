#pragma once

class QWidget;

// Shows `control`, a drawn widget that clicks on Space, to screen readers as a push button:
// named by its accessible name (its caption, set by the form) and pressed as Space presses it.
void exposeAsButton(QWidget* control);
