#pragma once

class QString;
class QWidget;

// Shows a top-level window of the program's own drawing to screen readers as a frame (a plain
// widget reads as a filler otherwise). Dialogs read as dialogs already.
void exposeAsFrame(QWidget* window);

// Keeps `widget` out of what a screen reader goes through: a picture that only decorates, or
// a caption that repeats the name of the control beside it.
void keepFromReaders(QWidget* widget);

// Names a selection box for screen readers in a way that stays once an item is chosen: on this
// platform a box reads its chosen item as its name, and readers name it by the label tied to it.
// The label is not shown; the box's place on the form says the same.
void nameSelectionBox(QWidget* box, const QString& name);
