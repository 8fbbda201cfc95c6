#include "router/routeraddress.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/router/routertesthelpers.h"

#include <QTest>

class TestRouterSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void connectsAfterTwoWaits();
    void sendBeforeAnyConnectionSendsNothing();
    void sendsLinesWithCrLf();
    void lineWithControlCharacterIsNotSent();
    void collectsTheRepliesInRouterOutput();
    void reconnectDropsTheOldConnection();
    void closedPortIsNoFirewall();
    void unusableAddressFails();
    void failedConnectDoesNotKeepTheOldOutcome();
    void routerClosingDuringSecondWaitFails();
    void closeReportsTheSessionClosed();
    void routerClosingIsNoticed();
    void longListingArrivesWhole();

private:
    bool firewallAsked() const { return m_prompts > 0; }

    SimThread m_sim;
    RecordingPacer m_pacer;
    int m_prompts = 0;
};

void TestRouterSession::initTestCase() {
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    catchUpBeforeEveryPass(m_pacer, m_sim);
}

void TestRouterSession::init() {
    m_sim.setFaults({});
    m_sim.clearTranscript();
    m_pacer.clear();
    m_prompts = 0;
}

void TestRouterSession::connectsAfterTwoWaits() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(session.RouterConnected());
    QVERIFY(!session.RouterSessionClosed());
    QVERIFY(!session.RouterNetworkDown());
    QCOMPARE(m_pacer.sleeps(), connectWaits());
    QCOMPARE(m_pacer.processCount(), 202);
}

void TestRouterSession::sendBeforeAnyConnectionSendsNothing() {
    RouterSession session(m_pacer);
    session.SendRouterLine(QStringLiteral("admin"));
    session.SendRouterLine(QStringLiteral("system info"));
    QVERIFY(!session.RouterConnected());
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("user logout"));
    QVERIFY(passUntil(m_pacer, [&] { return !m_sim.transcript().isEmpty(); }));
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("user logout")});
}

void TestRouterSession::sendsLinesWithCrLf() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("admin"));
    session.SendRouterLine(QStringLiteral("kelpy"));
    session.SendRouterLine(QString());
    QVERIFY(session.SendRouterLine(QStringLiteral("system info"),
                                   RouterSession::LineEnd::CrLfAndEmptyLine));
    QVERIFY(passUntil(m_pacer, [&] { return m_sim.transcript().size() == 5; }));
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", "kelpy", "", "system info", ""}));
}

void TestRouterSession::lineWithControlCharacterIsNotSent() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(!session.SendRouterLine(QStringLiteral("admin\r\nsystem restart")));
    QVERIFY(!session.SendRouterLine(QStringLiteral("ad\tmin"),
                                    RouterSession::LineEnd::CrLfAndEmptyLine));
    session.SendRouterLine(QStringLiteral("admin"));
    QVERIFY(passUntil(m_pacer, [&] { return !m_sim.transcript().isEmpty(); }));
    passUntil(
        m_pacer, [] { return false; }, 5);
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("admin")});
}

void TestRouterSession::collectsTheRepliesInRouterOutput() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("admin"));
    QVERIFY(passUntil(m_pacer, [&] {
        return session.RouterOutput().indexOfLineContaining(QStringLiteral("Password:")) >= 0;
    }));
    QCOMPARE(session.RouterOutput().lines().first(), QStringLiteral("Password:"));
}

void TestRouterSession::reconnectDropsTheOldConnection() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(!session.RouterSessionClosed());
    QCOMPARE(m_sim.sessionCount(), 1);
    session.SendRouterLine(QStringLiteral("admin"));
    QVERIFY(passUntil(m_pacer, [&] { return !m_sim.transcriptEntries().isEmpty(); }));
    const int first = m_sim.transcriptEntries().first().session;
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("admin"));
    QVERIFY(passUntil(m_pacer, [&] { return m_sim.transcriptEntries().size() == 2; }));
    QCOMPARE(m_sim.transcriptEntries().last().session, first + 1);
}

void TestRouterSession::closedPortIsNoFirewall() {
    RouterSession session(m_pacer);
    session.setFirewallPrompt([this] {
        ++m_prompts;
        return std::optional<RouterAddress>();
    });
    QVERIFY(!session.ConnectRouter(
        parseRouterAddress(QStringLiteral("127.0.0.1:%1").arg(closedPort()))));
    QVERIFY(!session.RouterConnected());
    QVERIFY(!session.RouterNetworkDown());
    QVERIFY(!firewallAsked());
    QCOMPARE(m_pacer.sleeps(), connectWaits());
}

