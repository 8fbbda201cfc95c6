/*
 * Runs the diagnostics without any window: hooks record the line changes and messages, and the
 * returned outcome is compared with the state or faults given to the simulator. One simulator and
 * one pinger serve the whole class, and init() puts the router and the recorded data back before
 * each test. Most tests go through runWith(); those that need other hooks build the run
 * themselves. Line numbers in hooks and in stoppedAtLine count from 1, while outcome.lines is
 * indexed from 0.
 */
#include "platform/appmessages.h"
#include "platform/pinger.h"
#include "router/commands/routersettingsstate.h"
#include "router/routeraddress.h"
#include "tests/commands/routerfixture.h"
#include "utility/diagnosticsrun.h"

#include <QJsonArray>
#include <QTest>

// The diagnostics run against the simulator, with the Internet checks pointed at loopback.
class TestDiagnosticsRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void healthyRouterPassesLinesOneToSix();
    void pppLinkDownStopsAtLineFourWithMessage57();
    void refusedLogonStopsAtLineOne();
    void wirelessOffFailsLineTwoAndGoesOn();
    void failingCheckStopsWithItsMessage_data();
    void failingCheckStopsWithItsMessage();
    void secondTestHostAnswers();
    void phoneLines_data();
    void phoneLines();
    void nestedRunIsRefused();

private:
    DiagnosticsOutcome runWith(const DiagnosticsSettings& settings);
    static DiagnosticsSettings loopbackSettings();

    RouterFixture m_router;
    Pinger m_pinger;
    TTestResults m_routerLogonResult;
    RouterSettingsState m_records;
    QList<int> m_messages;
    // Each entry keeps a copy of the line as it was at that change, so states that were later
    // replaced can still be checked.
    QList<std::pair<int, DiagnosticLine>> m_changes;
};

DiagnosticsSettings TestDiagnosticsRun::loopbackSettings() {
    // With both hosts on loopback, the ping from the PC gets its answer without any network.
    DiagnosticsSettings settings;
    settings.firstTestHost = QStringLiteral("127.0.0.1");
    settings.secondTestHost = QStringLiteral("127.0.0.1");
    return settings;
}

void TestDiagnosticsRun::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
    if (!m_pinger.open())
        QSKIP("this system gives no ICMP handle for the PC's ping");
}

// Called before each test function and each data row. The logon result and the records are members
// that a run fills, so what one test left there could make the next one pass by mistake.
void TestDiagnosticsRun::init() {
    QVERIFY(m_router.reset());
    m_routerLogonResult = TTestResults();
    m_records = RouterSettingsState();
    m_messages.clear();
    m_changes.clear();
}

DiagnosticsOutcome TestDiagnosticsRun::runWith(const DiagnosticsSettings& settings) {
    // A new run for every call, so no state is carried over inside the object itself.
    DiagnosticsRun run(m_router.session, m_pinger, m_router.progress, m_routerLogonResult,
                       m_records);
    DiagnosticsHooks hooks;
    hooks.lineChanged = [this](int line, const DiagnosticLine& entry) {
        m_changes.append({line, entry});
    };
    hooks.showMessage = [this, &run](int message) {
        m_messages.append(message);
        // The message has to come while the run still counts as running; otherwise something the
        // open message triggers could start a second one. A failure here leaves only the hook, not
        // the test function.
        QVERIFY(run.isRunning());
    };
    run.setHooks(hooks);
    return run.run(settings, parseRouterAddress(m_router.sim.address()), QStringLiteral("kelpy"));
}

