#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/router/routertesthelpers.h"

#include <QJsonObject>
#include <QTest>

namespace {

const QString kPassword = QStringLiteral("kelpy");
const QString kMac = QStringLiteral("00:1A:2B:3C:4D:5E");

// Up to the verdict: the connect, 500 ms, then 11 passes of two 500 ms sleeps.
QList<int> logonWaits() {
    return connectWaits() + sleepsOf(500, 1 + 2 * 11);
}

// One logon after another on a session of its own, its waits recorded; the router has answered
// before every pass, so the waits need no real length (a 500 ms wait sleeps 1 ms).
struct Logon {
    explicit Logon(const SimThread& sim, int scale = 500)
        : pacer(scale)
        , session(pacer) {
        catchUpBeforeEveryPass(pacer, sim);
    }

    TTestResults run(const QString& address, const QString& password = kPassword) {
        TTestResults result;
        RouterLogon(session, password, parseRouterAddress(address), result);
        return result;
    }

    RecordingPacer pacer;
    RouterSession session;
};

} // namespace

class TestRouterLogon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void acceptedAfterElevenPassesThenMac();
    void everyLogonOnANewConnection();
    void macAddressBlanks_data();
    void macAddressBlanks();
    void refusedGetsNoSecondPassword_data();
    void refusedGetsNoSecondPassword();
    void noAnswerWhenNoPasswordPrompt_data();
    void noAnswerWhenNoPasswordPrompt();
    void nothingListening();
    void routerClosingDuringTheSecondWaitIsNoAnswer_data();
    void routerClosingDuringTheSecondWaitIsNoAnswer();
    void routerClosingAfterLogonLeavesNoMac();
    void passwordThatWouldBreakTheLineIsNotSent();
    void awkwardStreams_data();
    void awkwardStreams();
    void byteAtATimeKeepsThePasses();

private:
    SimThread m_sim;
};

void TestRouterLogon::initTestCase() {
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
}

void TestRouterLogon::init() {
    m_sim.setFaults({});
    m_sim.updateState({{QStringLiteral("macAddress"), kMac}});
    m_sim.clearTranscript();
}

void TestRouterLogon::acceptedAfterElevenPassesThenMac() {
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(result.macAddress, kMac);
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword, "system info"}));
    const QList<int> waits = logonWaits();
    QCOMPARE(logon.pacer.sleeps().first(waits.size()), waits);
    // The whole reply is in by the end of the first 200 ms wait.
    QCOMPARE(logon.pacer.sleeps().sliced(waits.size()), sleepsOf(200, 1));
    QCOMPARE(logon.pacer.processCount(), 202 + 11 + 1);
}

void TestRouterLogon::everyLogonOnANewConnection() {
    Logon logon(m_sim);
    const TTestResults first = logon.run(m_sim.address());
    QVERIFY(first.logonOk);
    const int firstSession = m_sim.transcriptEntries().first().session;
    m_sim.clearTranscript();
    logon.pacer.clear();

    const TTestResults again = logon.run(m_sim.address());
    QVERIFY(again.logonOk);
    QCOMPARE(again.macAddress, kMac);
    QCOMPARE(logon.pacer.sleeps().first(logonWaits().size()), logonWaits());
    const QList<TranscriptEntry> entries = m_sim.transcriptEntries();
    QCOMPARE(entries.size(), 3);
    for (const TranscriptEntry& entry : entries)
        QCOMPARE(entry.session, firstSession + 1);
    QCOMPARE(m_sim.sessionCount(), 1);
}

void TestRouterLogon::macAddressBlanks_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("read");
    QTest::newRow("one blank") << kMac << kMac;
    QTest::newRow("two blanks keep one")
        << QStringLiteral(" ") + kMac << QStringLiteral(" ") + kMac;
}

// The router prints "MAC address: " and the value; a value that starts with a blank gives two.
void TestRouterLogon::macAddressBlanks() {
    QFETCH(QString, printed);
    QFETCH(QString, read);
    m_sim.updateState({{QStringLiteral("macAddress"), printed}});
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QCOMPARE(result.macAddress, read);
}

void TestRouterLogon::refusedGetsNoSecondPassword_data() {
    QTest::addColumn<bool>("askedAgain");
    QTest::newRow("router waits for a user name") << false;
    QTest::newRow("router asks for the password again") << true;
}

// "Login failed" and every "Password:" stay in the buffer through the later passes; the
// password still goes out once.
void TestRouterLogon::refusedGetsNoSecondPassword() {
    QFETCH(bool, askedAgain);
    m_sim.setFaults(SimFaults{.refusePassword = true, .repromptPassword = askedAgain});
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(!result.logonOk);
    QVERIFY(result.logonRefused);
    QVERIFY(result.macAddress.isEmpty());
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword}));
    const QStringList prompts = logon.session.RouterOutput().lines().filter("Password:");
    QCOMPARE(prompts.size(), askedAgain ? 2 : 1);
    QCOMPARE(logon.pacer.sleeps(), logonWaits());
}

