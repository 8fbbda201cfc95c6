#include "wizard/cmpmediaplayermemoryfiledevice.h"

MemoryFileDevice::MemoryFileDevice(const MediaPlayerMemoryExtensions& extensions, QObject* parent)
    : QIODevice(parent)
    , m_extensions(extensions) {}

MemoryFileDevice::~MemoryFileDevice() {
    close();
}

MemoryFileResult MemoryFileDevice::openFile(const QString& name, OpenMode mode) {
    if (m_file != nullptr)
        return MemoryFileResult::FileAlreadyOpen;
    QString fileName = name;
    if (fileName.endsWith(QLatin1Char('+')))
        fileName.chop(1);
    const TMediaPlayerMemoryExtension* extension = m_extensions.find(memoryFileExtension(fileName));
    if (extension == nullptr)
        return MemoryFileResult::InternalError;
    TMediaPlayerMemoryFile* file = extension->findFile(fileName);
    if (file == nullptr)
        return MemoryFileResult::InternalError;
    m_diskOffset = file->stream().seek(0, SeekFromStart);
    m_file = file;
    m_errorValue = 0;
    QIODevice::open(mode | Unbuffered);
    return MemoryFileResult::Ok;
}

void MemoryFileDevice::close() {
    m_file = nullptr;
    if (isOpen())
        QIODevice::close();
}

qint64 MemoryFileDevice::seekFrom(qint64 distance, int origin) {
    if (m_file == nullptr)
        return -1;
    MemoryStream& stream = m_file->stream();
    stream.seek(m_diskOffset, SeekFromStart);
    const qint64 position = stream.seek(distance, origin);
    if (position < 0)
        return -1;
    m_diskOffset = position;
    QIODevice::seek(position);
    return position;
}

qint64 MemoryFileDevice::size() const {
    return m_file == nullptr ? 0 : m_file->stream().size();
}

bool MemoryFileDevice::seek(qint64 position) {
    if (m_file == nullptr || position < 0)
        return false;
    m_diskOffset = m_file->stream().seek(position, SeekFromStart);
    return QIODevice::seek(position);
}

// Each device reads from its own offset, so two open handles on one file do not disturb
// each other's place in the shared stream.
qint64 MemoryFileDevice::readData(char* data, qint64 maxSize) {
    if (m_file == nullptr)
        return -1;
    MemoryStream& stream = m_file->stream();
    stream.seek(m_diskOffset, SeekFromStart);
    const qint64 count = stream.read(data, maxSize);
    m_diskOffset = stream.position();
    return count;
}

qint64 MemoryFileDevice::writeData(const char* data, qint64 size) {
    if (m_file == nullptr)
        return -1;
    MemoryStream& stream = m_file->stream();
    stream.seek(m_diskOffset, SeekFromStart);
    const qint64 count = stream.write(data, size);
    m_diskOffset = stream.position();
    return count;
}
