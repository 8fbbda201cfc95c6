#pragma once

#include <initializer_list>

#include <QByteArray>
#include <QString>

// A value that is to travel inside a router command line must not end that line early or start
// a second command: every operation refuses values with CR, LF, NUL or another control
// character before it sends anything.
bool valuesArePlain(std::initializer_list<QString> values);

// A prepared command for the session's direct send: the text followed by CR LF.
QByteArray commandLine(const QString& text);
// The same followed by an empty line, for commands whose reply should end with one.
QByteArray commandLineAndEmptyLine(const QString& text);
