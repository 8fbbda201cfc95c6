#pragma once

#include "platform/pacer.h"
#include "router/routeraddress.h"
#include "router/routeranswers.h"
#include "router/routeroutput.h"

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class RouterSocket;

// One Telnet connection to the router's command line, its events handled on the
// user-interface thread inside Pacer passes. Plain text, no option negotiation.
class RouterSession final : public QObject {
    Q_OBJECT

public:
    // Asked when a connect is refused by the local firewall or routing. Returns the address to
    // retry with, or none to give up. Unset (Linkwell): give up without asking.
    using FirewallPrompt = std::function<std::optional<RouterAddress>()>;
    // Called after a retry from the firewall prompt has connected (the wizard moves on).
    using RetryConnected = std::function<void()>;

    explicit RouterSession(Pacer& pacer, QObject* parent = nullptr);
    ~RouterSession() override;

    void setFirewallPrompt(FirewallPrompt prompt, RetryConnected onRetryConnected = {});

    // The fast mode: every sleep of a wait on this session ends once the router has answered
    // all it was sent (and a connection is settled or gone), each keeping its length as its
    // bound. Off, every sleep lasts its full length.
    void setFastWaits(bool fast) { m_fastWaits = fast; }
    bool fastWaits() const { return m_fastWaits; }
    // A check that asks the router again and again, so that a state that comes about during its
    // passes still passes it: until `met` holds, its fast sleeps last their full length. Ended
    // by endPoll (PollScope does both).
    void pollUntil(std::function<bool()> met) { m_pollMet = std::move(met); }
    void endPoll() { m_pollMet = {}; }

    // Closes any current connection and connects to `address`. True when the new connection is
    // up after the two waits of 101 passes; an address that is not valid never is.
    bool ConnectRouter(const RouterAddress& address);
    // How a line ends: CR LF, or CR LF and then an empty line, for commands whose reply should
    // end with one (both go out in one write).
    enum class LineEnd { CrLf, CrLfAndEmptyLine };
    // Sends `text` and its line end when connected; otherwise nothing. Every line to the router
    // goes this way: a text with a control character, which would end the line early and start
    // a second command, is refused and nothing is sent (false).
    bool SendRouterLine(const QString& text, LineEnd end = LineEnd::CrLf);
    // Closes the socket without sending anything.
    void close();
    // The user has left: the connection closes, nothing more is sent on this session, and every
    // wait on it, the one under way included, ends at once.
    void abandon();
    bool abandoned() const { return m_abandoned; }

    bool RouterConnected() const { return m_connected; }
    bool RouterSessionClosed() const { return m_sessionClosed; }
    bool RouterNetworkDown() const { return m_networkDown; }
    // What the router has answered: lines still owed an answer on this connection, and every
    // answer so far. An operation whose lines got none of the answers since it began was not
    // answered at all.
    int answersOwed() const { return m_answers.owed(); }
    quint64 answersPaid() const { return m_answers.paid(); }

    RouterOutputBuffer& RouterOutput() { return m_output; }
    const RouterOutputBuffer& RouterOutput() const { return m_output; }
    // The pacer of every wait on this session: the fast one in the fast mode, none once
    // abandoned.
    Pacer& pacer() { return m_sessionPacer; }
    // A wait for the router itself, not for its answers (one that restarts): it lasts its full
    // length in the fast mode too. None once abandoned.
    void sleepInFull(int milliseconds) {
        if (!m_abandoned)
            m_pacer.sleep(milliseconds);
    }

private:
    // Chooses at each call, so that an abandon ends a wait that began before it.
    class SessionPacer final : public Pacer {
    public:
        explicit SessionPacer(RouterSession& session)
            : m_session(session) {}
        void processMessages() override { m_session.m_pacer.processMessages(); }
        void sleep(int milliseconds) override;
        void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) override;

    private:
        Pacer& current();
        RouterSession& m_session;
    };

    void sendDirect(const QByteArray& bytes);
    void WSocket1DataAvailable();
    void WSocket1Error();
    void WSocket1SessionClosed();
    void WSocket1SessionConnected();
    void waitPasses();
    void checkPendingConnect();
    bool connectOnce(const RouterAddress& address);
    bool retryThroughFirewall();
    void openSocket(const RouterAddress& address);
    void discardSocket();
    void reportConnectOutcome(bool connected);
    bool waitForAnswers(int millisecondsLeft);
    bool answered() const;
    void waitForNews(int milliseconds);

    Pacer& m_pacer;
    EarlyEndingPacer m_fastPacer;
    SessionPacer m_sessionPacer{*this};
    bool m_abandoned = false;
    RouterAnswers m_answers;
    // A router that closes a connection at once does so within this time of the connect.
    QDeadlineTimer m_connectSettles;
    bool m_fastWaits = false;
    std::function<bool()> m_pollMet;
    std::unique_ptr<RouterSocket> m_socket;
    RouterOutputBuffer m_output;
    FirewallPrompt m_firewallPrompt;
    RetryConnected m_onRetryConnected;
    bool m_connected = false;
    bool m_sessionClosed = false;
    bool m_networkDown = false;
    // The current socket has not yet reported its connection outcome.
    bool m_connectPending = false;
};

// The poll of a check for as long as the scope lasts.
class PollScope {
public:
    PollScope(RouterSession& session, std::function<bool()> met)
        : m_session(session) {
        m_session.pollUntil(std::move(met));
    }
    ~PollScope() { m_session.endPoll(); }
    PollScope(const PollScope&) = delete;
    PollScope& operator=(const PollScope&) = delete;

private:
    RouterSession& m_session;
};
