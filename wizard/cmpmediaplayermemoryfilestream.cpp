#include "wizard/cmpmediaplayermemoryfilestream.h"

#include <algorithm>
#include <cstring>

#include <QFile>

qint64 MemoryStream::seek(qint64 distance, int origin) {
    qint64 base = 0;
    switch (origin) {
    case SeekFromStart:
        base = 0;
        break;
    case SeekFromCurrent:
        base = m_position;
        break;
    case SeekFromEnd:
        base = size();
        break;
    default:
        return -1;
    }
    const qint64 target = base + distance;
    if (target < 0)
        return -1;
    m_position = target;
    return m_position;
}

qint64 MemoryStream::read(char* data, qint64 count) {
    if (count <= 0 || m_position >= size())
        return 0;
    const qint64 taken = std::min(count, size() - m_position);
    std::memcpy(data, m_bytes.constData() + m_position, static_cast<size_t>(taken));
    m_position += taken;
    return taken;
}

qint64 MemoryStream::write(const char* data, qint64 count) {
    if (count <= 0)
        return 0;
    if (m_position + count > size())
        m_bytes.resize(m_position + count, '\0');
    std::memcpy(m_bytes.data() + m_position, data, static_cast<size_t>(count));
    m_position += count;
    return count;
}

void MemoryStream::setBytes(QByteArray bytes) {
    m_bytes = std::move(bytes);
    m_position = 0;
}

bool MemoryStream::loadFromFile(const QString& path, qint64 maxBytes) {
    setBytes({});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return false;
    // One byte past the bound tells a file that grew since its size was taken.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return false;
    setBytes(std::move(bytes));
    return true;
}
