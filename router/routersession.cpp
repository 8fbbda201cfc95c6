#include "router/routersession.h"

#include "platform/pacer.h"
#include "platform/pendingconnect.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"

#include <QHostAddress>
#include <QTcpSocket>

namespace {

constexpr int kWaitPasses = 101;
constexpr int kWaitPassMs = 10;
// One read takes at most this much; the socket buffers no more, so a flooding router is held
// back by TCP instead of filling memory between passes.
constexpr qint64 kMaxRead = 800000;
// In the fast mode the wait after a connect lasts this much past the connection event, for a
// router that accepts and closes at once.
constexpr int kConnectSettlesMs = 100;

// The local firewall or routing refused the connect: EHOSTUNREACH / ENETUNREACH (an ICMP
// reject such as admin-prohibited, no route) and EACCES (a prohibit route). A plain reject
// looks like a closed port and is no firewall sign.
bool isNetworkDown(QAbstractSocket::SocketError error) {
    return error == QAbstractSocket::NetworkError || error == QAbstractSocket::SocketAccessError;
}

// Bound first, the socket shows its descriptor while the connect is pending, so a firewall
// refusal can be read at once. Names are looked up later and connect without it.
void bindForConnect(QTcpSocket& socket, const QString& host) {
    QHostAddress literal;
    if (!literal.setAddress(host))
        return;
    const bool v6 = literal.protocol() == QAbstractSocket::IPv6Protocol;
    socket.bind(v6 ? QHostAddress::AnyIPv6 : QHostAddress::AnyIPv4, 0);
}

} // namespace

RouterSession::RouterSession(Pacer& pacer, QObject* parent)
    : QObject(parent)
    , m_pacer(pacer)
    , m_fastPacer(pacer, [this](int left) { return waitForAnswers(left); }) {}

RouterSession::~RouterSession() {
    // Before the QObject base deletes the socket, whose last events would reach a half-gone
    // session.
    discardSocket();
}

void RouterSession::setFirewallPrompt(FirewallPrompt prompt, RetryConnected onRetryConnected) {
    m_firewallPrompt = std::move(prompt);
    m_onRetryConnected = std::move(onRetryConnected);
}

bool RouterSession::ConnectRouter(const QString& address) {
    const bool up = connectOnce(address);
    if (!m_networkDown)
        return up;
    return retryThroughFirewall();
}

// Each Retry connects to the address the prompt gives, until one connects, the error is no
// longer the firewall's, or the user cancels.
bool RouterSession::retryThroughFirewall() {
    while (m_networkDown && m_firewallPrompt) {
        // Copies: the prompt is modal, and what it runs may set new ones.
        const FirewallPrompt prompt = m_firewallPrompt;
        const QString address = prompt();
        if (address.isEmpty())
            return false;
        if (!connectOnce(address))
            continue;
        const RetryConnected onConnected = m_onRetryConnected;
        if (onConnected)
            onConnected();
        return true;
    }
    return false;
}

bool RouterSession::connectOnce(const QString& address) {
    close();
    waitPasses();
    // The old connection may have set these while it closed.
    m_sessionClosed = false;
    m_networkDown = false;
    openSocket(address);
    waitPasses();
    return !m_networkDown && !m_sessionClosed && m_connected;
}

void RouterSession::openSocket(const QString& address) {
    discardSocket();
    // A socket that has not reported yet is not up; the old one's outcome does not carry over.
    m_connected = false;
    m_output.startStream();
    m_answers.startStream();
    m_socket = new QTcpSocket(this);
    m_socket->setReadBufferSize(kMaxRead);
    connect(m_socket, &QTcpSocket::readyRead, this, &RouterSession::WSocket1DataAvailable);
    connect(m_socket, &QTcpSocket::errorOccurred, this, &RouterSession::WSocket1Error);
    connect(m_socket, &QTcpSocket::disconnected, this, &RouterSession::WSocket1SessionClosed);
    connect(m_socket, &QTcpSocket::connected, this, &RouterSession::WSocket1SessionConnected);
    const RouterAddress target = parseRouterAddress(address);
    if (!target.valid)
        return;
    bindForConnect(*m_socket, target.host);
    m_connectPending = true;
    m_socket->connectToHost(target.host, target.port);
}

