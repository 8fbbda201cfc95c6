#pragma once

#include "router/routersocket.h"

#include <QObject>
#include <QTcpSocket>

// RouterSocket over Qt's TCP socket.
class TcpRouterSocket final : public RouterSocket {
public:
    explicit TcpRouterSocket(qint64 readBufferSize);

    void setEvents(Events events) override;
    void connectToHost(const QString& host, quint16 port) override;
    void disconnectFromHost() override;
    void abort() override;
    State state() const override;
    qintptr socketDescriptor() const override;
    bool networkRefused() const override;
    void write(const QByteArray& bytes) override;
    void flush() override;
    QByteArray read(qint64 most) override;
    qint64 bytesAvailable() const override;
    void waitForReadyRead(int milliseconds) override;
    void waitForConnected(int milliseconds) override;
    void waitForDisconnected(int milliseconds) override;

private:
    QTcpSocket m_socket;
    QObject m_receiver;
    Events m_events;
};

// The plug-in that brings RouterSession its socket.
class RouterSocketPlugin final : public QObject, public RouterSocketFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseRouterSocketFactory_iid)
    Q_INTERFACES(RouterSocketFactory)

public:
    std::unique_ptr<RouterSocket> makeSocket(qint64 readBufferSize) override;
};
