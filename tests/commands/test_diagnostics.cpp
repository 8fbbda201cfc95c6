#include "router/commands/adsllisting.h"
#include "router/commands/diagnostictests.h"
#include "tests/commands/routerfixture.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

const QString kStatus = QStringLiteral("port a1 status");
const QString kShow = QStringLiteral("port a1 show");
const QString kShowWanlink = QStringLiteral("pppoe show transport wanlink");
constexpr int kStepMs = kAdslLineWaitStepMs;

QStringList pingCommands(const QString& address, int cycles) {
    const QString ping = QStringLiteral("ip ping ") + address;
    QStringList lines{ping};
    for (int cycle = 0; cycle < cycles; ++cycle)
        lines << QString() << ping << QString();
    return lines;
}

// The steps of the wait for the listing: every sleep between the 1000 ms before "port a1 show"
// and the 500 ms after it, when all are steps; -1 otherwise.
int listingWaitSteps(const QList<int>& sleeps) {
    const qsizetype first = sleeps.indexOf(1000) + 1;
    const qsizetype count = sleeps.size() - 1 - first;
    if (first == 0 || count < 0 || sleeps.sliced(first, count) != QList<int>(count, kStepMs))
        return -1;
    return static_cast<int>(count);
}

QStringList fileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();
    return lines;
}

} // namespace

class TestDiagnostics : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void synchronisedLineNeedsOneAttempt();
    void unsynchronisedLineGetsFiveAttemptsAndTheListing();
    void listingLineCount_data();
    void listingLineCount();
    void silentRouterEndsBothWaitsAtTheirBounds();
    void unwritableHomeDoesNotChangeTheOutcome();
    void lineTestWithoutSession();
    void pppLinkOpen_data();
    void pppLinkOpen();
    void pppLinkComingUpDuringTheCheckPasses();
    void pppWithoutSession();
    void routerPingAnswered_data();
    void routerPingAnswered();
    void routerPingNeverAnswered_data();
    void routerPingNeverAnswered();
    void routerPingWithoutSessionWaitsTwoSeconds();
    void routerPingFloodIsBoundedAndReadOnce();
    void routerPingRefusesControlCharacters();

private:
    RouterFixture m_router;
    QTemporaryDir m_home;
};

