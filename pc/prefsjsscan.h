#pragma once

#include <QByteArrayView>

// Where a line of prefs.js leaves the reader: in code, inside a /* */ comment or inside a
// string, so the next line is read in that context. A setting only counts in code.
struct PrefsJsContext {
    enum class Kind { Code, BlockComment, String };
    Kind kind = Kind::Code;
    char quote = 0; // the string's quote while inside one

    bool inCode() const { return kind == Kind::Code; }
};

// The context at the end of `line`, which begins in `start`. A // comment ends with its line.
PrefsJsContext scanPrefsJsLine(QByteArrayView line, PrefsJsContext start);
