#pragma once

#include <QString>
#include <QTextStream>

// Every message of routewise-cli on standard error: one line after the program's name.
inline void writeErrorLine(QTextStream& err, const QString& message) {
    err << "routewise-cli: " << message << '\n';
    err.flush();
}
