/*
 * Runs the diagnosis and the ISP test against the simulated router and checks three traces of each
 * run: the row changes reported, the lines the router received and the waits the pacer counted.
 * One started fixture serves all tests, and init() resets it before each. The two runs share the
 * context, the session and RouterLogonResult, and through these the ISP test can carry on from a
 * finished diagnosis. Tests that need other settings call reset() again before they run anything.
 */
#include "messages/appmessagereader.h"
#include "platform/appmessages.h"
#include "router/routersession.h"
#include "tests/support/closedport.h"
#include "tests/support/testpaths.h"
#include "tests/wizard/routerlines.h"
#include "tests/wizard/routerstepsfixture.h"
#include "wizard/diagnosisrun.h"
#include "wizard/isptestrun.h"

#include <QTest>

namespace {

using Row = std::pair<int, TestRowState>;

// The two sections ping different addresses, so CurrentPingAddress and the transcript show which
// page's settings a run used.
const QString kAllTests = QStringLiteral("[DIAGNOSTICS_TEST_PAGE]\n"
                                         "EtherNetLanTest=True\n"
                                         "ADSLSyncronizationTest=True\n"
                                         "PPPConnectionTest=True\n"
                                         "InternetConnectionTest=True\n"
                                         "InternetConnectionTestPingAaddres=127.0.0.1\n"
                                         "[TEST_ISP_SETTINGS_PAGE]\n"
                                         "PPPConnectionTest=True\n"
                                         "InternetConnectionTest=True\n"
                                         "InternetConnectionTestPingAaddres=8.8.8.8\n");

// What a new session sends first. The second line has to match the password that reset() writes
// into setup.ini.
const QStringList kLogon = {QStringLiteral("admin"), QStringLiteral("kelpy"),
                            QStringLiteral("system info")};
const QStringList kAdslLine = {QStringLiteral("port a1 status"), QStringLiteral("port a1 show")};
// Twelve queries go with the eleven one-second waits that the ISP test counts.
const QStringList kPppLink(12, QStringLiteral("pppoe show transport wanlink"));

// A row that is checked reports exactly two changes, first that it is being tested and then its
// end.
QList<Row> rowsGoing(int row, TestRowState end) {
    return {{row, TestRowState::Testing}, {row, end}};
}

QList<Row> allNotTested(int rows) {
    QList<Row> changes;
    for (int row = 0; row < rows; ++row)
        changes.append({row, TestRowState::NotTested});
    return changes;
}

} // namespace

// The diagnostics page's four checks and the ISP test page's two, against the simulator.
class TestDiagnosisSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void healthyRouterPassesEveryRow();
    void failingCheckStopsTheRun_data();
    void failingCheckStopsTheRun();
    void refusedPasswordEndsTheInstallation();
    void unreachableRouterFailsTheFirstRow();
    void internetTestPingsTheNcpAddress();
    void unansweredNcpAddressIsNamedInMessage11();
    void disabledChecksKeepTheirLastFlags_data();
    void disabledChecksKeepTheirLastFlags();
    void ispTestUsesTheDiagnosisConnection();
    void ispTestFailures_data();
    void ispTestFailures();
    void ispTestWithOnlyTheInternetRow();

private:
    DiagnosisOutcome diagnose();
    IspTestOutcome testIsp();

    RouterStepsFixture m_steps;
    // Changes pile up here in the order reported, across runs too, so a test that looks at a
    // second run alone has to clear the list first.
    QList<Row> m_rows;
};

void TestDiagnosisSteps::initTestCase() {
    QVERIFY2(m_steps.start(), qPrintable(m_steps.router.sim.errorString()));
}

// Test Lib calls this before every test function and every data row, so no row inherits flags,
// transcript lines or row changes from the one before.
void TestDiagnosisSteps::init() {
    QVERIFY(m_steps.reset(kAllTests));
    m_rows.clear();
}

// Makes a new run object each time; what lasts from one run to the next is in the context, the
// session and RouterLogonResult. The callback is set before run() so that the first "not tested"
// changes are recorded as well.
DiagnosisOutcome TestDiagnosisSteps::diagnose() {
    DiagnosisRun run(m_steps.context, m_steps.router.session, m_steps.RouterLogonResult);
    run.setRowChanged([this](int row, TestRowState state) { m_rows.append({row, state}); });
    return run.run(readDiagnosisSettings(m_steps.context.setupIni));
}

IspTestOutcome TestDiagnosisSteps::testIsp() {
    IspTestRun run(m_steps.context, m_steps.router.session, m_steps.RouterLogonResult);
    run.setRowChanged([this](int row, TestRowState state) { m_rows.append({row, state}); });
    return run.run(readIspTestSettings(m_steps.context.setupIni));
}

