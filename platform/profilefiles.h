#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Files in the user's mail and browser profiles, read and written as the clients themselves do:
// a read never blocks on a FIFO or a device, and a write never goes through a link.

enum class ProfileFileRead { Read, Missing, NotRegular, TooLarge, Unreadable };

struct ProfileFileContents {
    ProfileFileRead result = ProfileFileRead::Missing;
    QByteArray bytes; // empty unless Read
    uint mode = 0600; // the file's permission bits, when Read
};

// The whole of the file at `path` (a link is followed, as the clients follow it): only a regular
// file of at most `maxBytes`. It is opened without waiting, so a FIFO is refused, not waited on.
ProfileFileContents readProfileFile(const QString& path, qint64 maxBytes);

// Why `result` kept the file at `path` from being read, in plain words naming it; empty for
// Read and Missing.
QString profileFileRefusal(const QString& path, ProfileFileRead result, qint64 maxBytes);

// Writes `bytes` to a new file in the folder of `path` and renames it over `path`: a link at
// `path` is replaced, never followed, and a failure leaves the old file whole.
bool replaceProfileFile(const QString& path, const QByteArray& bytes, uint mode);

// Makes the folder and any missing parents with mode 0700; folders that already exist keep
// their mode.
bool makeProfileFolder(const QString& path);