void TestDiagnosticsRun::healthyRouterPassesLinesOneToSix() {
    m_router.sim.updateState(statePatch(
        {{QStringLiteral("wireless/essid"), QStringLiteral("quokka")},
         {QStringLiteral("pppoe/wanlink/username"), QStringLiteral("jane@quokka.net")}}));
    // run() does all its work before it returns, so the outcome and the recorded changes are
    // complete at this point.
    const DiagnosticsOutcome outcome = runWith(loopbackSettings());
    QVERIFY(outcome.passed());
    QCOMPARE(outcome.message, 0);
    QVERIFY(m_messages.isEmpty());
    for (int i = 0; i < 6; ++i)
        QCOMPARE(outcome.lines[i].state, TestRowState::Passed);
    QCOMPARE(outcome.lines[6].state, TestRowState::NotTested);
    QCOMPARE(outcome.lines[0].label, QStringLiteral("Passed Test"));
    QCOMPARE(outcome.lines[1].label, QStringLiteral("Wireless Status : Enabled   ESSID : quokka"));
    QVERIFY(outcome.lines[2].label.startsWith(QStringLiteral("SNR Margin Up : ")));
    QVERIFY(outcome.lines[2].label.contains(QStringLiteral("\r\nLine Attenuation Up : ")));
    // Asked of the simulator rather than written here, so the test does not depend on which
    // address it hands out.
    const QString wan =
        m_router.sim.stateValue(QStringLiteral("pppoe/wanlink/localAddress")).toString();
    QCOMPARE(outcome.lines[3].label,
             QStringLiteral("ISP User Name : jane@quokka.net\r\nWLAN IP Address : ") + wan);
    QCOMPARE(outcome.lines[4].label, QStringLiteral("127.0.0.1 pinged successfully"));
    QCOMPARE(outcome.lines[5].label, QStringLiteral("127.0.0.1 pinged successfully"));
    QVERIFY(m_routerLogonResult.pcPingOk);
    QCOMPARE(m_records.RouterUserInfo.userName, QStringLiteral("jane"));
    // Each line went through "Testing" before its result, line 1 first.
    QCOMPARE(m_changes.at(6).first, 1);
    QCOMPARE(m_changes.at(6).second.label, QStringLiteral("Testing"));
    QCOMPARE(m_changes.at(6).second.state, TestRowState::Testing);
    // Six changes come before the first test begins, at indexes 0 to 5, and then two for each of
    // six lines, "Testing" and the result: 6 + 12 = 18.
    QCOMPARE(m_changes.size(), 6 + 2 * 6);
}

void TestDiagnosticsRun::pppLinkDownStopsAtLineFourWithMessage57() {
    SimFaults faults;
    faults.pppDown = true;
    m_router.sim.setFaults(faults);
    const DiagnosticsOutcome outcome = runWith(loopbackSettings());
    // Counted from 1, so the line that stopped the run is lines[3] below.
    QCOMPARE(outcome.stoppedAtLine, 4);
    QCOMPARE(outcome.message, AppMessage::PanelPppLinkNotUp);
    QCOMPARE(m_messages, QList<int>{AppMessage::PanelPppLinkNotUp});
    QCOMPARE(outcome.lines[3].state, TestRowState::Failed);
    QCOMPARE(outcome.lines[3].label, QStringLiteral("Faild Test"));
    QCOMPARE(outcome.lines[4].state, TestRowState::NotTested);
    QCOMPARE(outcome.lines[4].label, QStringLiteral("not tested"));
    // The transcript is joined because contains() on a list matches whole entries only, and here a
    // ping of any host has to be ruled out.
    QVERIFY(!m_router.transcript().join(QLatin1Char('\n')).contains(QStringLiteral("ip ping")));
    // The PPP check's eleven one-second cycles.
    QVERIFY(m_router.pacer.countOf(1000) >= 11);
    // While the message showed, the line had its failed picture and still read "Testing".
    const auto failed = m_changes.at(m_changes.size() - 2);
    QCOMPARE(failed.first, 4);
    QCOMPARE(failed.second.state, TestRowState::Failed);
    QCOMPARE(failed.second.label, QStringLiteral("Testing"));
}

void TestDiagnosticsRun::refusedLogonStopsAtLineOne() {
    SimFaults faults;
    faults.refusePassword = true;
    m_router.sim.setFaults(faults);
    int fronts = 0;
    // Built here instead of through runWith(), which does not set the bringToFront hook this test
    // counts.
    DiagnosticsRun run(m_router.session, m_pinger, m_router.progress, m_routerLogonResult,
                       m_records);
    // An empty hook is allowed: the run does without the callback.
    run.setHooks({.lineChanged = {},
                  .showMessage = [this](int message) { m_messages.append(message); },
                  .bringToFront = [&fronts] { ++fronts; }});
    const DiagnosticsOutcome outcome = run.run(
        loopbackSettings(), parseRouterAddress(m_router.sim.address()), QStringLiteral("kelpy"));
    QCOMPARE(outcome.stoppedAtLine, 1);
    QCOMPARE(m_messages, QList<int>{AppMessage::RouterNotReachable});
    // A run that stops at the logon asks for its window exactly once.
    QCOMPARE(fronts, 1);
    QCOMPARE(outcome.lines[0].label, QStringLiteral("Failed Test"));
    QCOMPARE(outcome.lines[1].state, TestRowState::NotTested);
}

