#include "platform/profilefiles.h"

#include "platform/writeallbytes.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads to the end, or one byte past `maxBytes`.
bool readAll(int fd, qint64 maxBytes, QByteArray& out) {
    char chunk[65536];
    while (out.size() <= maxBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(chunk, n);
    }
    return true;
}

QByteArray freshSibling(const QByteArray& path) {
    return path + ".rw-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// A new file beside `path`, made by us alone: a name already taken (a planted link
// included) is passed over.
int createSibling(const QByteArray& path, uint mode, QByteArray& name) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        name = freshSibling(path);
        const int fd =
            ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                   static_cast<mode_t>(mode & 0777));
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace

ProfileFileContents readProfileFile(const QString& path, qint64 maxBytes) {
    ProfileFileContents contents;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        contents.result = errno == ENOENT || errno == ENOTDIR ? ProfileFileRead::Missing
                          : errno == ENXIO                    ? ProfileFileRead::NotRegular
                                                              : ProfileFileRead::Unreadable;
        return contents;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        contents.result = ProfileFileRead::NotRegular;
        return contents;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        contents.result = ProfileFileRead::TooLarge;
        return contents;
    }
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(info.st_size) + 1);
    const bool read = readAll(fd, maxBytes, bytes);
    ::close(fd);
    if (!read) {
        contents.result = ProfileFileRead::Unreadable;
        return contents;
    }
    if (bytes.size() > maxBytes) {
        contents.result = ProfileFileRead::TooLarge;
        return contents;
    }
    contents.result = ProfileFileRead::Read;
    contents.bytes = std::move(bytes);
    contents.mode = info.st_mode & 0777;
    return contents;
}

QString profileFileRefusal(const QString& path, ProfileFileRead result, qint64 maxBytes) {
    switch (result) {
    case ProfileFileRead::Read:
    case ProfileFileRead::Missing:
        break;
    case ProfileFileRead::NotRegular:
        return QStringLiteral("%1 is not a regular file, so it was not read.").arg(path);
    case ProfileFileRead::TooLarge:
        return QStringLiteral("%1 is larger than %2 bytes, so it was not read.")
            .arg(path)
            .arg(maxBytes);
    case ProfileFileRead::Unreadable:
        return QStringLiteral("%1 could not be read.").arg(path);
    }
    return {};
}

bool replaceProfileFile(const QString& path, const QByteArray& bytes, uint mode) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const int fd = createSibling(target, mode, temporary);
    if (fd < 0)
        return false;
    // The mode asked for, whatever the umask took away.
    const bool written = ::fchmod(fd, static_cast<mode_t>(mode & 0777)) == 0 &&
                         writeAllBytes(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

bool makeProfileFolder(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (QFileInfo(clean).isDir())
        return true;
    const QString parent = QFileInfo(clean).path();
    if (parent == clean || !makeProfileFolder(parent))
        return false;
    const QByteArray name = QFile::encodeName(clean);
    return ::mkdir(name.constData(), 0700) == 0 || (errno == EEXIST && QFileInfo(clean).isDir());
}