void TestDiagnosisSteps::healthyRouterPassesEveryRow() {
    const DiagnosisOutcome outcome = diagnose();
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.failedTest, DiagnosisTest::None);
    QCOMPARE(outcome.message, 0);
    QCOMPARE(m_rows, allNotTested(4) + rowsGoing(0, TestRowState::Passed) +
                         rowsGoing(1, TestRowState::Passed) + rowsGoing(2, TestRowState::Passed) +
                         rowsGoing(3, TestRowState::Passed));
    const TTestResults& result = m_steps.RouterLogonResult;
    QVERIFY(result.logonOk && result.lineSynchronised && result.pppOpen && result.routerPingOk);
    QCOMPARE(result.macAddress, QStringLiteral("00:1A:2B:3C:4D:5E"));
    QCOMPARE(m_steps.context.CurrentPingAddress, QStringLiteral("127.0.0.1"));
    // The number of passes depends on when the answer arrives, so it is taken from the 300 ms
    // waits, one for each pass. Three passes, for example, make routerPingLines() expect 1 + 3 * 3
    // = 10 lines.
    const int cycles = m_steps.router.pacer.countOf(300);
    QVERIFY(cycles >= 1 && cycles <= 11);
    // The simulator may still be taking in the last lines when the run returns, so the comparison
    // is retried for a while.
    QTRY_COMPARE(m_steps.router.transcript(),
                 kLogon + kAdslLine + kPppLink +
                     routerPingLines(QStringLiteral("127.0.0.1"), cycles));
    // The PPP check runs all its eleven seconds; the ping waits two before it starts.
    QCOMPARE(m_steps.router.pacer.countOf(2000), 1);
    // Only a lower bound here, as the whole diagnosis is counted; the ISP test, with fewer steps,
    // expects exactly eleven.
    QVERIFY(m_steps.router.pacer.countOf(1000) >= 11);
    // Router output left unread could be mistaken for the answer to a later command.
    QVERIFY(m_steps.router.session.RouterOutput().lines().isEmpty());
    QVERIFY(m_steps.presenter.shownNumbers().isEmpty());
}

void TestDiagnosisSteps::failingCheckStopsTheRun_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("failedRow");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("commands");
    // Three logon lines, five status queries and one listing: 9 commands.
    const int logonAndLine = static_cast<int>(kLogon.size() + 6);
    // The ADSL check asks five times before it gives up, then reads the listing.
    QTest::newRow("ADSL down") << "adslDown" << 1 << AppMessage::LineNotSynchronised
                               << logonAndLine;
    // The line check passes at its first query here, so the count is 3 + 2 + 12 = 17.
    QTest::newRow("PPP link down") << "pppDown" << 2 << AppMessage::PppLinkNotUp
                                   << static_cast<int>(kLogon.size() + 2 + kPppLink.size());
}

// The failed row shows the failure; the rows after it stay "not tested" and their checks
// send nothing.
void TestDiagnosisSteps::failingCheckStopsTheRun() {
    QFETCH(QString, fault);
    QFETCH(int, failedRow);
    QFETCH(int, message);
    QFETCH(int, commands);
    SimFaults faults;
    faults.adslDown = fault == QStringLiteral("adslDown");
    faults.pppDown = fault == QStringLiteral("pppDown");
    m_steps.router.sim.setFaults(faults);
    const DiagnosisOutcome outcome = diagnose();
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.message, message);
    // The enum values run one ahead of the rows: with the ADSL line down, row 1 fails and the
    // value must be 2.
    QCOMPARE(static_cast<int>(outcome.failedTest), failedRow + 1);
    // Later rows add nothing after the opening changes. With the PPP link down the list holds 4 +
    // 2 * 2 + 2 = 10 entries.
    QList<Row> expected = allNotTested(4);
    for (int row = 0; row < failedRow; ++row)
        expected += rowsGoing(row, TestRowState::Passed);
    expected += rowsGoing(failedRow, TestRowState::Failed);
    QCOMPARE(m_rows, expected);
    QTRY_COMPARE(m_steps.router.transcript().size(), commands);
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("ip ping")).isEmpty());
}

void TestDiagnosisSteps::refusedPasswordEndsTheInstallation() {
    m_steps.router.sim.setFaults(SimFaults{.refusePassword = true});
    const DiagnosisOutcome outcome = diagnose();
    QVERIFY(outcome.logonRefused);
    QCOMPARE(outcome.message, AppMessage::WizardPasswordRefused);
    QCOMPARE(outcome.failedTest, DiagnosisTest::Logon);
    // The installation ends here: the row is left as it was while testing.
    QCOMPARE(m_rows, allNotTested(4) << Row(0, TestRowState::Testing));
    // The line check comes right after the logon, so the absence of its commands shows that the
    // run stopped there.
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("port a1")).isEmpty());
}

