#pragma once

class QWidget;

// Shows `control`, a drawn widget with a clicked() signal, to screen readers as a push button:
// named by its accessible name (its caption, set by the form) and pressed by emitting clicked().
void exposeAsButton(QWidget* control);
