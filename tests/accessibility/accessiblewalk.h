#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a screen reader finds wrong in a window: every focusable control without a name and
// every control with a click signal without a press action or out of the Tab order, one line
// each, "Role 'object' fault".
QStringList accessibilityFaults(QWidget* window);

// The window's tree as the accessibility interfaces give it, one indented line per visible
// node: role, name, and the states and actions a reader announces.
QString accessibilityTree(QWidget* window, int depth = 10);
