#pragma once

#include <QString>

struct AppContext;

// A value the router's command line must never see (a pasted line break or another control
// character) is refused before anything is sent: the user is told which field holds it, and
// the caller puts the focus there. True when `value` may go to the router.
bool checkPlainInput(const AppContext& context, const QString& value, const QString& fieldName);
