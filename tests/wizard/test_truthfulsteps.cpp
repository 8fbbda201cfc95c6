/*
 * Drives the wizard against a simulated router and checks that what it tells the user matches what
 * the router really did. A test starts the router and the wizard, opens a page, sets faults on the
 * simulator and clicks the button that starts a step. The step runs inside that click, so faults,
 * queued answers and timers must be in place before it. Afterwards the test reads the presenter's
 * recorded messages, the lines the router received and the wizard's state flags. To act in the
 * middle of a step, a test arms a zero timer that fires while the step processes events.
 */
#include "platform/appmessages.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/wizardfixture.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/testispsettingspage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/voipsetuppage.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace WP = WizardPages;

namespace {

// Message number that stands for success at the end: the closing test expects it in exactly the
// rows where the router kept everything.
constexpr int kFinished = 22;

void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Wireless settings the simulated router starts with. They differ from the name and key that
// fillSecurity enters, so a read-back of old settings can be told from one of new settings.
const QJsonObject kFactoryWireless{{"essid", "RV650-4D5E"}, {"pskKey", "factory1"}};

// A router step of a page, ready to be started by its button.
enum class Step { Diagnosis, IspAccount, IspTest, Voip, Security };

// Which of the wizard's buttons a user can click (shown and enabled) while a step waits.
struct Buttons {
    // All false by default, which is also what the VoIP and security rows expect. A Buttons value
    // that was never filled in therefore proves nothing by itself; navigationWaitsForTheStep also
    // compares a page name recorded in the same callback.
    bool next = false;
    bool previous = false;
    bool cancel = false;

    bool operator==(const Buttons&) const = default;
};

// Asks isHidden() rather than isVisible(), so the answer depends on the button itself having been
// hidden and not on whether its window is on screen.
bool clickable(const QPushButton* button) {
    return button->isEnabled() && !button->isHidden();
}

// The values are given by position and must stay in the order of the fields: next, previous,
// cancel.
Buttons buttonsOf(const TfrmWizzard* wizard) {
    return {clickable(wizard->btnNext), clickable(wizard->btnPrevious),
            clickable(wizard->btnCancel)};
}

} // namespace

// Lets these types be columns of a test table, read back with QFETCH. The macro has to stand at
// global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Buttons)
Q_DECLARE_METATYPE(SimFaults)

// The wizard says a setting is stored only when the router was seen to keep it; a step that
// failed says so and is never claimed; a router that stopped answering is named as such; and a
// user who leaves during a step is let go once it has stopped, with nothing sent or shown after.
class TestTruthfulSteps final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void closingSaysOnlyWhatTheRouterKept_data();
    void closingSaysOnlyWhatTheRouterKept();
    void silentPasswordStepIsToldAndNotClaimed();
    void diagnosisNamesARouterThatStoppedAnswering_data();
    void diagnosisNamesARouterThatStoppedAnswering();
    void leavingDuringAStep_data();
    void leavingDuringAStep();
    void navigationWaitsForTheStep_data();
    void navigationWaitsForTheStep();

private:
    // Returns null if the router, the wizard or the logon fails. Callers must check the result
    // before they use it.
    TfrmWizzard* startLoggedOn(bool fast = false);
    void submitAccount();
    void fillSecurity();
    // Opens and fills the page of a step and returns its start button without clicking it, so that
    // the caller can first queue answers and arm a timer.
    QAbstractButton* openStep(Step step);

    // Qt Test calls init and cleanup around each data row, so recorded messages, program ends and
    // state flags do not carry over from one row to the next.
    std::unique_ptr<WizardFixture> m_fixture;
};

void TestTruthfulSteps::init() {
    m_fixture = std::make_unique<WizardFixture>();
    m_fixture->setIni(WP::LineVerification, QStringLiteral("Enabled"), QStringLiteral("False"));
}

void TestTruthfulSteps::cleanup() {
    m_fixture.reset();
}

