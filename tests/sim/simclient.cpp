#include "tests/sim/simclient.h"

#include <QDeadlineTimer>

bool SimClient::connectTo(quint16 port, int timeoutMs) {
    return connectTo(QStringLiteral("127.0.0.1"), port, timeoutMs);
}

bool SimClient::connectTo(const QString& host, quint16 port, int timeoutMs) {
    m_socket.connectToHost(host, port);
    return m_socket.waitForConnected(timeoutMs);
}

void SimClient::sendLine(const QString& line) {
    sendRaw(line.toUtf8() + "\r\n");
}

void SimClient::sendRaw(const QByteArray& bytes) {
    m_socket.write(bytes);
    m_socket.waitForBytesWritten(1000);
}

QByteArray SimClient::readUntil(const QByteArray& marker, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_buffer.contains(marker) && !deadline.hasExpired()) {
        if (m_socket.state() != QAbstractSocket::ConnectedState && m_socket.bytesAvailable() == 0)
            break;
        m_socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        m_buffer += m_socket.readAll();
    }
    m_buffer += m_socket.readAll();
    const qsizetype end = m_buffer.indexOf(marker);
    const qsizetype cut = end < 0 ? m_buffer.size() : end + marker.size();
    const QByteArray taken = m_buffer.left(cut);
    m_buffer.remove(0, cut);
    return taken;
}

QByteArray SimClient::readUntilClosed(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (m_socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        m_socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())));
        m_buffer += m_socket.readAll();
    }
    m_buffer += m_socket.readAll();
    return std::exchange(m_buffer, {});
}

QStringList SimClient::command(const QString& line, int timeoutMs) {
    sendLine(line);
    return splitLines(readUntil("admin>\r\n", timeoutMs));
}

bool SimClient::logOn(const QString& password) {
    sendLine(QStringLiteral("admin"));
    if (!readUntil("Password:\r\n").contains("Password:"))
        return false;
    sendLine(password);
    if (readUntil("\r\n") != "Login successful.\r\n")
        return false;
    return readUntil("admin>\r\n") == "admin>\r\n";
}

bool SimClient::logOnTo(quint16 port, const QString& password) {
    return connectTo(port) && logOn(password);
}

bool SimClient::isOpen() const {
    return m_socket.state() == QAbstractSocket::ConnectedState;
}

QStringList splitLines(const QByteArray& bytes) {
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