void TestRouterSession::unusableAddressFails() {
    RouterSession session(m_pacer);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(QStringLiteral("127.0.0.1:telnet"))));
    QVERIFY(!session.ConnectRouter(parseRouterAddress(QString())));
    QVERIFY(!session.RouterConnected());
    QCOMPARE(m_pacer.sleeps(), connectWaits() + connectWaits());
}

// The old connection's success is no answer of the new socket.
void TestRouterSession::failedConnectDoesNotKeepTheOldOutcome() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(!session.ConnectRouter(
        parseRouterAddress(QStringLiteral("127.0.0.1:%1").arg(closedPort()))));
    QVERIFY(!session.RouterConnected());
    session.SendRouterLine(QStringLiteral("admin"));
    passUntil(
        m_pacer, [] { return false; }, 5);
    QVERIFY(m_sim.transcript().isEmpty());
}

// The router goes away half-way through the second wait, after the connection event.
void TestRouterSession::routerClosingDuringSecondWaitFails() {
    HookedPacer pacer(m_pacer, 101 + 50, [this] { m_sim.stop(); });
    RouterSession session(pacer);
    const bool connected = session.ConnectRouter(parseRouterAddress(m_sim.address()));
    QVERIFY(m_sim.start());
    QVERIFY(!connected);
    QVERIFY(session.RouterConnected());
    QVERIFY(session.RouterSessionClosed());
    QCOMPARE(m_pacer.sleeps(), connectWaits());
}

void TestRouterSession::closeReportsTheSessionClosed() {
    RouterSession session(m_pacer);
    session.close();
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("user logout"));
    session.close();
    QVERIFY(passUntil(m_pacer, [&] { return session.RouterSessionClosed(); }));
    QVERIFY(passUntil(m_pacer, [&] { return m_sim.sessionCount() == 0; }));
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("user logout")});
    session.SendRouterLine(QStringLiteral("admin"));
    QCOMPARE(m_sim.transcript().size(), 1);
}

void TestRouterSession::routerClosingIsNoticed() {
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("admin"));
    session.SendRouterLine(QStringLiteral("kelpy"));
    session.SendRouterLine(QStringLiteral("user logout"));
    QVERIFY(passUntil(m_pacer, [&] { return session.RouterSessionClosed(); }));
    QVERIFY(session.RouterOutput().indexOfLineContaining(QStringLiteral("Login successful.")) >= 0);
    // Closed stays closed: nothing is sent and nothing reconnects.
    session.SendRouterLine(QStringLiteral("system info"));
    passUntil(
        m_pacer, [] { return false; }, 5);
    QCOMPARE(m_sim.transcript().size(), 3);
    QVERIFY(session.RouterConnected());
}

// A listing of 8000 lines, far longer than any real one yet inside what an operation keeps,
// arrives whole within bounded passes, none of them lost or broken, while each pass takes only
// what has come (at most 800000 bytes a read).
void TestRouterSession::longListingArrivesWhole() {
    constexpr int kExtraLines = 8000;
    m_sim.setFaults(faultsNamed({{QStringLiteral("longListing"), kExtraLines}}));
    RouterSession session(m_pacer);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    session.SendRouterLine(QStringLiteral("admin"));
    session.SendRouterLine(QStringLiteral("kelpy"));
    QVERIFY(passUntil(m_pacer, [&] {
        return session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) >= 0;
    }));
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("ip list routes"));
    const QString last = QStringLiteral("  Extra %1 = 0").arg(kExtraLines);
    QVERIFY(passUntil(
        m_pacer, [&] { return session.RouterOutput().indexOfLineContaining(last) >= 0; }, 5000));
    // Reads may cut a line anywhere; joined again, every byte is there in order.
    QString received = session.RouterOutput().lines().join(QString());
    received.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QString listing;
    for (int line = 1; line <= kExtraLines; ++line)
        listing += QStringLiteral("  Extra %1 = 0").arg(line);
    QVERIFY(received.contains(listing));
}

QTEST_GUILESS_MAIN(TestRouterSession)
#include "test_routersession.moc"