// Resets a second time with an address where nothing listens, while the simulator keeps running.
// Unlike a refused password, a failed connection does mark the row as failed and leaves
// logonRefused unset.
void TestDiagnosisSteps::unreachableRouterFailsTheFirstRow() {
    QVERIFY(m_steps.reset(kAllTests, {}, QStringLiteral("127.0.0.1:%1").arg(closedPort())));
    const DiagnosisOutcome outcome = diagnose();
    QVERIFY(!outcome.logonRefused);
    QCOMPARE(outcome.message, AppMessage::NoRouterLogon);
    QCOMPARE(m_rows, allNotTested(4) + rowsGoing(0, TestRowState::Failed));
}

void TestDiagnosisSteps::internetTestPingsTheNcpAddress() {
    QString ini = kAllTests;
    // replace() changes every occurrence, so both the diagnosis and the ISP test section get the
    // extra key.
    ini.replace(QStringLiteral("InternetConnectionTest=True\n"),
                QStringLiteral("InternetConnectionTest=True\n"
                               "InternetConnectionTestUseNCPServerIP=True\n"));
    // Gives the simulated link a remote address that differs from both addresses in the settings,
    // so a ping to it can only come from reading the link.
    QVERIFY(m_steps.reset(ini, statePatch(QStringLiteral("pppoe/wanlink/remoteAddress"),
                                          QStringLiteral("81.130.24.9"))));
    const DiagnosisOutcome outcome = diagnose();
    QVERIFY(outcome.passed);
    QCOMPARE(m_steps.context.CurrentPingAddress, QStringLiteral("81.130.24.9"));
    const QStringList sent = m_steps.router.transcript();
    const qsizetype ping = sent.indexOf(QStringLiteral("ip ping 81.130.24.9"));
    // Greater than zero, not just found: indexOf() gives -1 for a missing line, and the line
    // before the ping is read next.
    QVERIFY(ping > 0);
    // The address is read just before the ping.
    QCOMPARE(sent.at(ping - 1), QStringLiteral("pppoe show transport wanlink"));
}

// The operator's end of the link is down for pings: the failure message names that address.
void TestDiagnosisSteps::unansweredNcpAddressIsNamedInMessage11() {
    QString ini = kAllTests;
    ini.replace(QStringLiteral("InternetConnectionTest=True\n"),
                QStringLiteral("InternetConnectionTest=True\n"
                               "InternetConnectionTestUseNCPServerIP=True\n"));
    QVERIFY(m_steps.reset(ini, statePatch(QStringLiteral("pppoe/wanlink/remoteAddress"),
                                          QStringLiteral("81.130.24.9"))));
    m_steps.router.sim.setFaults(SimFaults{.pingsFail = true});
    const DiagnosisOutcome outcome = diagnose();
    QCOMPARE(outcome.failedTest, DiagnosisTest::Internet);
    QCOMPARE(outcome.message, AppMessage::InternetNotReachableFromRouter);
    // The message is read after the run because its text is filled from the context, where the run
    // has left the address it pinged; reset() had cleared it.
    TUserMessages message;
    QCOMPARE(ReadAppMessage(AppMessage::InternetNotReachableFromRouter,
                            sourcePath(QStringLiteral("kit/demo/temop.xml")), m_steps.context,
                            message),
             AppMessageRead::Read);
    QVERIFY2(message.body.contains(QStringLiteral("81.130.24.9 did not answer")),
             qPrintable(message.body));
}

void TestDiagnosisSteps::disabledChecksKeepTheirLastFlags_data() {
    QTest::addColumn<bool>("earlierRunPassed");
    QTest::addColumn<bool>("passed");
    QTest::newRow("after a passed run") << true << true;
    QTest::newRow("never ran") << false << false;
}

