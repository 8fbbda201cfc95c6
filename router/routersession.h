#pragma once

#include "router/routeroutput.h"

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>

class Pacer;
class QTcpSocket;

// One Telnet connection to the router's command line, its events handled on the
// user-interface thread inside Pacer passes. Plain text, no option negotiation.
class RouterSession final : public QObject {
    Q_OBJECT

public:
    // Asked when a connect is refused by the local firewall or routing. Returns the address to
    // retry with, or an empty string to give up. Unset (Linkwell): give up without asking.
    using FirewallPrompt = std::function<QString()>;
    // Called after a retry from the firewall prompt has connected (the wizard moves on).
    using RetryConnected = std::function<void()>;

    explicit RouterSession(Pacer& pacer, QObject* parent = nullptr);
    ~RouterSession() override;

    void setFirewallPrompt(FirewallPrompt prompt, RetryConnected onRetryConnected = {});

    // Closes any current connection and connects to `address` ("host" or "host:port", port 23
    // by default). True when the new connection is up after the two waits of 101 passes.
    bool ConnectRouter(const QString& address);
    // Sends `text` + CR LF when connected; otherwise nothing.
    void SendRouterLine(const QString& text);
    // Sends prepared bytes that already end in CR LF, when connected.
    void sendDirect(const QByteArray& bytes);
    // Closes the socket without sending anything.
    void close();

    bool RouterConnected() const { return m_connected; }
    bool RouterSessionClosed() const { return m_sessionClosed; }
    bool RouterNetworkDown() const { return m_networkDown; }

    RouterOutputBuffer& RouterOutput() { return m_output; }
    const RouterOutputBuffer& RouterOutput() const { return m_output; }
    Pacer& pacer() const { return m_pacer; }

private:
    void WSocket1DataAvailable();
    void WSocket1Error();
    void WSocket1SessionClosed();
    void WSocket1SessionConnected();
    void waitPasses();
    void checkPendingConnect();
    bool connectOnce(const QString& address);
    bool retryThroughFirewall();
    void openSocket(const QString& address);
    void discardSocket();
    void reportConnectOutcome(bool connected);

    Pacer& m_pacer;
    QTcpSocket* m_socket = nullptr;
    RouterOutputBuffer m_output;
    FirewallPrompt m_firewallPrompt;
    RetryConnected m_onRetryConnected;
    bool m_connected = false;
    bool m_sessionClosed = false;
    bool m_networkDown = false;
    // The current socket has not yet reported its connection outcome.
    bool m_connectPending = false;
};
