#pragma once

#include "app/pictures/kitmediaprobes.h"
#include "wizard/cmpmediaplayermemoryfilestream.h"

#include <memory>
#include <vector>

#include <QList>
#include <QString>

// Keeps a media file in memory and hands it to the player through MemoryFileDevice.
// Errors stay inside this unit as results; callers turn them into what the user sees.

enum class MemoryFileResult {
    Ok,
    InvalidFileName,
    FileNameInUse,
    FileAlreadyOpen,
    InternalError,
};

// The unit's own wording of a failed result; empty for Ok.
QString memoryFileErrorText(MemoryFileResult result);

// The upper-case extension of `name` without its dot; empty when it has none.
QString memoryFileExtension(const QString& name);

class MediaPlayerMemoryExtensions;
class TMediaPlayerMemoryFile;

// One registered extension and the memory files that carry it. The list does not own them,
// and a file may stand in it more than once (a renamed file's old entry stays while it is the
// only one).
class TMediaPlayerMemoryExtension {
public:
    explicit TMediaPlayerMemoryExtension(QString extension)
        : m_extension(std::move(extension)) {}

    const QString& extension() const { return m_extension; }
    QList<TMediaPlayerMemoryFile*>& files() { return m_files; }
    const QList<TMediaPlayerMemoryFile*>& files() const { return m_files; }
    TMediaPlayerMemoryFile* findFile(const QString& fileName) const;

private:
    QString m_extension;
    QList<TMediaPlayerMemoryFile*> m_files;
};

// Owns the extension objects. Registering an extension is what lets a device open the memory
// files of that extension by name, so one of these lives as long as the files that use it.
class MediaPlayerMemoryExtensions {
public:
    MediaPlayerMemoryExtensions() = default;
    MediaPlayerMemoryExtensions(const MediaPlayerMemoryExtensions&) = delete;
    MediaPlayerMemoryExtensions& operator=(const MediaPlayerMemoryExtensions&) = delete;

    TMediaPlayerMemoryExtension* find(const QString& extension) const;
    TMediaPlayerMemoryExtension* add(const QString& extension);
    // Drops `file` from every list, so no list points at a file that is gone.
    void forget(const TMediaPlayerMemoryFile* file);
    int count() const { return static_cast<int>(m_extensions.size()); }

private:
    std::vector<std::unique_ptr<TMediaPlayerMemoryExtension>> m_extensions;
};

// The memory copy of one media file, known to the registry by its FileName.
class TMediaPlayerMemoryFile {
public:
    explicit TMediaPlayerMemoryFile(MediaPlayerMemoryExtensions& extensions);
    ~TMediaPlayerMemoryFile();
    TMediaPlayerMemoryFile(const TMediaPlayerMemoryFile&) = delete;
    TMediaPlayerMemoryFile& operator=(const TMediaPlayerMemoryFile&) = delete;

    const QString& FileName() const { return m_fileName; }
    // Nothing changes on a failure.
    MemoryFileResult setFileName(const QString& name);

    // Reads the whole of `path` into the stream; false (and an empty stream) when it cannot or
    // when it is larger than the copy may be.
    bool loadFromFile(const QString& path) { return m_stream.loadFromFile(path, kMaxVideoBytes); }
    MemoryStream& stream() { return m_stream; }

private:
    void leaveOldExtension();

    MediaPlayerMemoryExtensions& m_extensions;
    QString m_fileName;
    MemoryStream m_stream;
};
