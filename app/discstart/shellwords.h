#pragma once

#include <QString>
#include <QStringList>

// Splits a parameter text into arguments the way a POSIX shell splits words: blanks separate,
// '...' is literal, "..." keeps blanks and lets \ escape \ " $ and `, a \ outside quotes
// escapes the next character. Nothing is expanded: no variables, patterns or commands.
// A quote left open runs to the end of the text.
QStringList SplitShellWords(const QString& text);
