#pragma once

#include "wizard/cmpmediaplayermemoryfile.h"

#include <QIODevice>

// The memory files' I/O procedure as a device the media player reads from: opened by a memory
// file's name, it reads, writes and seeks that file's stream and keeps its own disk offset, so
// the player plays the memory copy rather than the disc.
class MemoryFileDevice final : public QIODevice {
    Q_OBJECT

public:
    explicit MemoryFileDevice(const MediaPlayerMemoryExtensions& extensions,
                              QObject* parent = nullptr);
    ~MemoryFileDevice() override;

    // Attaches the memory file called `name` and opens at its start. A trailing "+" (the mark
    // that asks for a memory file by its extension) is dropped first.
    MemoryFileResult openFile(const QString& name, OpenMode mode = ReadOnly);
    // Detaches the file.
    void close() override;

    TMediaPlayerMemoryFile* attachedFile() const { return m_file; }
    qint64 diskOffset() const { return m_diskOffset; }
    int errorValue() const { return m_errorValue; }

    // Seeks by `distance` from `origin` (MemorySeekOrigin); the new position, or -1 for an
    // unknown origin, a place before the start or no file attached.
    qint64 seekFrom(qint64 distance, int origin);

    bool isSequential() const override { return false; }
    qint64 size() const override;
    bool seek(qint64 position) override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    const MediaPlayerMemoryExtensions& m_extensions;
    TMediaPlayerMemoryFile* m_file = nullptr;
    qint64 m_diskOffset = 0;
    // What the multimedia interface calls the handle's error value; cleared by a good open.
    int m_errorValue = -1;
};
