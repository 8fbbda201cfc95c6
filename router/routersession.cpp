#include "router/routersession.h"

#include "platform/pacer.h"
#include "platform/pendingconnect.h"
#include "router/plainroutertext.h"
#include "router/routersocket.h"

namespace {

constexpr int kWaitPasses = 101;
constexpr int kWaitPassMs = 10;
// One read takes at most this much; the socket buffers no more, so a flooding router is held
// back by TCP instead of filling memory between passes.
constexpr qint64 kMaxRead = 800000;
// In the fast mode the wait after a connect lasts this much past the connection event, for a
// router that accepts and closes at once.
constexpr int kConnectSettlesMs = 100;

} // namespace

RouterSession::RouterSession(Pacer& pacer, QObject* parent)
    : QObject(parent)
    , m_pacer(pacer)
    , m_fastPacer(pacer, [this](int left) { return waitForAnswers(left); }) {}

RouterSession::~RouterSession() {
    // While the session is whole: the socket's last events call back into it.
    discardSocket();
}

void RouterSession::setFirewallPrompt(FirewallPrompt prompt, RetryConnected onRetryConnected) {
    m_firewallPrompt = std::move(prompt);
    m_onRetryConnected = std::move(onRetryConnected);
}

bool RouterSession::ConnectRouter(const RouterAddress& address) {
    if (m_abandoned)
        return false;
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
        const std::optional<RouterAddress> address = prompt();
        if (!address)
            return false;
        if (!connectOnce(*address))
            continue;
        const RetryConnected onConnected = m_onRetryConnected;
        if (onConnected)
            onConnected();
        return true;
    }
    return false;
}

bool RouterSession::connectOnce(const RouterAddress& address) {
    close();
    waitPasses();
    // The old connection may have set these while it closed.
    m_sessionClosed = false;
    m_networkDown = false;
    openSocket(address);
    waitPasses();
    return !m_networkDown && !m_sessionClosed && m_connected;
}

void RouterSession::openSocket(const RouterAddress& address) {
    discardSocket();
    // A socket that has not reported yet is not up; the old one's outcome does not carry over.
    m_connected = false;
    m_output.startStream();
    m_answers.startStream();
    // Without the socket's plug-in nothing connects (the reason is logged).
    m_socket = makeRouterSocket(kMaxRead);
    if (!m_socket)
        return;
    m_socket->setEvents({[this] { WSocket1DataAvailable(); },
                         [this] { WSocket1SessionConnected(); },
                         [this] { WSocket1SessionClosed(); }, [this] { WSocket1Error(); }});
    if (!address.valid)
        return;
    m_connectPending = true;
    m_socket->connectToHost(address.host, address.port);
}

void RouterSession::discardSocket() {
    if (!m_socket)
        return;
    m_socket->abort();
    m_socket.reset();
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
    if (!m_socket)
        return true;
    switch (m_socket->state()) {
    case RouterSocket::State::Unconnected:
        return true;
    case RouterSocket::State::Connected:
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
    case RouterSocket::State::Connected:
        if (!m_connectSettles.hasExpired())
            milliseconds = qMin<qint64>(milliseconds, m_connectSettles.remainingTime());
        m_socket->waitForReadyRead(milliseconds);
        return;
    case RouterSocket::State::Closing:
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

bool RouterSession::SendRouterLine(const QString& text, LineEnd end) {
    if (!isPlainRouterText(text))
        return false;
    const QByteArray crLf = QByteArrayLiteral("\r\n");
    sendDirect(text.toUtf8() + (end == LineEnd::CrLfAndEmptyLine ? crLf + crLf : crLf));
    return true;
}

void RouterSession::sendDirect(const QByteArray& bytes) {
    if (m_abandoned || !m_connected || !m_socket)
        return;
    if (m_socket->state() != RouterSocket::State::Connected)
        return;
    m_socket->write(bytes);
    // Out now, as a direct send would; not at the next pass.
    m_socket->flush();
    m_answers.sent(bytes);
}

void RouterSession::close() {
    if (!m_socket)
        return;
    m_socket->flush();
    m_socket->disconnectFromHost();
}

void RouterSession::abandon() {
    m_abandoned = true;
    close();
}

Pacer& RouterSession::SessionPacer::current() {
    return m_session.m_fastWaits ? static_cast<Pacer&>(m_session.m_fastPacer) : m_session.m_pacer;
}

void RouterSession::SessionPacer::sleep(int milliseconds) {
    if (!m_session.m_abandoned)
        current().sleep(milliseconds);
}

void RouterSession::SessionPacer::sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) {
    if (!m_session.m_abandoned)
        current().sleepUnlessEnded(milliseconds, ended);
}

void RouterSession::WSocket1DataAvailable() {
    const QByteArray bytes = m_socket->read(kMaxRead);
    if (bytes.isEmpty())
        return;
    m_output.appendChunk(bytes);
    m_answers.received(bytes);
}

void RouterSession::WSocket1Error() {
    if (m_socket->networkRefused())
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
