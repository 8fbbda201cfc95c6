#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Operator data files are UTF-8; older ones are Windows-1252. Text that is not valid
// UTF-8 is read as Windows-1252. A UTF-8 byte-order mark is dropped.
QString decodeDataFileText(const QByteArray& bytes);

// Far above any real kit file (a few hundred kilobytes); a larger one is not read.
constexpr qint64 kMaxDataFileBytes = 4 * 1024 * 1024;

enum class DataFileRead { Read, Missing, NotRegular, TooLarge };

// The whole of a data file into `bytes`: only a regular file of at most kMaxDataFileBytes (a
// link to /dev/zero or a FIFO is refused before it is read). `bytes` is empty unless Read.
DataFileRead readDataFile(const QString& path, QByteArray* bytes);

// Why the file at `path` is not read as a data file at all (not a regular file, far too large),
// naming it; empty when it is read or missing.
QString dataFileRefusal(const QString& path);
