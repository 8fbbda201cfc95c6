#pragma once

#include <QByteArray>
#include <QString>

// Operator data files are UTF-8; older ones are Windows-1252. Text that is not valid
// UTF-8 is read as Windows-1252. A UTF-8 byte-order mark is dropped.
QString decodeDataFileText(const QByteArray& bytes);