// With only the Internet check enabled, the other flags come from the last run.
void TestDiagnosisSteps::disabledChecksKeepTheirLastFlags() {
    QFETCH(bool, earlierRunPassed);
    QFETCH(bool, passed);
    // Replaces the settings that init() loaded; a check whose key is absent here is not enabled.
    QVERIFY(m_steps.reset(QStringLiteral("[DIAGNOSTICS_TEST_PAGE]\n"
                                         "InternetConnectionTest=True\n"
                                         "InternetConnectionTestPingAaddres=127.0.0.1\n")));
    TTestResults& last = m_steps.RouterLogonResult;
    // Set after reset(), which clears the results. The three flags stand in for what an earlier
    // run would have left.
    last.logonOk = last.lineSynchronised = last.pppOpen = earlierRunPassed;
    m_rows.clear();
    const DiagnosisOutcome outcome = diagnose();
    // The ping succeeds in both rows, so the outcome hangs on the old flags alone. Without them
    // the run does not pass, yet it has no message to show, as no check of its own failed.
    QCOMPARE(outcome.passed, passed);
    QCOMPARE(outcome.message, 0);
    // Rows are numbered over the enabled checks, so the Internet check, fourth in a full run, is
    // row 0 here.
    QCOMPARE(m_rows, allNotTested(1) + rowsGoing(0, TestRowState::Passed));
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("admin")).isEmpty());
}

void TestDiagnosisSteps::ispTestUsesTheDiagnosisConnection() {
    // Leaves behind an open session and the result flags that the ISP test builds on.
    QVERIFY(diagnose().passed);
    const int sessions = m_steps.router.sim.sessionCount();
    // The transcript, the waits and the row changes are all cleared, so what follows counts the
    // ISP test alone.
    m_steps.router.sim.clearTranscript();
    m_steps.router.pacer.clear();
    m_rows.clear();
    const IspTestOutcome outcome = testIsp();
    QVERIFY(outcome.passed);
    QCOMPARE(outcome.message, 0);
    // Unlike the diagnosis, this run reports no opening "not tested" changes.
    QCOMPARE(m_rows, rowsGoing(0, TestRowState::Passed) + rowsGoing(1, TestRowState::Passed));
    QCOMPARE(m_steps.context.CurrentPingAddress, QStringLiteral("8.8.8.8"));
    const int cycles = m_steps.router.pacer.countOf(300);
    QTRY_COMPARE(m_steps.router.transcript(),
                 kPppLink + routerPingLines(QStringLiteral("8.8.8.8"), cycles));
    // An unchanged count shows that no second connection was made; the transcript above likewise
    // has no logon lines.
    QCOMPARE(m_steps.router.sim.sessionCount(), sessions);
    QCOMPARE(m_steps.router.pacer.countOf(1000), 11);
}

void TestDiagnosisSteps::ispTestFailures_data() {
    QTest::addColumn<bool>("pppDown");
    QTest::addColumn<int>("failedRow");
    QTest::addColumn<int>("message");
    QTest::newRow("PPP link down") << true << 0 << AppMessage::InternetTestPppLinkNotUp;
    QTest::newRow("ping unanswered") << false << 1 << AppMessage::InternetNotReachableFromRouter;
}

void TestDiagnosisSteps::ispTestFailures() {
    QFETCH(bool, pppDown);
    QFETCH(int, failedRow);
    QFETCH(int, message);
    // One flag picks exactly one fault: the link is down, or it is up and the pings go unanswered.
    m_steps.router.sim.setFaults(SimFaults{.pppDown = pppDown, .pingsFail = !pppDown});
    const IspTestOutcome outcome = testIsp();
    QVERIFY(!outcome.passed);
    QCOMPARE(outcome.message, message);
    QList<Row> expected;
    if (failedRow == 1)
        expected = rowsGoing(0, TestRowState::Passed);
    QCOMPARE(m_rows, expected + rowsGoing(failedRow, TestRowState::Failed));
    // With the link down the run stops before the ping; in the other row the ping must have been
    // sent for it to fail.
    QCOMPARE(m_steps.router.transcript().filter(QStringLiteral("ip ping")).isEmpty(), pppDown);
}

void TestDiagnosisSteps::ispTestWithOnlyTheInternetRow() {
    QVERIFY(m_steps.reset(QStringLiteral("[TEST_ISP_SETTINGS_PAGE]\n"
                                         "InternetConnectionTest=True\n"
                                         "InternetConnectionTestPingAaddres=127.0.0.1\n")));
    // reset() has cleared the flags and the PPP check is not enabled, so the link is marked open
    // by hand, as an earlier run would leave it.
    m_steps.RouterLogonResult.pppOpen = true;
    const IspTestOutcome outcome = testIsp();
    QVERIFY(outcome.passed);
    QCOMPARE(m_rows, rowsGoing(0, TestRowState::Passed));
    // The flag is taken as it stands: the router must not be asked about the link again.
    QVERIFY(m_steps.router.transcript().filter(QStringLiteral("pppoe")).isEmpty());
}

// These tests create no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestDiagnosisSteps)
#include "test_diagnosissteps.moc"