void RouterSession::discardSocket() {
    if (m_socket == nullptr)
        return;
    m_socket->disconnect(this);
    m_socket->abort();
    delete m_socket;
    m_socket = nullptr;
    m_connectPending = false;
}

void RouterSession::waitPasses() {
    Pacer& passes = pacer();
    for (int pass = 0; pass < kWaitPasses; ++pass) {
        passes.processMessages();
        checkPendingConnect();
        passes.sleep(kWaitPassMs);
    }
}

// The fast mode's end of a sleep: nothing more is to come.
bool RouterSession::waitForAnswers(int millisecondsLeft) {
    if (answered())
        return true;
    if (millisecondsLeft <= 0)
        return false;
    waitForNews(millisecondsLeft);
    return answered();
}

bool RouterSession::answered() const {
    if (m_socket == nullptr)
        return true;
    switch (m_socket->state()) {
    case QAbstractSocket::UnconnectedState:
        return true;
    case QAbstractSocket::ConnectedState:
        return !m_connectPending && m_connectSettles.hasExpired() && m_answers.allAnswered() &&
               (!m_pollMet || m_pollMet());
    default:
        return false;
    }
}

// Blocks on the socket alone, up to `milliseconds`: its events come as they would in a pass,
// and no window message is handled inside a sleep.
void RouterSession::waitForNews(int milliseconds) {
    switch (m_socket->state()) {
    case QAbstractSocket::ConnectedState:
        if (!m_connectSettles.hasExpired())
            milliseconds = qMin<qint64>(milliseconds, m_connectSettles.remainingTime());
        m_socket->waitForReadyRead(milliseconds);
        return;
    case QAbstractSocket::ClosingState:
        m_socket->waitForDisconnected(milliseconds);
        return;
    default:
        m_socket->waitForConnected(milliseconds);
        return;
    }
}

// A firewall refusal that the system holds back while it retries the SYN counts as the
// connection event it would have been.
void RouterSession::checkPendingConnect() {
    if (!m_connectPending || !pendingConnectRefusedLocally(m_socket->socketDescriptor()))
        return;
    m_networkDown = true;
    reportConnectOutcome(false);
    m_socket->abort();
}

void RouterSession::SendRouterLine(const QString& text) {
    // A control character would end the line early and start a second command.
    if (!isPlainRouterText(text))
        return;
    sendDirect(text.toUtf8() + QByteArrayLiteral("\r\n"));
}

void RouterSession::sendDirect(const QByteArray& bytes) {
    if (!m_connected || m_socket == nullptr)
        return;
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(bytes);
    // Out now, as a direct send would; not at the next pass.
    m_socket->flush();
    m_answers.sent(bytes);
}

void RouterSession::close() {
    if (m_socket == nullptr)
        return;
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void RouterSession::WSocket1DataAvailable() {
    const QByteArray bytes = m_socket->read(kMaxRead);
    if (bytes.isEmpty())
        return;
    m_output.appendChunk(bytes);
    m_answers.received(bytes);
}

void RouterSession::WSocket1Error() {
    if (isNetworkDown(m_socket->error()))
        m_networkDown = true;
    reportConnectOutcome(false);
}

void RouterSession::WSocket1SessionClosed() {
    // What arrived with the close is still the router's answer.
    if (m_socket->bytesAvailable() > 0)
        WSocket1DataAvailable();
    m_sessionClosed = true;
}

void RouterSession::WSocket1SessionConnected() {
    m_connectSettles.setRemainingTime(kConnectSettlesMs);
    reportConnectOutcome(true);
}

// The connection event: only the first outcome of a socket counts.
void RouterSession::reportConnectOutcome(bool connected) {
    if (!m_connectPending)
        return;
    m_connectPending = false;
    m_connected = connected;
}
