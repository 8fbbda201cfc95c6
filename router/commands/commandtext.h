#pragma once

#include <initializer_list>

#include <QString>

// A value that is to travel inside a router command line must not end that line early or start
// a second command: every operation refuses values with CR, LF, NUL or another control
// character before it sends anything.
bool valuesArePlain(std::initializer_list<QString> values);