void TestRouterLogon::noAnswerWhenNoPasswordPrompt_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("no password prompt") << QStringLiteral("noPasswordPrompt");
    QTest::newRow("silent router") << QStringLiteral("silent");
}

void TestRouterLogon::noAnswerWhenNoPasswordPrompt() {
    QFETCH(QString, fault);
    m_sim.setFaults(faultsNamed({{fault, true}}));
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("admin")});
    QCOMPARE(logon.pacer.sleeps(), logonWaits());
}

void TestRouterLogon::nothingListening() {
    Logon logon(m_sim);
    const TTestResults result = logon.run(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(logon.pacer.sleeps(), connectWaits() + sleepsOf(500, 1));
}

void TestRouterLogon::routerClosingDuringTheSecondWaitIsNoAnswer_data() {
    QTest::addColumn<QJsonObject>("faults");
    // The pass in which the router stops, so that the close follows an earlier connection event.
    QTest::addColumn<int>("stopAtPass");
    QTest::newRow("closed as it accepts") << QJsonObject{{"closeOnConnect", true}} << 0;
    QTest::newRow("stopped half-way through the wait") << QJsonObject{} << 101 + 50;
}

// The connection event said yes, so the dialogue runs its passes on a closed connection.
void TestRouterLogon::routerClosingDuringTheSecondWaitIsNoAnswer() {
    QFETCH(QJsonObject, faults);
    QFETCH(int, stopAtPass);
    m_sim.setFaults(faultsNamed(faults));
    RecordingPacer recording(25);
    catchUpBeforeEveryPass(recording, m_sim);
    HookedPacer pacer(recording, stopAtPass, [this] { m_sim.stop(); });
    RouterSession session(pacer);
    TTestResults result;
    RouterLogon(session, kPassword, parseRouterAddress(m_sim.address()), result);
    const QStringList received = m_sim.transcript();
    if (stopAtPass > 0)
        QVERIFY(m_sim.start());

    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QVERIFY(session.RouterConnected());
    QVERIFY(session.RouterSessionClosed());
    QVERIFY(received.isEmpty());
    QCOMPARE(recording.sleeps(), logonWaits());
}

// The MAC address line never comes; that is no logon failure.
void TestRouterLogon::routerClosingAfterLogonLeavesNoMac() {
    m_sim.setFaults(SimFaults{.closeAfterLogon = true});
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QVERIFY(!result.logonRefused);
    QVERIFY(result.macAddress.isEmpty());
    QVERIFY(logon.session.RouterSessionClosed());
    QCOMPARE(logon.pacer.sleeps().sliced(logonWaits().size()), sleepsOf(200, 11));
}

void TestRouterLogon::passwordThatWouldBreakTheLineIsNotSent() {
    Logon logon(m_sim);
    const TTestResults result =
        logon.run(m_sim.address(), QStringLiteral("kelpy\r\nsystem restart"));
    QVERIFY(!result.logonOk);
    QVERIFY(result.logonRefused);
    QVERIFY(logon.pacer.sleeps().isEmpty());
    QVERIFY(m_sim.transcript().isEmpty());
}

void TestRouterLogon::awkwardStreams_data() {
    QTest::addColumn<QJsonObject>("faults");
    QTest::newRow("NUL after every reply") << QJsonObject{{"nulBytes", true}};
    QTest::newRow("Telnet negotiation") << QJsonObject{{"telnetNegotiation", true}};
    QTest::newRow("small chunks") << QJsonObject{{"chunkBytes", 4}};
}

// A router that sends odd bytes or sends its replies in pieces, all within the waits, still
// gets its verdict and its MAC address read.
void TestRouterLogon::awkwardStreams() {
    QFETCH(QJsonObject, faults);
    m_sim.setFaults(faultsNamed(faults));
    Logon logon(m_sim);
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword, "system info"}));
    QCOMPARE(result.macAddress, kMac);
}

// One byte a read: a pass that falls inside a line splits it for good, so the verdict may be
// lost. Whatever the timing, the passes stay as mandated and a split line never reads as
// refused.
void TestRouterLogon::byteAtATimeKeepsThePasses() {
    m_sim.setFaults(SimFaults{.byteAtATime = true});
    Logon logon(m_sim, 10);
    // The router keeps its own pace here, so that passes do fall inside lines.
    logon.pacer.setBeforeProcessing({});
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(!result.logonRefused);
    QCOMPARE(logon.pacer.sleeps().first(logonWaits().size()), logonWaits());
    QVERIFY(logon.pacer.sleeps().size() <= logonWaits().size() + 11);
    QVERIFY(m_sim.transcript().count(kPassword) <= 1);
    QVERIFY2(kMac.startsWith(result.macAddress), qPrintable(result.macAddress));
}

QTEST_GUILESS_MAIN(TestRouterLogon)
#include "test_routerlogon.moc"