// The order matters: ini values are written before the wizard starts, the router is up before the
// wizard looks for it, and the logon comes last because it needs both.
TfrmWizzard* TestTruthfulSteps::startLoggedOn(bool fast) {
    if (fast)
        m_fixture->setIni(QStringLiteral("MAIN"), QStringLiteral("FastRouterWaits"),
                          QStringLiteral("True"));
    if (!m_fixture->startRouter(simPatch(QStringLiteral("wireless"), kFactoryWireless)))
        return nullptr;
    TfrmWizzard* wizard = m_fixture->startActiveWizard();
    // The logon is tried only when there is a wizard; the || stops at a null pointer.
    if (wizard == nullptr || !m_fixture->logOn())
        return nullptr;
    return wizard;
}

// Submits the ISP account and expects its flag to be set as soon as the click returns. A failed
// QVERIFY leaves only this helper: the test is marked as failed, but its caller runs on.
void TestTruthfulSteps::submitAccount() {
    m_fixture->openPage(WP::RouterConfiguration);
    RouterConfigurationPage* page = m_fixture->wizard->routerConfigurationPage();
    page->editUserName->setText(QStringLiteral("jane"));
    page->editPassword->setText(QStringLiteral("wombat-42"));
    click(page->btnSubmitUsernamePassword);
    QVERIFY(m_fixture->wizard->state.IspAccountSubmitted);
}

// Fills the security page without applying it. The password is entered twice with the same text,
// and the closing test later looks for that text in the logon after the restart.
void TestTruthfulSteps::fillSecurity() {
    m_fixture->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = m_fixture->wizard->managementSecurityPage();
    page->editNewPassword->setText(QStringLiteral("s3cret"));
    page->ediConfirmPassword->setText(QStringLiteral("s3cret"));
    page->editSSID->setText(QStringLiteral("Burrow"));
    page->editSecurityKey->setText(QStringLiteral("wombat-2026"));
    page->cbSurvay->setChecked(false);
    page->cbDeafultWebsite->setChecked(false);
}

// The column "said" does two jobs: it is the text the closing must contain, and its opening words
// tell the test whether a restart command is to be expected.
void TestTruthfulSteps::closingSaysOnlyWhatTheRouterKept_data() {
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<bool>("fast");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("said"); // how the plain message begins its account
    QTest::newRow("good router") << SimFaults{} << false << true << QString();
    QTest::newRow("good router, fast") << SimFaults{} << true << true << QString();
    // Saved, but the prompt never came: the restart shows the router kept it all.
    QTest::newRow("no prompt after the save")
        << SimFaults{.noPromptAfterSave = true} << false << true << QString();
    // Shared by the rows where the router did restart but came back without the settings, whether
    // the save was refused or factory settings returned.
    const QString lost = QStringLiteral("did not have");
    QTest::newRow("refused save") << SimFaults{.refuseSave = true} << false << false << lost;
    QTest::newRow("refused save, fast") << SimFaults{.refuseSave = true} << true << false << lost;
    QTest::newRow("factory settings after the restart")
        << SimFaults{.factoryAfterRestart = true} << false << false << lost;
    // The session goes before the save: a logon would read settings that were never saved.
    QTest::newRow("session dropped at the save")
        << SimFaults{.closeAtCommand = QStringLiteral("system config save")} << false << false
        << QStringLiteral("did not restart after the save");
}

// Applies account, password and wireless settings, then compares the closing message with the
// lines the router received. The row decides between the numbered success message and one plain
// text that names what was lost.
void TestTruthfulSteps::closingSaysOnlyWhatTheRouterKept() {
    QFETCH(SimFaults, faults);
    QFETCH(bool, fast);
    QFETCH(bool, kept);
    QFETCH(QString, said);
    TfrmWizzard* wizard = startLoggedOn(fast);
    QVERIFY(wizard != nullptr);
    submitAccount();
    fillSecurity();
    // Faults are set only now, so logon and account submission meet a healthy router and the fault
    // falls within the security step.
    m_fixture->base.sim.setFaults(faults);
    click(wizard->managementSecurityPage()->btnUpdateAdminPassword);
    QCOMPARE(m_fixture->programEnds, QList<int>{0});
    const QList<int>& shown = m_fixture->presenter().shownNumbers();
    const QStringList& texts = m_fixture->presenter().systemTexts();
    // The two kinds of closing exclude each other: the success number appears only if all was
    // kept, and a plain text only if it was not.
    QCOMPARE(shown.contains(kFinished), kept);
    QCOMPARE(texts.isEmpty(), kept);
    // Back from the restart the wizard logged on with the new password and read back.
    const QStringList lines = m_fixture->routerLines();
    // indexOf gives -1 when the command was never sent, so the test "greater than 0" below also
    // covers the missing restart.
    const qsizetype restart = lines.indexOf(QStringLiteral("system restart"));
    // Only the dropped session begins its account with these words. In the other rows, the refused
    // saves included, the restart is still sent.
    const bool restartSent = !said.startsWith(QLatin1String("did not restart"));
    QCOMPARE(restart > 0, restartSent);
    if (restartSent)
        QCOMPARE(lines.mid(restart + 1, 2), (QStringList{"admin", "s3cret"}));
    if (kept) {
        QCOMPARE(lines.mid(restart + 4),
                 (QStringList{"pppoe show transport wanlink", "port wireless show"}));
        return;
    }
    QCOMPARE(texts.size(), 1);
    const QString& text = texts.first();
    // The one text has to carry the row's reason, each of the three settings groups and the advice
    // to run again; leaving out one of them fails the row.
    for (const QString& named :
         {said, QStringLiteral("the new administrator password"), QStringLiteral("the ISP account"),
          QStringLiteral("the wireless network name and key"),
          QStringLiteral("run this installation again")})
        QVERIFY2(text.contains(named), qPrintable(text));
}

