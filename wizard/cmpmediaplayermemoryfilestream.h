#pragma once

#include <QByteArray>
#include <QString>

// Where a seek counts from; the values are those of the multimedia file interface.
enum MemorySeekOrigin : int {
    SeekFromStart = 0,
    SeekFromCurrent = 1,
    SeekFromEnd = 2,
};

// The bytes of a memory file with one read/write position. The position may stand past the
// end (a read there gives nothing, a write fills the gap with zeros) but never before the start.
class MemoryStream {
public:
    qint64 size() const { return m_bytes.size(); }
    qint64 position() const { return m_position; }
    const QByteArray& bytes() const { return m_bytes; }

    // The new position, or -1 for an unknown origin or a place before the start (the position
    // then stays).
    qint64 seek(qint64 distance, int origin);
    // The count of bytes read or written; the position moves on by it.
    qint64 read(char* data, qint64 count);
    qint64 write(const char* data, qint64 count);

    // Replaces the bytes; the position goes back to the start.
    void setBytes(QByteArray bytes);
    // The whole of `path`; false (and no bytes) when it cannot be read or holds more than
    // `maxBytes`.
    bool loadFromFile(const QString& path, qint64 maxBytes);

private:
    QByteArray m_bytes;
    qint64 m_position = 0;
};
