#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include <QByteArrayView>
#include <QString>

class QFile;

// A file as the file system knows it. Writing to a file, or renaming another over its name,
// gives it another status-change time or another inode, whatever the writer does to its
// modification time.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // since the epoch
    std::int64_t changedNs = 0;  // the status-change time, since the epoch
    bool operator==(const FileIdentity&) const = default;
};

// The identity of the open file `fd`; none when it is not a regular file.
std::optional<FileIdentity> fileIdentityOf(int fd);

// The time now on the clock that stamps files, in ns since the epoch.
std::int64_t fileClockNowNs();

// Where the user's cached files go: $XDG_CACHE_HOME when it is an absolute path, ~/.cache
// otherwise. Empty when neither is known.
QString userCacheBase();

// A cache folder of this user's alone, held open so that the files in it are reached through
// the folder that was checked, never through a link put in its place.
class PrivateCacheFolder final {
public:
    // `base`/`name`, made with mode 0700 when missing (`base` too, when it is missing and its
    // parent is there). Not open when it cannot be made or opened, or when it is a link, not a
    // folder, not the user's or open to others.
    PrivateCacheFolder(const QString& base, const QString& name);
    ~PrivateCacheFolder();
    PrivateCacheFolder(const PrivateCacheFolder&) = delete;
    PrivateCacheFolder& operator=(const PrivateCacheFolder&) = delete;

    bool isOpen() const { return m_fd >= 0; }

    // Opens the regular file `name` of the folder in `file`, to read it. False when there is
    // none, or a link or anything but a regular file stands at that name.
    bool openForReading(const QString& name, QFile& file) const;

    // Writes `parts` one after the other as a new file (mode 0600) and renames it to `name`,
    // so that a reader finds the old file or the new one whole; a link at `name` is replaced,
    // not followed. False, leaving nothing behind, when any step fails.
    bool replaceFile(const QString& name, std::initializer_list<QByteArrayView> parts) const;

    // Marks the file `name` as used now (its modification time): pruning keeps the most
    // recently used.
    void markUsed(const QString& name) const;

    // Removes the regular files whose names end in `suffix` that were last used more than
    // `unusedNs` ago, then the least recently used of the others until they take no more than
    // `maxBytes`. Links, folders and other names are left alone.
    void prune(const QString& suffix, std::int64_t unusedNs, std::int64_t maxBytes) const;

private:
    int m_fd = -1;
};
