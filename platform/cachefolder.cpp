/*
 * Keeps a private per-user cache folder and the files in it. The constructor opens and checks the
 * folder once, and the other methods work relative to that descriptor, doing nothing or returning
 * false when it is not open. Files are written under a temporary dotted name and renamed into
 * place; markUsed refreshes their modification time, and prune uses that time to decide what goes.
 * fileIdentityOf and fileClockNowNs give times in the same nanosecond unit.
 */
#include "platform/cachefolder.h"

#include "platform/writeallbytes.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <vector>

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t kNsPerSecond = 1'000'000'000;

std::int64_t nsOf(const timespec& time) {
    // The seconds are widened before the multiplication, so the product is computed in 64 bits; 2
    // s and 5 ns give 2000000005.
    return static_cast<std::int64_t>(time.tv_sec) * kNsPerSecond + time.tv_nsec;
}

// A name of the folder itself: no path, nothing that leads out of it.
bool isPlainName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

bool isPrivateFolder(int fd) {
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return false;
    // The mask 077 covers the group and other bits: mode 0700 passes, while 0750 leaves 050 and is
    // refused.
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0;
}

int openFolder(const QByteArray& path) {
    // Makes just the last part of the path. An existing entry is no error here, as O_DIRECTORY
    // below refuses anything but a folder.
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return -1;
    return open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// A new file in the folder, made by us alone: a name already taken (a planted link included)
// is passed over.
int createFresh(int folder, const QByteArray& name, QByteArray& fresh) {
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The leading dot makes keptEntries skip the file, so pruning cannot remove one that is
        // still being written.
        fresh = '.' + name + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        const int fd = openat(folder, fresh.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Just a taken name is worth another try; other errors, such as a full disk, end the loop
        // at once.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

struct KeptEntry {
    QByteArray name;
    std::int64_t usedNs = 0;
    std::int64_t bytes = 0;
};

// The folder's regular files with names ending in `ending`, most recently used first.
std::vector<KeptEntry> keptEntries(int folder, const QByteArray& ending) {
    std::vector<KeptEntry> entries;
    // A second descriptor with its own read position: closedir closes the one it was given, and
    // the caller's has to stay open.
    const int fd = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (dir == nullptr) {
        // When fdopendir fails it has not taken over the descriptor, so it is closed here.
        if (fd >= 0)
            close(fd);
        return entries;
    }
    while (const dirent* entry = readdir(dir)) {
        const QByteArray name(entry->d_name);
        struct stat info {};
        if (name.startsWith('.') || !name.endsWith(ending) ||
            fstatat(folder, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode))
            continue;
        entries.push_back({name, nsOf(info.st_mtim), static_cast<std::int64_t>(info.st_size)});
    }
    closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const KeptEntry& a, const KeptEntry& b) { return a.usedNs > b.usedNs; });
    return entries;
}

} // namespace

std::optional<FileIdentity> fileIdentityOf(int fd) {
    struct stat info {};
    // Asks the open descriptor, not a path, so the answer is about the file actually held even if
    // its name now leads elsewhere.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileIdentity{
        static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
        static_cast<std::int64_t>(info.st_size), nsOf(info.st_mtim), nsOf(info.st_ctim)};
}

std::int64_t fileClockNowNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return nsOf(now);
}

QString userCacheBase() {
    const QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (cache.startsWith(QLatin1Char('/')))
        return cache;
    const QString home = qEnvironmentVariable("HOME");
    // Without an absolute path the result is empty, which PrivateCacheFolder takes as a reason to
    // stay closed.
    if (!home.startsWith(QLatin1Char('/')))
        return {};
    return home + QStringLiteral("/.cache");
}

PrivateCacheFolder::PrivateCacheFolder(const QString& base, const QString& name) {
    if (base.isEmpty() || !isPlainName(name))
        return;
    const int baseFd = openFolder(QFile::encodeName(base));
    if (baseFd < 0)
        return;
    const QByteArray own = QFile::encodeName(name);
    // An existing entry is opened as well, but O_NOFOLLOW refuses a link at this last name. Links
    // in the base path are followed.
    if (mkdirat(baseFd, own.constData(), 0700) == 0 || errno == EEXIST)
        m_fd = openat(baseFd, own.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    close(baseFd);
    // Checked after opening, on the descriptor that is kept, so the folder cannot be swapped
    // between the check and its use.
    if (m_fd >= 0 && !isPrivateFolder(m_fd)) {
        close(m_fd);
        m_fd = -1;
    }
}

PrivateCacheFolder::~PrivateCacheFolder() {
    if (m_fd >= 0)
        close(m_fd);
}

bool PrivateCacheFolder::openForReading(const QString& name, QFile& file) const {
    if (m_fd < 0 || !isPlainName(name))
        return false;
    // O_NONBLOCK keeps the open from waiting for a writer when a FIFO stands at the name;
    // fileIdentityOf then refuses it as not a regular file.
    const int fd = openat(m_fd, QFile::encodeName(name).constData(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // With AutoCloseHandle the descriptor passes to the QFile, which closes it; on a refusal it is
    // closed below.
    if (fileIdentityOf(fd) && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    close(fd);
    return false;
}

bool PrivateCacheFolder::replaceFile(const QString& name,
                                     std::initializer_list<QByteArrayView> parts) const {
    if (m_fd < 0 || !isPlainName(name))
        return false;
    const QByteArray target = QFile::encodeName(name);
    QByteArray fresh;
    const int fd = createFresh(m_fd, target, fresh);
    if (fd < 0)
        return false;
    bool written = true;
    for (const QByteArrayView part : parts)
        written = written && writeAllBytes(fd, part);
    // close stands first so that it runs even after a failed write. Its own error counts too, as
    // some file systems report a lost write only then.
    written = close(fd) == 0 && written;
    if (written && renameat(m_fd, fresh.constData(), m_fd, target.constData()) == 0)
        return true;
    unlinkat(m_fd, fresh.constData(), 0);
    return false;
}

void PrivateCacheFolder::markUsed(const QString& name) const {
    // Null times mean now, and a link at the name is stamped itself instead of its target.
    if (m_fd >= 0 && isPlainName(name))
        utimensat(m_fd, QFile::encodeName(name).constData(), nullptr, AT_SYMLINK_NOFOLLOW);
}

void PrivateCacheFolder::prune(const QString& suffix, std::int64_t unusedNs,
                               std::int64_t maxBytes) const {
    // Every name ends in an empty suffix, so without this check all the folder's undotted regular
    // files would be up for removal.
    if (m_fd < 0 || suffix.isEmpty())
        return;
    const std::int64_t usedSince = fileClockNowNs() - unusedNs;
    std::int64_t kept = 0;
    // Once set it stays set. With maxBytes 100 and sizes 60, 50 and 10, newest first, the 60
    // stays, the 50 would make 110 and goes, and the 10 goes too although it would fit.
    bool full = false;
    for (const KeptEntry& entry : keptEntries(m_fd, QFile::encodeName(suffix))) {
        // Newest first: from the first that is too old or does not fit, all older ones go.
        full = full || entry.usedNs < usedSince || kept + entry.bytes > maxBytes;
        if (full)
            unlinkat(m_fd, entry.name.constData(), 0);
        else
            kept += entry.bytes;
    }
}
