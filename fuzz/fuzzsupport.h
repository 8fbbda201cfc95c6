#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

// Shared by the fuzz targets: the input as bytes and as text, and a file of this process's
// own that holds it (for the readers that take a path).
QByteArray fuzzBytes(const uint8_t* data, size_t size);
QString fuzzText(const uint8_t* data, size_t size);
// The input cut at every NUL, each piece decoded as UTF-8.
QStringList fuzzPieces(const uint8_t* data, size_t size);
// Writes the bytes to rw-fuzz-<pid>/<name> under /dev/shm (else the temporary folder) and
// returns its path.
QString fuzzFile(const QString& name, const QByteArray& bytes);
// A folder of this process's own under the temporary folder, ending in "/".
QString fuzzFolder();
// A checker that fails loudly: libFuzzer keeps the input that got here.
void fuzzAssert(bool condition, const char* what);
