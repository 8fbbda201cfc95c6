#pragma once

#include "app/routewise-cli/visibletext.h"

#include <QString>
#include <QTextStream>

// Every message of routewise-cli on standard error: one line after the program's name. Messages
// echo addresses and values from outside, so their control characters show escaped.
inline void writeErrorLine(QTextStream& err, const QString& message) {
    err << "routewise-cli: " << visibleText(message) << '\n';
    err.flush();
}
