/*
 * Tells whether the end of a prefs.js line lies in code, a comment or a string. The caller passes
 * the returned context in as the start of the next line, which is how an open comment or string
 * carries over.
 */
#include "pc/prefsjsscan.h"

namespace {

using Kind = PrefsJsContext::Kind;

// Inside a string from `i`: the index just past its closing quote, or -1 when the line ends
// first (escapes skip the character after the backslash).
qsizetype endOfString(QByteArrayView line, qsizetype i, char quote) {
    while (i < line.size()) {
        const char c = line.at(i++);
        // A backslash as the last byte moves i past the end, so the loop stops and the string
        // counts as still open.
        if (c == '\\')
            ++i;
        else if (c == quote)
            return i;
    }
    return -1;
}

qsizetype endOfComment(QByteArrayView line, qsizetype i) {
    for (; i + 1 < line.size(); ++i) {
        if (line.at(i) == '*' && line.at(i + 1) == '/')
            return i + 2;
    }
    return -1;
}

} // namespace

PrefsJsContext scanPrefsJsLine(QByteArrayView line, PrefsJsContext start) {
    PrefsJsContext context = start;
    qsizetype i = 0;
    while (i < line.size()) {
        if (context.kind == Kind::String) {
            i = endOfString(line, i, context.quote);
            if (i < 0)
                return context;
            context = {};
            continue;
        }
        if (context.kind == Kind::BlockComment) {
            i = endOfComment(line, i);
            if (i < 0)
                return context;
            context = {};
            continue;
        }
        const char c = line.at(i++);
        const char next = i < line.size() ? line.at(i) : '\0';
        if (c == '"' || c == '\'') {
            context = {Kind::String, c};
        } else if (c == '/' && next == '/') {
            return {};
        } else if (c == '/' && next == '*') {
            context = {Kind::BlockComment, 0};
            ++i;
        }
    }
    return context;
}