// The router goes silent at the password: Apply says so, naming it; Skip, then No, saves and
// restarts, and the closing claims nothing.
void TestTruthfulSteps::silentPasswordStepIsToldAndNotClaimed() {
    TfrmWizzard* wizard = startLoggedOn();
    QVERIFY(wizard != nullptr);
    fillSecurity();
    SimFaults faults;
    faults.hangAtCommand = QStringLiteral("system set user admin password");
    m_fixture->base.sim.setFaults(faults);
    // Has to precede the click, since the step meets the silent router and gives up on it before
    // the click returns.
    m_fixture->pacer().spendRepeatsUpTo(20);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    click(page->btnUpdateAdminPassword);
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{});
    QCOMPARE(m_fixture->presenter().systemTexts().size(), 1);
    // A copy, taken while this is the only text; the closing is appended to the same list later
    // and is read with last().
    const QString told = m_fixture->presenter().systemTexts().first();
    QVERIFY2(told.contains(QLatin1String(": The new administrator password was not set")),
             qPrintable(told));
    QVERIFY2(told.contains(QLatin1String("stopped answering")), qPrintable(told));
    // After the failure the user can still act: Apply is enabled for another try, the button for
    // skipping is there, and the password does not count as applied.
    QVERIFY(page->btnUpdateAdminPassword->isEnabled());
    QVERIFY(!wizard->btnCancel->isHidden());
    QVERIFY(!wizard->state.AdminPasswordApplied);
    // Queued before the click because the question is asked, and needs its answer, while the click
    // is still running.
    m_fixture->presenter().queueAnswer(MessageAnswer::No);
    click(wizard->btnCancel);
    QCOMPARE(m_fixture->programEnds, QList<int>{0});
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::QuitBeforePasswordSet});
    const QString closing = m_fixture->presenter().systemTexts().last();
    QVERIFY2(closing.contains(QLatin1String("did not restart after the save")),
             qPrintable(closing));
    QVERIFY2(closing.contains(QLatin1String("never set")), qPrintable(closing));
    QVERIFY2(closing.contains(QLatin1String("the new administrator password")),
             qPrintable(closing));
}

// Two kinds of row. With message 0 the router falls silent at a command, and a plain text must
// name the check that was running. With another number the router answers but reports a fault, and
// that numbered message is expected instead.
void TestTruthfulSteps::diagnosisNamesARouterThatStoppedAnswering_data() {
    QTest::addColumn<QString>("hangAt");
    QTest::addColumn<SimFaults>("faults");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("named");
    QTest::newRow("silent at the line check")
        << "port a1 status" << SimFaults{} << 0 << "the check of the phone line";
    QTest::newRow("silent at the link check")
        << "pppoe show" << SimFaults{} << 0 << "the check of the Internet link";
    QTest::newRow("silent at the ping")
        << "ip ping" << SimFaults{} << 0 << "the check of the Internet connection";
    QTest::newRow("line down") << QString() << SimFaults{.adslDown = true}
                               << AppMessage::LineNotSynchronised << QString();
    QTest::newRow("link down") << QString() << SimFaults{.pppDown = true}
                               << AppMessage::PppLinkNotUp << QString();
}

