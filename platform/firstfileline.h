#pragma once

#include <QByteArray>
#include <QString>

// The first line of a secret's file, read with bounds: only a regular file or a FIFO (a shell's
// process substitution), at most `maxBytes` before the line ending, and from a FIFO for at most
// `timeoutMs`. A device such as /dev/zero is refused before it is read.
struct FirstLineRead {
    QByteArray line; // without its line ending
    QString error;   // empty when `line` may be used

    bool ok() const { return error.isEmpty(); }
};

FirstLineRead readFirstFileLine(const QString& path, int maxBytes, int timeoutMs);
