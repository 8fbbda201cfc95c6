#pragma once

#include <QChar>
#include <QString>

// The typing filter of the local range field: Backspace, Ctrl+V and "." to "9" (the dot, "/"
// and the digits) pass. A dot is refused in an empty field, next to a dot or "/" at the caret
// (before or after it), and as a fourth dot.
bool lanRangeKeyAccepted(const QString& text, int caret, QChar key);