void TestDiagnostics::initTestCase() {
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

void TestDiagnostics::init() {
    QVERIFY(m_router.reset());
    QFile::remove(adslListingPath());
}

void TestDiagnostics::synchronisedLineNeedsOneAttempt() {
    TTestResults result;
    TestAdslLine(m_router.session, result);
    QVERIFY(result.lineSynchronised);
    QCOMPARE(result.localSnrMargin, QStringLiteral("12.5 dB"));
    QCOMPARE(result.remoteSnrMargin, QStringLiteral("9.5 dB"));
    QCOMPARE(result.localLineAttenuation, QStringLiteral("31.5 dB"));
    QCOMPARE(result.remoteLineAttenuation, QStringLiteral("19.0 dB"));
    QVERIFY(!result.logonOk && !result.pppOpen);
    // Every value was found: the listing stays for the caller, and in the home folder.
    const QStringList listing = m_router.session.RouterOutput().lines();
    QVERIFY(listing.size() >= kAdslListingLines);
    QCOMPARE(adslListingPath(), m_home.filePath(QStringLiteral("Tavlin_test.txt")));
    QCOMPARE(fileLines(adslListingPath()), listing);
    QTRY_COMPARE(m_router.transcript(), (QStringList{kStatus, kShow}));

    // 500 ms after the status, 1000 before the listing, 500 after it; the rest is line waits.
    const QList<int>& sleeps = m_router.pacer.sleeps();
    QCOMPARE(m_router.pacer.countOf(500), 2);
    QCOMPARE(m_router.pacer.countOf(1000), 1);
    QCOMPARE(m_router.pacer.countOf(kStepMs), sleeps.size() - 3);
    QCOMPARE(sleeps.last(), 500);
}

void TestDiagnostics::unsynchronisedLineGetsFiveAttemptsAndTheListing() {
    SimFaults faults;
    faults.adslDown = true;
    m_router.sim.setFaults(faults);
    TTestResults result;
    TestAdslLine(m_router.session, result);
    QVERIFY(!result.lineSynchronised);
    QTRY_COMPARE(m_router.transcript(), QStringList(5, kStatus) << kShow);
    QCOMPARE(m_router.pacer.countOf(500), 6);
    QCOMPARE(result.localSnrMargin, QStringLiteral("0.0 dB"));
    QVERIFY(QFile::exists(adslListingPath()));
}

void TestDiagnostics::listingLineCount_data() {
    QTest::addColumn<int>("listingLines");
    QTest::addColumn<bool>("waitsItsBound");
    // The buffer holds the listing, "admin>" and the empty line that the last CR LF leaves.
    QTest::newRow("120 lines in the buffer keep it waiting") << 118 << true;
    QTest::newRow("the 121st line lets it go on") << 119 << false;
    QTest::newRow("a listing of 120 lines goes on") << 120 << false;
}

// Whether it waits or not, the check reads the values it has.
void TestDiagnostics::listingLineCount() {
    QFETCH(int, listingLines);
    QFETCH(bool, waitsItsBound);
    m_router.sim.setFaults(SimFaults{.adslShowLines = listingLines});
    TTestResults result;
    TestAdslLine(m_router.session, result);
    QVERIFY(result.lineSynchronised);
    QCOMPARE(result.localSnrMargin, QStringLiteral("12.5 dB"));
    QCOMPARE(result.remoteLineAttenuation, QStringLiteral("19.0 dB"));
    QCOMPARE(m_router.session.RouterOutput().size(), listingLines + 2);
    QCOMPARE(m_router.session.RouterOutput().lines().last(2), (QStringList{"admin>", ""}));
    QTRY_COMPARE(m_router.transcript(), (QStringList{kStatus, kShow}));
    const int steps = listingWaitSteps(m_router.pacer.sleeps());
    const int boundSteps = kAdslListingBoundMs / kStepMs;
    if (waitsItsBound)
        QCOMPARE(steps, boundSteps);
    else
        QVERIFY2(steps >= 0 && steps < boundSteps, qPrintable(QString::number(steps)));
}

void TestDiagnostics::silentRouterEndsBothWaitsAtTheirBounds() {
    m_router.silenceRouter();
    // Nothing can come from a silenced router: a long run of steps needs not be slept through.
    m_router.pacer.spendRepeatsUpTo(20);
    TTestResults result;
    TestAdslLine(m_router.session, result);
    QVERIFY(!result.lineSynchronised);
    QVERIFY(result.localSnrMargin.isEmpty() && result.remoteLineAttenuation.isEmpty());
    QTRY_COMPARE(m_router.transcript(), QStringList(5, kStatus) << kShow);
    const int waitedMs = m_router.pacer.countOf(kStepMs) * kStepMs;
    QCOMPARE(waitedMs, 5 * kAdslStatusReplyBoundMs + kAdslListingBoundMs);
    QVERIFY(QFile::exists(adslListingPath()));
    QVERIFY(fileLines(adslListingPath()).isEmpty());
}

void TestDiagnostics::unwritableHomeDoesNotChangeTheOutcome() {
    // A home folder that is a plain file: nothing can be written under it.
    const QString file = m_home.filePath(QStringLiteral("not-a-folder"));
    QFile blocker(file);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("HOME", QFile::encodeName(file));
    TTestResults result;
    TestAdslLine(m_router.session, result);
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QVERIFY(result.lineSynchronised);
    QCOMPARE(result.localSnrMargin, QStringLiteral("12.5 dB"));
    QVERIFY(m_router.session.RouterOutput().size() >= kAdslListingLines);
}

void TestDiagnostics::lineTestWithoutSession() {
    OfflineFixture offline;
    TTestResults result;
    result.lineSynchronised = true;
    TestAdslLine(offline.session, result);
    QVERIFY(!result.lineSynchronised);
    QVERIFY(offline.pacer.sleeps().isEmpty());
    QVERIFY(!QFile::exists(adslListingPath()));
}

void TestDiagnostics::pppLinkOpen_data() {
    QTest::addColumn<bool>("linkDown");
    QTest::newRow("open for IP") << false;
    QTest::newRow("down") << true;
}

void TestDiagnostics::pppLinkOpen() {
    QFETCH(bool, linkDown);
    SimFaults faults;
    faults.pppDown = linkDown;
    m_router.sim.setFaults(faults);
    TTestResults result;
    TestPppLink(m_router.session, result);
    QCOMPARE(result.pppOpen, !linkDown);
    QVERIFY(!result.lineSynchronised);
    QVERIFY(m_router.session.RouterOutput().lines().isEmpty());
    // All 11 cycles run whatever the outcome: the command goes out 12 times.
    QTRY_COMPARE(m_router.transcript(), QStringList(12, kShowWanlink));
    QCOMPARE(m_router.pacer.sleeps(), QList<int>(11, 1000));
}

void TestDiagnostics::pppLinkComingUpDuringTheCheckPasses() {
    SimFaults faults;
    faults.pppDown = true;
    m_router.sim.setFaults(faults);
    // Some cycles in (each takes about 10 ms here), the operator's end comes up.
    QTimer::singleShot(40, [this] { m_router.sim.setFaults({}); });
    TTestResults result;
    TestPppLink(m_router.session, result);
    QVERIFY(result.pppOpen);
}

void TestDiagnostics::pppWithoutSession() {
    OfflineFixture offline;
    TTestResults result;
    TestPppLink(offline.session, result);
    QVERIFY(!result.pppOpen);
    QVERIFY(offline.pacer.sleeps().isEmpty());
}

void TestDiagnostics::routerPingAnswered_data() {
    QTest::addColumn<int>("pingCount");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one answer") << 1 << "Sent = 1, Received = 1, Lost = 0";
    // The marker is a plain substring: a further digit after it still holds it.
    QTest::newRow("ten answers") << 10 << "Sent = 10, Received = 10, Lost = 0";
    QTest::newRow("twelve answers") << 12 << "Sent = 12, Received = 12, Lost = 0";
}

void TestDiagnostics::routerPingAnswered() {
    QFETCH(int, pingCount);
    QFETCH(QString, summary);
    m_router.sim.setFaults(SimFaults{.pingCount = pingCount});
    TTestResults result;
    PingFromRouter(m_router.session, QStringLiteral("8.8.8.8"), result);
    QVERIFY(result.routerPingOk);
    QVERIFY(!result.pcPingOk);
    const int cycles = m_router.pacer.countOf(300);
    QVERIFY(cycles >= 1 && cycles <= 11);
    QTRY_COMPARE(m_router.transcript(), pingCommands(QStringLiteral("8.8.8.8"), cycles));
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{2000} << QList<int>(cycles, 300));
    // The replies stay for the caller.
    QVERIFY(m_router.session.RouterOutput().indexOfLineContaining(summary) >= 0);
}