void TestDiagnosticsRun::wirelessOffFailsLineTwoAndGoesOn() {
    m_router.sim.updateState(statePatch(QStringLiteral("wireless/disable"), true));
    const DiagnosticsOutcome outcome = runWith(loopbackSettings());
    // Switched-off wireless is a setting and not a broken connection, so it marks the line as
    // failed without a message and without ending the run.
    QCOMPARE(outcome.lines[1].state, TestRowState::Failed);
    QCOMPARE(outcome.lines[1].label, QStringLiteral("Wireless Status : Disabled"));
    // passed() therefore says that no line stopped the run, not that every line passed.
    QVERIFY(outcome.passed());
    QCOMPARE(outcome.lines[2].state, TestRowState::Passed);
    QVERIFY(m_messages.isEmpty());
}

void TestDiagnosticsRun::failingCheckStopsWithItsMessage_data() {
    // The fault is a name that the test function turns into simulator faults or settings; the line
    // counts from 1.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("message");
    QTest::newRow("ADSL line down") << "adslDown" << 3 << AppMessage::LineNotSynchronised;
    QTest::newRow("router's pings fail")
        << "pingsFail" << 5 << AppMessage::PanelInternetNotReachableFromRouter;
    // The router reaches the host; the PC may not ping a broadcast address, and nothing leaves.
    QTest::newRow("PC's pings fail")
        << "pcPingsFail" << 6 << AppMessage::InternetNotReachableFromPc;
}

void TestDiagnosticsRun::failingCheckStopsWithItsMessage() {
    QFETCH(QString, fault);
    QFETCH(int, line);
    QFETCH(int, message);
    DiagnosticsSettings settings = loopbackSettings();
    SimFaults faults;
    // At most one of the two is set per row. For "pcPingsFail" both stay false, since the router
    // has to remain healthy and only the PC's ping may fail.
    faults.adslDown = fault == QLatin1String("adslDown");
    faults.pingsFail = fault == QLatin1String("pingsFail");
    m_router.sim.setFaults(faults);
    if (fault == QLatin1String("pcPingsFail")) {
        settings.firstTestHost = settings.secondTestHost = QStringLiteral("255.255.255.255");
        m_router.sim.updateState(
            statePatch(QStringLiteral("pingHosts"), QJsonArray{settings.firstTestHost}));
    }
    const DiagnosticsOutcome outcome = runWith(settings);
    QCOMPARE(outcome.stoppedAtLine, line);
    QCOMPARE(outcome.message, message);
    QCOMPARE(m_messages, QList<int>{message});
    for (int i = 0; i < line - 1; ++i)
        QCOMPARE(outcome.lines[i].state, TestRowState::Passed);
    QCOMPARE(outcome.lines[line - 1].state, TestRowState::Failed);
    QCOMPARE(outcome.lines[line - 1].label, QStringLiteral("Failed Test"));
    for (int i = line; i < 7; ++i)
        QCOMPARE(outcome.lines[i].state, TestRowState::NotTested);
}

void TestDiagnosticsRun::secondTestHostAnswers() {
    DiagnosticsSettings settings = loopbackSettings();
    // Known to nobody: the router cannot resolve it, nor can the PC.
    settings.firstTestHost = QStringLiteral("first-host.invalid");
    const DiagnosticsOutcome outcome = runWith(settings);
    QVERIFY(outcome.passed());
    // The label names the host that answered, not the one tried first.
    QCOMPARE(outcome.lines[4].label, QStringLiteral("127.0.0.1 pinged successfully"));
    QCOMPARE(outcome.lines[5].label, QStringLiteral("127.0.0.1 pinged successfully"));
    const QStringList sent = m_router.transcript();
    // Both commands are needed as proof: the first host was really tried, and the second only
    // stepped in.
    QVERIFY(sent.contains(QStringLiteral("ip ping first-host.invalid")));
    QVERIFY(sent.contains(QStringLiteral("ip ping 127.0.0.1")));
}