// Runs the diagnosis without a logon, directly after the wizard has started. A router that answers
// with bad news must not be reported as silent, nor a silent one as a line fault.
void TestTruthfulSteps::diagnosisNamesARouterThatStoppedAnswering() {
    QFETCH(QString, hangAt);
    QFETCH(SimFaults, faults);
    QFETCH(int, message);
    QFETCH(QString, named);
    QVERIFY(m_fixture->startRouter());
    TfrmWizzard* wizard = m_fixture->startActiveWizard();
    QVERIFY(wizard != nullptr);
    // Adds the hang to the faults of the row, so one setFaults call covers both kinds of row.
    faults.hangAtCommand = hangAt;
    m_fixture->base.sim.setFaults(faults);
    m_fixture->pacer().spendRepeatsUpTo(20);
    m_fixture->openPage(WP::DiagnosticsTest);
    DiagnosticsTestPage* page = wizard->diagnosticsTestPage();
    click(page->btnDiagnose);
    const QStringList& said = m_fixture->presenter().systemTexts();
    if (message != 0) {
        QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{message});
        QVERIFY(said.isEmpty());
        return;
    }
    if (hangAt == QLatin1String("port a1 status"))
        saveScreenshot(wizard, QStringLiteral("wizard-diagnostics-router-silent"));
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{});
    QCOMPARE(said.size(), 1);
    QVERIFY2(said.first().contains(QLatin1String("stopped answering during ") + named),
             qPrintable(said.first()));
    // A diagnosis that broke off can be started again and does not count as passed.
    QVERIFY(page->btnDiagnose->isEnabled());
    QVERIFY(!wizard->state.DiagnosticsPassed);
}

QAbstractButton* TestTruthfulSteps::openStep(Step step) {
    TfrmWizzard* wizard = m_fixture->wizard;
    switch (step) {
    case Step::Diagnosis:
        m_fixture->openPage(WP::DiagnosticsTest);
        return wizard->diagnosticsTestPage()->btnDiagnose;
    case Step::IspAccount:
        m_fixture->openPage(WP::RouterConfiguration);
        wizard->routerConfigurationPage()->editUserName->setText(QStringLiteral("jane"));
        wizard->routerConfigurationPage()->editPassword->setText(QStringLiteral("pw"));
        return wizard->routerConfigurationPage()->btnSubmitUsernamePassword;
    case Step::IspTest:
        m_fixture->openPage(WP::TestIspSettings);
        return wizard->testIspSettingsPage()->btnTestISP;
    case Step::Voip:
        // Queued before openPage, because the question comes up while the page is being opened.
        m_fixture->presenter().queueAnswer(MessageAnswer::Yes); // AskSetUpVoip: set up the lines
        m_fixture->openPage(WP::VoipSetup);
        wizard->voipSetupPage()->editVoIPNumber1->setText(QStringLiteral("0291110001"));
        wizard->voipSetupPage()->editVoIPPassword1->setText(QStringLiteral("line-one"));
        return wizard->voipSetupPage()->btnSubmitVOIP;
    case Step::Security:
        fillSecurity();
        return wizard->managementSecurityPage()->btnUpdateAdminPassword;
    }
    return nullptr;
}

// Covers both ways out, the Cancel button and closing the window, spread over the steps rather
// than in every combination.
void TestTruthfulSteps::leavingDuringAStep_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("cancel"); // Cancel then Yes; otherwise the window is closed
    QTest::newRow("diagnosis, Cancel then Yes") << Step::Diagnosis << true;
    QTest::newRow("diagnosis, window closed") << Step::Diagnosis << false;
    QTest::newRow("ISP account, Cancel then Yes") << Step::IspAccount << true;
    QTest::newRow("ISP test, Cancel then Yes") << Step::IspTest << true;
    QTest::newRow("VoIP, window closed") << Step::Voip << false;
    QTest::newRow("security, window closed") << Step::Security << false;
}

