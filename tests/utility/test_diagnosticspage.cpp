/*
 * Drives the diagnostics page as a user would, through the menu, the buttons and window
 * activation, and checks both what the page shows and what the simulated router received. A test
 * that needs ini settings creates the fixture itself and changes the kit before calling start(),
 * which reuses that fixture; the others let start() create it. Messages are read from the scripted
 * presenter, and the number of runs is derived from the router's transcript.
 */
#include "messages/helpcontext.h"
#include "platform/appmessages.h"
#include "tests/support/screenshot.h"
#include "tests/utility/panelfixture.h"
#include "utility/diagnosticspage.h"
#include "utility/tfrmmain.h"
#include "widgets/diagnostictestlist.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// The diagnostics page against the simulator: the run, its pictures and labels, the automatic
// runs of /UTILD and the help-desk example.
class TestDiagnosticsPage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void healthyRouterPassesEveryLine_data();
    void healthyRouterPassesEveryLine();
    void pppLinkDownStopsAtLineFour();
    void routerMarkupShowsAsText();
    void activationStartsOneRunAtATime();
    void helpDeskShowsTheExampleAndExplains();

private:
    TfrmMain* start(const QJsonObject& state = {});
    int runsSent() const;

    std::unique_ptr<PanelFixture> m_panel;
};

namespace {

// lineState() is compared as a plain number; these name the values the tests expect from it.
constexpr int kPassed = 0;
constexpr int kFailed = 1;
constexpr int kNotTested = 2;

QJsonObject registeredPhoneLines() {
    const auto endpoint = [](const QString& number) {
        return QJsonObject{{QStringLiteral("loginName"), number},
                           {QStringLiteral("registrar"), QStringLiteral("sip.quokka.net")}};
    };
    return simPatch(
        QStringLiteral("voip/endpoints"),
        QJsonArray{endpoint(QStringLiteral("0291110001")), endpoint(QStringLiteral("0291110002"))});
}

} // namespace

// Qt Test calls this after each test function and each data row, also after a failure, so the next
// one does not inherit a window, a simulator or a changed setup.ini.
void TestDiagnosticsPage::cleanup() {
    m_panel.reset();
}

TfrmMain* TestDiagnosticsPage::start(const QJsonObject& state) {
    // An existing fixture is kept, because the test may already have written ini settings into its
    // kit.
    if (!m_panel)
        m_panel = std::make_unique<PanelFixture>();
    if (!m_panel->startRouter(state))
        return nullptr;
    return m_panel->startPanel();
}

// Each run reads the wireless settings once.
int TestDiagnosticsPage::runsSent() const {
    // count() compares whole entries, so only this exact command adds to the number.
    return static_cast<int>(
        m_panel->commandsSinceLogon().count(QStringLiteral("port wireless show")));
}

void TestDiagnosticsPage::healthyRouterPassesEveryLine_data() {
    QTest::addColumn<QString>("voipEnabled");
    QTest::addColumn<int>("lines");
    QTest::newRow("phone lines in the kit") << "True" << 7;
    QTest::newRow("no phone lines") << "False" << 6;
}

