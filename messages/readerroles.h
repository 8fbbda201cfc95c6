#pragma once

class QWidget;

// Shows a top-level window of the program's own drawing to screen readers as a frame (a plain
// widget reads as a filler otherwise). Dialogs read as dialogs already.
void exposeAsFrame(QWidget* window);

// Keeps `widget` out of what a screen reader goes through: a picture that only decorates, or
// a caption that repeats the name of the control beside it.
void keepFromReaders(QWidget* widget);
