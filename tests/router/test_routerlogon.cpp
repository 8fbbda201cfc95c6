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

// One logon after another on a session of its own, its waits recorded.
struct Logon {
    explicit Logon(int scale = 25)
        : pacer(scale)
        , session(pacer) {}

    TTestResults run(const QString& address, const QString& password = kPassword) {
        TTestResults result;
        RouterLogon(session, password, address, result);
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
    void refusedGetsNoSecondPassword();
    void noAnswerWhenNoPasswordPrompt_data();
    void noAnswerWhenNoPasswordPrompt();
    void nothingListening();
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
    Logon logon;
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(result.macAddress, kMac);
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword, "system info"}));
    const QList<int> waits = logonWaits();
    QCOMPARE(logon.pacer.sleeps().first(waits.size()), waits);
    const QList<int> macWaits = logon.pacer.sleeps().sliced(waits.size());
    QVERIFY(!macWaits.isEmpty() && macWaits.size() <= 11);
    QCOMPARE(macWaits, sleepsOf(200, macWaits.size()));
    QCOMPARE(logon.pacer.processCount(), 202 + 11 + macWaits.size());
}

void TestRouterLogon::everyLogonOnANewConnection() {
    Logon logon;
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
    Logon logon;
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QCOMPARE(result.macAddress, read);
}

// "Login failed" stays in the buffer with the first "Password:" through the later passes.
void TestRouterLogon::refusedGetsNoSecondPassword() {
    m_sim.setFaults(SimFaults{.refusePassword = true});
    Logon logon;
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(!result.logonOk);
    QVERIFY(result.logonRefused);
    QVERIFY(result.macAddress.isEmpty());
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword}));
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
    Logon logon;
    const TTestResults result = logon.run(m_sim.address());

    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("admin")});
    QCOMPARE(logon.pacer.sleeps(), logonWaits());
}

void TestRouterLogon::nothingListening() {
    Logon logon;
    const TTestResults result = logon.run(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(logon.pacer.sleeps(), connectWaits() + sleepsOf(500, 1));
}

// The MAC address line never comes; that is no logon failure.
// The connection event said yes, so the dialogue runs its passes on a closed connection.
void TestRouterLogon::routerClosingDuringTheSecondWaitIsNoAnswer() {
    RecordingPacer recording(25);
    HookedPacer pacer(recording, 101 + 50, [this] { m_sim.stop(); });
    RouterSession session(pacer);
    TTestResults result;
    RouterLogon(session, kPassword, m_sim.address(), result);
    QVERIFY(m_sim.start());
    QVERIFY(!result.logonOk);
    QVERIFY(!result.logonRefused);
    QCOMPARE(recording.sleeps(), logonWaits());
}

void TestRouterLogon::routerClosingAfterLogonLeavesNoMac() {
    m_sim.setFaults(SimFaults{.closeAfterLogon = true});
    Logon logon;
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QVERIFY(!result.logonRefused);
    QVERIFY(result.macAddress.isEmpty());
    QVERIFY(logon.session.RouterSessionClosed());
    QCOMPARE(logon.pacer.sleeps().sliced(logonWaits().size()), sleepsOf(200, 11));
}

void TestRouterLogon::passwordThatWouldBreakTheLineIsNotSent() {
    Logon logon;
    const TTestResults result =
        logon.run(m_sim.address(), QStringLiteral("kelpy\r\nsystem restart"));
    QVERIFY(!result.logonOk);
    QVERIFY(result.logonRefused);
    QVERIFY(logon.pacer.sleeps().isEmpty());
    QVERIFY(m_sim.transcript().isEmpty());
}

void TestRouterLogon::awkwardStreams_data() {
    QTest::addColumn<QJsonObject>("faults");
    QTest::addColumn<int>("scale");
    // A reply cut into pieces can have its MAC line split over two list lines, which then
    // gives a shortened value or none: the line rule says so.
    QTest::addColumn<bool>("macMayBeCut");
    QTest::newRow("NUL after every reply") << QJsonObject{{"nulBytes", true}} << 25 << false;
    QTest::newRow("Telnet negotiation") << QJsonObject{{"telnetNegotiation", true}} << 25 << false;
    QTest::newRow("small chunks") << QJsonObject{{"chunkBytes", 4}} << 10 << true;
}

// A router that sends odd bytes or splits its lines still gets its verdict read.
void TestRouterLogon::awkwardStreams() {
    QFETCH(QJsonObject, faults);
    QFETCH(int, scale);
    QFETCH(bool, macMayBeCut);
    m_sim.setFaults(faultsNamed(faults));
    Logon logon(scale);
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(result.logonOk);
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", kPassword, "system info"}));
    if (macMayBeCut)
        QVERIFY2(kMac.startsWith(result.macAddress), qPrintable(result.macAddress));
    else
        QCOMPARE(result.macAddress, kMac);
}

// One byte a read: a pass that falls inside a line splits it for good, so the verdict may be
// lost. Whatever the timing, the passes stay as mandated and a split line never reads as
// refused.
void TestRouterLogon::byteAtATimeKeepsThePasses() {
    m_sim.setFaults(SimFaults{.byteAtATime = true});
    Logon logon(10);
    const TTestResults result = logon.run(m_sim.address());
    QVERIFY(!result.logonRefused);
    QCOMPARE(logon.pacer.sleeps().first(logonWaits().size()), logonWaits());
    QVERIFY(logon.pacer.sleeps().size() <= logonWaits().size() + 11);
    QVERIFY(m_sim.transcript().count(kPassword) <= 1);
    QVERIFY2(kMac.startsWith(result.macAddress), qPrintable(result.macAddress));
}

QTEST_GUILESS_MAIN(TestRouterLogon)
#include "test_routerlogon.moc"
