#pragma once

#include <QByteArray>
#include <QString>

// The per-user scratch folder (mode 0700) under the system's temporary folder, with a
// trailing "/". Empty when no private folder can be had.
QString makePrivateTempDir();

// Writes a scratch file without following a link planted at its name; mode 0600.
bool writePrivateFile(const QString& path, const QByteArray& contents);
