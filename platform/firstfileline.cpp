#include "platform/firstfileline.h"

#include <cerrno>
#include <cstring>

#include <QDeadlineTimer>
#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FirstLineRead failed(const QString& error) {
    return FirstLineRead{QByteArray(), error};
}

QString systemError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Waits for bytes; false at the deadline.
bool waitReadable(int fd, const QDeadlineTimer& deadline) {
    pollfd ready{fd, POLLIN, 0};
    const int waited = ::poll(&ready, 1, static_cast<int>(deadline.remainingTime()));
    return waited > 0;
}

FirstLineRead readLine(int fd, bool fifo, int maxBytes, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    QByteArray line;
    char buffer[512];
    for (;;) {
        if (fifo && !waitReadable(fd, deadline))
            return failed(QStringLiteral("nothing came within %1 ms").arg(timeoutMs));
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(systemError());
        const qsizetype end = QByteArray::fromRawData(buffer, got).indexOf('\n');
        line.append(buffer, end < 0 ? got : end);
        if (line.size() > maxBytes)
            return failed(QStringLiteral("its first line is longer than %1 bytes").arg(maxBytes));
        if (got == 0 || end >= 0)
            break;
    }
    if (line.endsWith('\r'))
        line.chop(1);
    return FirstLineRead{line, QString()};
}

} // namespace

FirstLineRead readFirstFileLine(const QString& path, int maxBytes, int timeoutMs) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::stat(name.constData(), &info) != 0)
        return failed(systemError());
    const bool fifo = S_ISFIFO(info.st_mode);
    if (!S_ISREG(info.st_mode) && !fifo)
        return failed(QStringLiteral("not a regular file"));
    // Non-blocking, so that opening a FIFO without a writer does not hang.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | (fifo ? O_NONBLOCK : 0));
    if (fd < 0)
        return failed(systemError());
    FirstLineRead read = readLine(fd, fifo, maxBytes, timeoutMs);
    ::close(fd);
    return read;
}
