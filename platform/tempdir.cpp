/*
 * Provides a scratch folder that only the current user can enter, and writes files for that user
 * alone. The folder has a fixed name per user, so later runs find it again; a random name is the
 * fallback.
 */
#include "platform/tempdir.h"

#include <cerrno>
#include <cstdlib>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// lstat does not follow links, so a link at this name fails the folder test even if it leads to a
// private folder.
bool isPrivateFolder(const QByteArray& path) {
    struct stat info {};
    if (lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

QString withSlash(const QByteArray& path) {
    return QFile::decodeName(path) + QLatin1Char('/');
}

} // namespace

QString makePrivateTempDir() {
    const QByteArray base = QFile::encodeName(QDir::tempPath());
    const QByteArray stable = base + "/routewise-" + QByteArray::number(geteuid());
    // An existing folder may come from an earlier run or from another user, so it must pass the
    // same check.
    if (mkdir(stable.constData(), 0700) == 0 || errno == EEXIST) {
        if (isPrivateFolder(stable))
            return withSlash(stable);
    }
    // Someone else holds the usual name: take a fresh private one instead.
    QByteArray pattern = base + "/routewise-XXXXXX";
    // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        return {};
    return withSlash(pattern);
}

bool writePrivateFile(const QString& path, const QByteArray& contents) {
    const QByteArray name = QFile::encodeName(path);
    const int fd =
        open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    qsizetype written = 0;
    // One write may take only part of the data, so the loop goes on from what was written.
    while (written < contents.size()) {
        const ssize_t n = write(fd, contents.constData() + written,
                                static_cast<size_t>(contents.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            close(fd);
            return false;
        }
        written += n;
    }
    // Closing can still report a failed write, so its result counts.
    return close(fd) == 0;
}
