#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

// What a screen reader finds wrong in a window, one line each: a window that reads as no frame
// or dialog; every picture without a name; a caption that repeats the control before it; every
// focusable control without a name; every clickable control (a click signal, or text or a picture
// that takes a click) without a press action or out of the Tab order; every label read after the
// box it names; every box not read by the label that stands just before it on its line. Clickable
// pictures are found by clicking them, so the window may change.
QStringList accessibilityFaults(QWidget* window);

// The objects of the window's visible nodes in the order a reader goes through them.
QList<const QObject*> readingOrder(QWidget* window);

// The window's tree as the accessibility interfaces give it, one indented line per visible
// node: role, name, and the states and actions a reader announces.
QString accessibilityTree(QWidget* window, int depth = 10);
