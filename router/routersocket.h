#pragma once

#include <functional>
#include <memory>

#include <QByteArray>
#include <QString>
#include <QtPlugin>

// The TCP connection a RouterSession speaks over. Its real form lives in a plug-in, so that the
// programs do not map the network library and the ones it brings (Kerberos, proxy look-up) before
// their first window: the first connect loads it.
class RouterSocket {
public:
    enum class State { Unconnected, Connecting, Connected, Closing };

    // Called from the event loop, or from inside a wait below, as the socket's events come.
    struct Events {
        std::function<void()> readyRead;
        std::function<void()> connected;
        std::function<void()> disconnected;
        std::function<void()> errorOccurred;
    };

    virtual ~RouterSocket() = default;

    virtual void setEvents(Events events) = 0;
    // A literal address is bound first, so that the descriptor shows while the connect is
    // pending and a firewall refusal can be read at once; a name is looked up first.
    virtual void connectToHost(const QString& host, quint16 port) = 0;
    virtual void disconnectFromHost() = 0;
    // Drops the connection at once, with no further events.
    virtual void abort() = 0;
    virtual State state() const = 0;
    virtual qintptr socketDescriptor() const = 0;
    // The last error was the local firewall's or routing's: the network, or access, refused.
    virtual bool networkRefused() const = 0;

    virtual void write(const QByteArray& bytes) = 0;
    virtual void flush() = 0;
    virtual QByteArray read(qint64 most) = 0;
    virtual qint64 bytesAvailable() const = 0;

    // Block on this socket alone for up to `milliseconds`, its events delivered as they come.
    virtual void waitForReadyRead(int milliseconds) = 0;
    virtual void waitForConnected(int milliseconds) = 0;
    virtual void waitForDisconnected(int milliseconds) = 0;
};

// The plug-in's root object.
class RouterSocketFactory {
public:
    virtual ~RouterSocketFactory() = default;

    // A socket that buffers at most `readBufferSize` bytes between reads.
    virtual std::unique_ptr<RouterSocket> makeSocket(qint64 readBufferSize) = 0;
};

#define RoutewiseRouterSocketFactory_iid "org.routewise.Router.SocketFactory/1"
Q_DECLARE_INTERFACE(RouterSocketFactory, RoutewiseRouterSocketFactory_iid)

// A new socket from the plug-in, or nullptr when the plug-in cannot be loaded (logged).
std::unique_ptr<RouterSocket> makeRouterSocket(qint64 readBufferSize);
