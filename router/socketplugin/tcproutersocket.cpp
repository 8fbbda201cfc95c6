#include "router/socketplugin/tcproutersocket.h"

#include <QHostAddress>

namespace {

// By value: the handler may replace the events or drop the socket's connection.
void fire(std::function<void()> handler) {
    if (handler)
        handler();
}

} // namespace

TcpRouterSocket::TcpRouterSocket(qint64 readBufferSize) {
    m_socket.setReadBufferSize(readBufferSize);
    QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_receiver,
                     [this] { fire(m_events.readyRead); });
    QObject::connect(&m_socket, &QTcpSocket::connected, &m_receiver,
                     [this] { fire(m_events.connected); });
    QObject::connect(&m_socket, &QTcpSocket::disconnected, &m_receiver,
                     [this] { fire(m_events.disconnected); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_receiver,
                     [this] { fire(m_events.errorOccurred); });
}

void TcpRouterSocket::setEvents(Events events) {
    m_events = std::move(events);
}

void TcpRouterSocket::connectToHost(const QString& host, quint16 port) {
    QHostAddress literal;
    if (literal.setAddress(host)) {
        const bool v6 = literal.protocol() == QAbstractSocket::IPv6Protocol;
        m_socket.bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0);
    }
    m_socket.connectToHost(host, port);
}

void TcpRouterSocket::disconnectFromHost() {
    m_socket.disconnectFromHost();
}

void TcpRouterSocket::abort() {
    m_events = {};
    m_socket.abort();
}

RouterSocket::State TcpRouterSocket::state() const {
    switch (m_socket.state()) {
    case QAbstractSocket::UnconnectedState:
        return State::Unconnected;
    case QAbstractSocket::ConnectedState:
        return State::Connected;
    case QAbstractSocket::ClosingState:
        return State::Closing;
    default:
        return State::Connecting;
    }
}

qintptr TcpRouterSocket::socketDescriptor() const {
    return m_socket.socketDescriptor();
}

// EHOSTUNREACH / ENETUNREACH (an ICMP reject such as admin-prohibited, no route) and EACCES (a
// prohibit route). A plain reject looks like a closed port and is no firewall sign.
bool TcpRouterSocket::networkRefused() const {
    const QAbstractSocket::SocketError error = m_socket.error();
    return error == QAbstractSocket::NetworkError || error == QAbstractSocket::SocketAccessError;
}

void TcpRouterSocket::write(const QByteArray& bytes) {
    m_socket.write(bytes);
}

void TcpRouterSocket::flush() {
    m_socket.flush();
}

QByteArray TcpRouterSocket::read(qint64 most) {
    return m_socket.read(most);
}

qint64 TcpRouterSocket::bytesAvailable() const {
    return m_socket.bytesAvailable();
}

void TcpRouterSocket::waitForReadyRead(int milliseconds) {
    m_socket.waitForReadyRead(milliseconds);
}

void TcpRouterSocket::waitForConnected(int milliseconds) {
    m_socket.waitForConnected(milliseconds);
}

void TcpRouterSocket::waitForDisconnected(int milliseconds) {
    m_socket.waitForDisconnected(milliseconds);
}

std::unique_ptr<RouterSocket> RouterSocketPlugin::makeSocket(qint64 readBufferSize) {
    return std::make_unique<TcpRouterSocket>(readBufferSize);
}