void TestDiagnosticsPage::healthyRouterPassesEveryLine() {
    QFETCH(QString, voipEnabled);
    QFETCH(int, lines);
    m_panel = std::make_unique<PanelFixture>();
    // Must be written before start(): the row with "True" expects the page to come up with the
    // seventh line, the row with "False" without it.
    m_panel->setIni(QStringLiteral("VOIP_SETUP_PAGE"), QStringLiteral("Enabled"), voipEnabled);
    TfrmMain* form = start(registeredPhoneLines());
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labDiagnostics);
    DiagnosticsPage* page = form->diagnosticsPage;
    QCOMPARE(page->runTestList->lineCount(), lines);
    QCOMPARE(page->runTestList->lineText(1), lines == 7
                                                 ? QStringLiteral("Test Wireless activated ")
                                                 : QStringLiteral("Test Wireless activated"));
    QCOMPARE(page->labTest[6]->isVisible(), lines == 7);
    QVERIFY(!page->btnPassedResults->isVisible());
    QVERIFY(!page->sb1->isVisible());
    // The run goes on inside the click, which returns when the run is over. That is why the
    // results can be checked straight away.
    QTest::mouseClick(page->btnRunDiagnostics, Qt::LeftButton);
    for (int i = 0; i < lines; ++i)
        QCOMPARE(page->runTestList->lineState(i), kPassed);
    QCOMPARE(page->labTest[0]->text(), QStringLiteral("Passed Test"));
    // The fixture points both test hosts at loopback, hence this address in the result.
    QCOMPARE(page->labTest[4]->text(), QStringLiteral("127.0.0.1 pinged successfully"));
    if (lines == 7)
        QCOMPARE(page->labTest[6]->text(),
                 QStringLiteral("VoIP Number Port 1 : 0291110001 VoIP Status Port 1 : "
                                "registered\nVoIP Number Port 2 : 0291110002 VoIP Status Port 2 "
                                ": registered"));
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
    // Both buttons must be usable again after the run, or the user could neither repeat it nor
    // leave the page.
    QVERIFY(page->btnRunDiagnostics->isEnabled());
    QVERIFY(form->btnClose->isEnabled());
    QVERIFY(m_panel->routewise->RouterLogonResult().pcPingOk);
    // Two-line results (lines 3, 4 and 7) end clear of the next title and inside the page.
    for (const int line : {2, 3, 6}) {
        const QLabel* label = page->labTest[static_cast<std::size_t>(line)];
        if (!label->isVisible())
            continue;
        // The height two lines of text take up: one full line step plus the height of the second
        // line. With a line spacing of 16 and a height of 15 that is 31 pixels.
        const int needed = label->fontMetrics().lineSpacing() + label->fontMetrics().height();
        // The top of the row below. With the list at y 100 and rows of 50, index 2 gives 100 + 3 *
        // 50 = 250, and the label has to end above that.
        const int nextTitle = page->runTestList->y() + (line + 1) * page->runTestList->rowHeight();
        QVERIFY2(label->y() + needed <= label->y() + label->height(), qPrintable(label->text()));
        QVERIFY(label->y() + label->height() < nextTitle);
        QVERIFY(label->y() + label->height() <= page->height());
    }
    // The number of lines is part of the name, so the two data rows do not overwrite each other's
    // picture.
    saveScreenshot(form, QStringLiteral("utility_diagnostics_passed_%1_lines").arg(lines));
}

// A network name is the router's to choose: markup in it must show as typed, not load a
// picture from the PC.
void TestDiagnosticsPage::routerMarkupShowsAsText() {
    const QString essid = QStringLiteral("<b>cabin</b><img src=/tmp/hk26-picture.png>");
    TfrmMain* form = start(simPatch(QStringLiteral("wireless/essid"), essid));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labDiagnostics);
    DiagnosticsPage* page = form->diagnosticsPage;
    QTest::mouseClick(page->btnRunDiagnostics, Qt::LeftButton);
    const QLabel* label = page->labTest[1];
    // The name has to arrive in the label unchanged, tags included: neither stripped nor escaped.
    QVERIFY2(label->text().endsWith(QStringLiteral("ESSID : ") + essid), qPrintable(label->text()));
    // A QLabel left on its default format guesses whether its text is rich text and would render
    // the tags. Checking all labels covers the other lines as well, not only the one with the
    // network name.
    for (const QLabel* each : page->labTest)
        QCOMPARE(each->textFormat(), Qt::PlainText);
}

void TestDiagnosticsPage::pppLinkDownStopsAtLineFour() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    SimFaults faults;
    faults.pppDown = true;
    // Set after the logon and before the run, so the panel comes up on a healthy router and only
    // the diagnostics meet the fault.
    m_panel->sim.setFaults(faults);
    form->menuitemClic(form->labDiagnostics);
    DiagnosticsPage* page = form->diagnosticsPage;
    page->btnRunDiagnosticsClick();
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::PanelPppLinkNotUp});
    const QList<int> states = {kPassed, kPassed, kPassed, kFailed, kNotTested, kNotTested};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(page->runTestList->lineState(i), states.at(i));
    QCOMPARE(page->labTest[3]->text(), QStringLiteral("Faild Test"));
    QCOMPARE(page->labTest[4]->text(), QStringLiteral("not tested"));
    // The result of a line that passed before the stop stays on the page.
    QVERIFY(page->labTest[2]->text().startsWith(QStringLiteral("SNR Margin Up : ")));
    QVERIFY(!m_panel->commandsSinceLogon().contains(QStringLiteral("ip ping 127.0.0.1")));
    QVERIFY(page->btnRunDiagnostics->isEnabled());
    QVERIFY(form->btnClose->isEnabled());
    // No override cursor may be left behind when the run ends early, or the whole program would
    // keep showing it.
    QVERIFY(!QGuiApplication::overrideCursor());
    saveScreenshot(form, QStringLiteral("utility_diagnostics_ppp_down"));
}

