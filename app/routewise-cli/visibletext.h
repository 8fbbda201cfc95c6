#pragma once

#include <QString>

// Text for a terminal: every control character (C0, DEL, C1) becomes "\xNN", so that a router
// value or an address from the kit can not move the cursor, clear the screen or set the title.
QString visibleText(const QString& text);