void TestDiagnostics::routerPingNeverAnswered_data() {
    QTest::addColumn<QJsonObject>("faults");
    QTest::newRow("no answer") << QJsonObject{{"pingsFail", true}};
    // Two answers hold no "Received = 1".
    QTest::newRow("two answers") << QJsonObject{{"pingCount", 2}};
}

void TestDiagnostics::routerPingNeverAnswered() {
    QFETCH(QJsonObject, faults);
    m_router.sim.setFaults(faultsFromJson(faults));
    TTestResults result;
    PingFromRouter(m_router.session, QStringLiteral("www.example.com"), result);
    QVERIFY(!result.routerPingOk);
    QVERIFY(m_router.session.RouterOutput().lines().isEmpty());
    QTRY_COMPARE(m_router.transcript(), pingCommands(QStringLiteral("www.example.com"), 11));
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{2000} << QList<int>(11, 300));
}

// Every "ip ping" answers with thousands of lines and never with "Received = 1": what is kept
// stays bounded, and each pass reads only what came since the last one.
void TestDiagnostics::routerPingFloodIsBoundedAndReadOnce() {
    m_router.sim.setFaults(SimFaults{.pingsFail = true, .longListing = 5000});
    RecordingPacer& pacer = m_router.pacer;
    const int processedBefore = pacer.processCount();
    qsizetype mostKept = 0;
    bool dropped = false;
    pacer.setBeforeProcessing([&] {
        const RouterOutputBuffer& output = m_router.session.RouterOutput();
        mostKept = qMax(mostKept, output.size());
        dropped = dropped || output.dropped();
    });
    TTestResults result;
    PingFromRouter(m_router.session, QStringLiteral("8.8.8.8"), result);
    pacer.setBeforeProcessing({});
    QVERIFY(dropped);
    QVERIFY(mostKept <= RouterOutputBuffer::kMaxLines);
    QVERIFY(!result.routerPingOk);
    QVERIFY(m_router.session.RouterOutput().lines().isEmpty());
    // One pass of messages per line read, plus one per cycle.
    const int processed = pacer.processCount() - processedBefore;
    QVERIFY2(processed <= RouterOutputBuffer::kMaxLines + 11,
             qPrintable(QString::number(processed)));
    QCOMPARE(pacer.sleeps(), QList<int>{2000} << QList<int>(11, 300));
}

void TestDiagnostics::routerPingWithoutSessionWaitsTwoSeconds() {
    OfflineFixture offline;
    TTestResults result;
    result.routerPingOk = true;
    PingFromRouter(offline.session, QStringLiteral("8.8.8.8"), result);
    QVERIFY(!result.routerPingOk);
    QCOMPARE(offline.pacer.sleeps(), QList<int>{2000});
}

void TestDiagnostics::routerPingRefusesControlCharacters() {
    TTestResults result;
    PingFromRouter(m_router.session, QStringLiteral("8.8.8.8\r\nsystem restart"), result);
    QVERIFY(!result.routerPingOk);
    QVERIFY(m_router.untouched());
}

QTEST_GUILESS_MAIN(TestDiagnostics)
#include "test_diagnostics.moc"