void TestDiagnosticsRun::phoneLines_data() {
    // line1 and line2 switch the ports on in the settings, registers false makes the simulator
    // refuse registration, and registrar2 is the registrar of the second endpoint.
    QTest::addColumn<bool>("line1");
    QTest::addColumn<bool>("line2");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<QString>("registrar2");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("label");
    const QString port1 =
        QStringLiteral("VoIP Number Port 1 : 0201111 VoIP Status Port 1 : registered");
    const QString port2 =
        QStringLiteral("VoIP Number Port 2 : 0202222 VoIP Status Port 2 : registered");
    const QString sip = QStringLiteral("sip.quokka.net");
    // The results of the two ports share one label, separated by a carriage return.
    QTest::newRow("both registered") << true << true << true << sip << int(TestRowState::Passed)
                                     << port1 + QLatin1Char('\r') + port2;
    // Port 2 is switched on as well, but the label ends with port 1: its failure settles the line
    // before port 2 is looked at.
    QTest::newRow("port 1 unregistered stops before port 2")
        << true << true << false << sip << int(TestRowState::Failed)
        << QStringLiteral("VoIP Status Port 1 : unregistered");
    // Port 2 without a registrar does not register; port 1's pass stands.
    QTest::newRow("port 1 registered, port 2 not")
        << true << true << true << QString() << int(TestRowState::Passed)
        << port1 + QStringLiteral("\rVoIP Status Port 2 : unregistered");
    // With port 1 switched off, port 2 alone decides the line. In the row before, the same result
    // for port 2 did not undo the pass of port 1.
    QTest::newRow("port 2 alone, unregistered")
        << false << true << false << sip << int(TestRowState::Failed)
        << QStringLiteral("VoIP Status Port 2 : unregistered");
    QTest::newRow("port 2 alone, registered")
        << false << true << true << sip << int(TestRowState::Passed) << port2;
    QTest::newRow("neither line switched on")
        << false << false << true << sip << int(TestRowState::Testing) << QStringLiteral("Testing");
}

void TestDiagnosticsRun::phoneLines() {
    QFETCH(bool, line1);
    QFETCH(bool, line2);
    QFETCH(bool, registers);
    QFETCH(QString, registrar2);
    QFETCH(int, state);
    QFETCH(QString, label);
    const auto endpoint = [](const QString& number, const QString& registrar) {
        return QJsonObject{{QStringLiteral("loginName"), number},
                           {QStringLiteral("registrar"), registrar}};
    };
    // Both endpoints exist in every row, so the rows differ only in which ports the settings
    // switch on and in how registration goes.
    m_router.sim.updateState(
        statePatch(QStringLiteral("voip/endpoints"),
                   QJsonArray{endpoint(QStringLiteral("0201111"), QStringLiteral("sip.quokka.net")),
                              endpoint(QStringLiteral("0202222"), registrar2)}));
    if (!registers) {
        SimFaults faults;
        faults.voipUnregistered = true;
        m_router.sim.setFaults(faults);
    }
    DiagnosticsSettings settings = loopbackSettings();
    settings.voipEnabled = settings.showVoipLine = true;
    settings.voipLine1 = line1;
    settings.voipLine2 = line2;
    const DiagnosticsOutcome outcome = runWith(settings);
    // The table holds the state as an int, so the outcome is converted for the comparison.
    QCOMPARE(int(outcome.lines[6].state), state);
    QCOMPARE(outcome.lines[6].label, label);
    // Holds for the failing rows too: an unregistered phone line shows in its label only and
    // brings up no message.
    QVERIFY(m_messages.isEmpty());
}

void TestDiagnosticsRun::nestedRunIsRefused() {
    // The hook below has to call run() on this same object, which runWith() keeps to itself.
    DiagnosticsRun run(m_router.session, m_pinger, m_router.progress, m_routerLogonResult,
                       m_records);
    DiagnosticsOutcome nested;
    bool tried = false;
    run.setHooks({.lineChanged =
                      [&](int line, const DiagnosticLine&) {
                          if (line == 2 && !tried) {
                              tried = true;
                              // Called from inside the hook, while the outer run() is still on the
                              // stack.
                              nested = run.run(loopbackSettings(),
                                               parseRouterAddress(m_router.sim.address()),
                                               QStringLiteral("kelpy"));
                          }
                      },
                  .showMessage = {},
                  .bringToFront = {}});
    const DiagnosticsOutcome outcome = run.run(
        loopbackSettings(), parseRouterAddress(m_router.sim.address()), QStringLiteral("kelpy"));
    QVERIFY(tried);
    // The refusal comes back in stoppedAtLine, so a caller has to look for this value before
    // reading the field as a line number.
    QCOMPARE(nested.stoppedAtLine, DiagnosticsRun::kAlreadyRunning);
    // The refused attempt must not disturb the run already under way, which goes on to its normal
    // end.
    QVERIFY(outcome.passed());
}

// No windows are involved, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(TestDiagnosticsRun)
#include "test_diagnosticsrun.moc"