// Activations that a run's own windows cause start nothing; coming back from elsewhere after
// the run starts the next one.
void TestDiagnosticsPage::activationStartsOneRunAtATime() {
    TfrmMain* form = start(registeredPhoneLines());
    QVERIFY(form != nullptr);
    // The panel was started in its ordinary mode, so the automatic mode is switched on here by
    // hand.
    m_panel->routewise->context().AutoDiagnoseMode = true;
    // The event is sent directly to the form, so the test does not depend on a window manager
    // giving it the focus.
    const auto activate = [form] {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(form, &activation);
    };
    int activationsDuringRun = 0;
    QTimer during;
    // The timer gets its turn while the run processes events, which is how an activation lands in
    // the middle of a run. Ticks outside a run are ignored, so they can neither start one nor be
    // counted.
    connect(&during, &QTimer::timeout, form, [&] {
        if (!form->diagnosticsPage->isRunning())
            return;
        ++activationsDuringRun;
        activate();
    });
    during.start(5);
    activate();
    // The run starts from the event loop and goes on inside its own passes.
    QTRY_COMPARE(runsSent(), 1);
    // The activation alone has opened the diagnostics page; no menu item was clicked.
    QCOMPARE(form->noteBookUtil->currentIndex(), 5);
    QTRY_VERIFY_WITH_TIMEOUT(!form->diagnosticsPage->isRunning(), 20000);
    during.stop();
    // Without this check the test would also pass if the timer had never fired during the run, and
    // would prove nothing.
    QVERIFY(activationsDuringRun > 0);
    QCOMPARE(runsSent(), 1);
    // Zero means that no line stopped the run.
    QCOMPARE(form->diagnosticsPage->lastOutcome().stoppedAtLine, 0);
    // The window has not been left since the last activation, so this one must not count as coming
    // back. The short wait gives a wrongly queued run time to reach the router.
    activate();
    QTest::qWait(20);
    QCOMPARE(runsSent(), 1);
    // Leaving the window is what makes the next activation start a run again.
    QEvent away(QEvent::WindowDeactivate);
    QApplication::sendEvent(form, &away);
    activate();
    QTRY_COMPARE(runsSent(), 2);
    QTRY_VERIFY_WITH_TIMEOUT(!form->diagnosticsPage->isRunning(), 20000);
    // Back on the menu, the automatic runs are over.
    form->btnCloseClick();
    // The same pair of events started the second run above; after the page is closed it must have
    // no effect.
    QApplication::sendEvent(form, &away);
    activate();
    QTest::qWait(20);
    QCOMPARE(runsSent(), 2);
}

void TestDiagnosticsPage::helpDeskShowsTheExampleAndExplains() {
    m_panel = std::make_unique<PanelFixture>();
    // Help-desk mode is read from the kit, so it has to be set before the panel starts.
    m_panel->setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labDiagnostics);
    DiagnosticsPage* page = form->diagnosticsPage;
    QVERIFY(page->btnPassedResults->isVisible());
    for (QToolButton* button : {page->sb1, page->sb3, page->sb4, page->sb5, page->sb6})
        QVERIFY(button->isVisible());
    QVERIFY(page->hoverArea[6]->isVisible());
    // The help numbers go with the lines, 52 for the first and 58 for the seventh; the two ends
    // are checked.
    QCOMPARE(helpContext(page->hoverArea[0]), 52);
    QCOMPARE(helpContext(page->hoverArea[6]), 58);
    QTest::mouseClick(page->btnPassedResults, Qt::LeftButton);
    // The example fills in all seven lines without a test having run; the empty transcript at the
    // end confirms that the router was not asked.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(page->runTestList->lineState(i), kPassed);
    QCOMPARE(page->labTest[1]->text(),
             QStringLiteral("Wireless Status : Enabled   ESSID : wlan-ap"));
    QCOMPARE(page->labTest[4]->text(), QStringLiteral("127.0.0.1 pinged successfully"));
    saveScreenshot(form, QStringLiteral("utility_diagnostics_helpdesk_example"));
    // Pressed in the order of the lines, so the list of messages below also checks that each
    // button explains its own failure.
    for (QToolButton* button : {page->sb1, page->sb3, page->sb4, page->sb5, page->sb6})
        QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(),
             (QList<int>{AppMessage::RouterNotReachable, AppMessage::LineNotSynchronised,
                         AppMessage::PppLinkNotUp, AppMessage::PanelInternetNotReachableFromRouter,
                         AppMessage::InternetNotReachableFromPc}));
    // A run in help-desk mode only resets the lines.
    QTest::mouseClick(page->btnRunDiagnostics, Qt::LeftButton);
    QCOMPARE(page->runTestList->lineState(0), kNotTested);
    QCOMPARE(page->labTest[0]->text(), QStringLiteral("not tested"));
    // Covers the whole test: the example, the explanations and the run button all worked without
    // sending the router a command.
    QVERIFY(m_panel->commandsSinceLogon().isEmpty());
}

QTEST_MAIN(TestDiagnosticsPage)
#include "test_diagnosticspage.moc"
