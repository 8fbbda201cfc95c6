#pragma once

#include <QString>

struct AppContext;

// The markers "{VAR}" + name + "{/VAR}" of one line replaced by the context's values as they are
// now, or by the variable's placeholder when its value is empty. Markers with an empty or
// unknown name, and an unclosed "{VAR}", stay as written; inserted values are not scanned again.
QString ExpandMessageVariables(const QString& line, const AppContext& context);

// The text cut at every "/NL", each line expanded on its own and followed by CR LF.
QString SplitMessageLines(const QString& text, const AppContext& context);
