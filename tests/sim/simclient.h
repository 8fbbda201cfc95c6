#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTcpSocket>

// A plain TCP client for the simulator's tests: sends lines, reads until a marker.
class SimClient {
public:
    bool connectTo(quint16 port, int timeoutMs = 2000);
    bool connectTo(const QString& host, quint16 port, int timeoutMs = 2000);
    void sendLine(const QString& line);
    void sendRaw(const QByteArray& bytes);
    // Reads until the received bytes hold `marker` (or the time is up); returns all unread.
    QByteArray readUntil(const QByteArray& marker, int timeoutMs = 2000);
    // Reads until the peer closes or the time is up.
    QByteArray readUntilClosed(int timeoutMs = 2000);
    // Lines of a reply read up to and including the prompt, without line ends.
    QStringList command(const QString& line, int timeoutMs = 2000);
    bool logOn(const QString& password = QStringLiteral("kelpy"));
    bool logOnTo(quint16 port, const QString& password = QStringLiteral("kelpy"));
    bool isOpen() const;
    QTcpSocket& socket() { return m_socket; }

private:
    QTcpSocket m_socket;
    QByteArray m_buffer;
};

QStringList splitLines(const QByteArray& bytes);