// Leaves the wizard from inside a running step. The zero timer fires when the step first processes
// events within click(button); the checks after the click then show that the step stopped before
// the program ended.
void TestTruthfulSteps::leavingDuringAStep() {
    QFETCH(Step, step);
    QFETCH(bool, cancel);
    TfrmWizzard* wizard = startLoggedOn();
    QVERIFY(wizard != nullptr);
    QAbstractButton* button = openStep(step);
    if (cancel)
        m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    // Each starting value fails its check below, so the test cannot pass if the timer never fired
    // during the step.
    bool visibleAfterLeaving = false;
    bool endedUnderTheStep = true;
    qsizetype linesAtLeave = -1;
    // During the step's first pass.
    QTimer::singleShot(0, wizard, [&] {
        if (cancel)
            click(wizard->btnCancel);
        else
            wizard->close();
        // Right after leaving, the window must still be there and the program not yet ended,
        // because the step is still on the call stack and uses both.
        visibleAfterLeaving = wizard->isVisible();
        endedUnderTheStep = !m_fixture->programEnds.isEmpty();
        // Lets the simulator take in what was already sent, so the count marks the moment of
        // leaving and not a command still under way.
        m_fixture->base.sim.waitUntilCaughtUp(10000);
        linesAtLeave = m_fixture->base.sim.transcript().size();
    });
    click(button);
    QVERIFY(linesAtLeave >= 0);
    QVERIFY(visibleAfterLeaving);
    QVERIFY(!endedUnderTheStep);
    // Retries, since the end of the program may come from the event loop after the click has
    // returned.
    QTRY_COMPARE(m_fixture->programEnds, QList<int>{0});
    // Cancel asks for confirmation; closing the window during a step asks nothing.
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             cancel ? QList<int>{AppMessage::ConfirmQuit} : QList<int>{});
    QVERIFY(m_fixture->presenter().systemTexts().isEmpty());
    QVERIFY(m_fixture->base.sim.waitUntilCaughtUp(10000));
    // With 12 lines at the moment of leaving, mid(12) is empty only if the transcript still has
    // 12: nothing was sent afterwards.
    QCOMPARE(m_fixture->base.sim.transcript().mid(linesAtLeave), QStringList{});
    QVERIFY(!wizard->state.DiagnosticsPassed && !wizard->state.IspAccountSubmitted &&
            !wizard->state.IspTestPassed && !wizard->state.AdminPasswordApplied);
}

void TestTruthfulSteps::navigationWaitsForTheStep_data() {
    QTest::addColumn<Step>("step");
    QTest::addColumn<Buttons>("during"); // Next, Previous, Cancel
    QTest::addColumn<QString>("after");  // the page once the step is done
    QTest::newRow("ISP account") << Step::IspAccount << Buttons{false, false, true}
                                 << WP::TestIspSettings;
    // The demo kit has no mail step.
    QTest::newRow("VoIP") << Step::Voip << Buttons{false, false, false} << WP::ManagementSecurity;
    // The security step does not move on to another page, so the page after it is the one it
    // started from.
    QTest::newRow("security") << Step::Security << Buttons{false, false, false}
                              << WP::ManagementSecurity;
}

// While a step's passes deliver clicks, the buttons that would leave its page wait with it; a
// click on Next or Previous then moves nowhere, and the step alone decides where to go on.
void TestTruthfulSteps::navigationWaitsForTheStep() {
    QFETCH(Step, step);
    QFETCH(Buttons, during);
    QFETCH(QString, after);
    TfrmWizzard* wizard = startLoggedOn();
    QVERIFY(wizard != nullptr);
    QAbstractButton* button = openStep(step);
    // Taken before the step starts; clicks on Next and Previous during the step must leave the
    // wizard here.
    const QString page = wizard->currentPageName();
    Buttons seen;
    QString pageAfterClicks;
    // The clicks land inside the step. All locals captured by reference outlive the callback,
    // because it runs before click(button) returns.
    QTimer::singleShot(0, wizard, [&] {
        seen = buttonsOf(wizard);
        click(wizard->btnNext);
        click(wizard->btnPrevious);
        pageAfterClicks = wizard->currentPageName();
    });
    click(button);
    QVERIFY(seen == during);
    // Also proves that the callback ran: without it the recorded name would be empty and differ
    // from the page.
    QCOMPARE(pageAfterClicks, page);
    QCOMPARE(wizard->currentPageName(), after);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here as well.
QTEST_MAIN(TestTruthfulSteps)
#include "test_truthfulsteps.moc"
