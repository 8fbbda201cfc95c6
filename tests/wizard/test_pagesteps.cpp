/*
 * Presses the buttons of the router pages in a wizard that talks to a simulated router, and checks
 * both sides of each step. A test may change the ini or seed the router, then starts the wizard,
 * logs on where the page needs it, opens the page, fills it in and clicks. The outcome is read
 * from the messages, the lines the router received, the simulator's state and the wizard's flags
 * and buttons. Ini changes come before start(), and answers to questions are queued before the
 * action that asks them.
 */
#include "platform/appmessages.h"
#include "router/routersession.h"
#include "tests/startup/modalanswer.h"
#include "tests/support/qrdecode.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/wizardfixture.h"
#include "widgets/diagnostictestlist.h"
#include "widgets/wifiqrcode.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/testispsettingspage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/voipsetuppage.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace WP = WizardPages;

namespace {

// Sends a press and a release as a mouse would. The work a button starts is done before this
// returns, so tests check the outcome on the next line.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Reads the list as numbers from top to bottom. In these tests 2 is a row that has not run, 0 one
// that passed and 1 one that failed: with the line down the diagnosis gives 0, 1, 2, 2.
QList<int> rowStates(const DiagnosticTestList* list) {
    QList<int> states;
    for (int row = 0; row < list->lineCount(); ++row)
        states.append(list->lineState(row));
    return states;
}

// Hands the event straight to the box, so the result does not depend on which window the desktop
// has made active. sendEvent() returns after delivery, so the event can live on the stack.
void focusEvent(QWidget* box, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

// With no focused widget the name is empty, which fails a test's comparison instead of reading
// through a null pointer.
QString focusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused == nullptr ? QString() : focused->objectName();
}

} // namespace

// The five router pages' buttons in a wizard run of the demo kit against the simulator.
class TestPageSteps final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void diagnosisPassesAndMovesOn();
    void diagnosisWithTheLineDownStopsAtRowTwo();
    void diagnosisWithARefusedPasswordEndsTheProgram();
    void ispAccountJoinsTheDomainAndMovesOn();
    void ispAccountRefusals_data();
    void ispAccountRefusals();
    void ispAccountNotConfirmedKeepsNextDisabled();
    void ispTestPassesOnTheDiagnosisConnection();
    void ispTestWithThePppLinkDownGivesTheButtonBack();
    void voipStoresBothLinesWithCustomSettings();
    void voipLineOnePasswordLeftEmpty();
    void voipStoreNotConfirmedGivesTheButtonsBack();
    void voipPasswordBoxesMaskWhileTheyHoldText();
    void voipWhatsThisShowsPartOfMessage38();
    void securityAppliesAndFinishes();
    void securityQrCodeShowsWhatTheRouterHolds();
    void securityRefusals_data();
    void securityRefusals();
    void securityKeyFilter();
    void securityStoreFailureGivesApplyAndSkipBack();
    void helpDeskModeSendsNothing();

private:
    TfrmWizzard* start(const QJsonObject& state = {});
    // Takes a screenshot of the wizard when message `number` shows.
    void screenshotAt(int number, const QString& name);

    std::unique_ptr<WizardFixture> m_fixture;
};

// The diagnosis moves straight on to the ISP account: the web page between them has its own tests.
void TestPageSteps::init() {
    m_fixture = std::make_unique<WizardFixture>();
    // With LineVerification switched off, a passed diagnosis lands on RouterConfiguration, which
    // the first test relies on.
    m_fixture->setIni(WP::LineVerification, QStringLiteral("Enabled"), QStringLiteral("False"));
}

void TestPageSteps::cleanup() {
    m_fixture.reset();
}

// `state` seeds the simulated router before the wizard connects, for example with a wireless name
// and key; the default leaves it as it is. The result is null when the router does not start, so
// tests check it before use.
TfrmWizzard* TestPageSteps::start(const QJsonObject& state) {
    if (!m_fixture->startRouter(state))
        return nullptr;
    return m_fixture->startActiveWizard();
}

void TestPageSteps::screenshotAt(int number, const QString& name) {
    // The picture is taken while the message shows, before the page moves on. A further call
    // replaces the hook, so one message is watched at a time. The hook outlives this call, hence
    // `number` and `name` are captured by value.
    m_fixture->watched.onMessage = [this, number, name](int shown) {
        if (shown == number)
            saveScreenshot(m_fixture->wizard, name);
    };
}

void TestPageSteps::diagnosisPassesAndMovesOn() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    m_fixture->openPage(WP::DiagnosticsTest);
    DiagnosticsTestPage* page = wizard->diagnosticsTestPage();
    QVERIFY(!wizard->btnNext->isEnabled());
    // Four rows, none of them run yet.
    QCOMPARE(rowStates(page->runTestList), (QList<int>{2, 2, 2, 2}));
    screenshotAt(30, QStringLiteral("wizard-diagnostics-passed"));
    click(page->btnDiagnose);
    // Everything up to the move to the next page has happened within the click.
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::DiagnosisPassed});
    QCOMPARE(rowStates(page->runTestList), (QList<int>{0, 0, 0, 0}));
    QVERIFY(wizard->state.DiagnosticsPassed);
    QVERIFY(page->btnDiagnose->isEnabled());
    QCOMPARE(wizard->currentPageName(), WP::RouterConfiguration);
    const QStringList sent = m_fixture->routerLines();
    // No logOn() came before, so the diagnosis logs on itself: the user name and password are the
    // first two lines, and the checks of the system and the ADSL port follow.
    QCOMPARE(sent.mid(0, 5),
             (QStringList{"admin", "kelpy", "system info", "port a1 status", "port a1 show"}));
    QCOMPARE(sent.last(), QString());
    QVERIFY(sent.contains(QStringLiteral("ip ping 127.0.0.1")));
    // Coming back keeps Next enabled.
    wizard->openPage(WP::DiagnosticsTest);
    QVERIFY(wizard->btnNext->isEnabled());
}

void TestPageSteps::diagnosisWithTheLineDownStopsAtRowTwo() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    // The fault is set after the start and before the click, so the wizard comes up normally and
    // meets the dead line in the diagnosis.
    m_fixture->base.sim.setFaults(SimFaults{.adslDown = true});
    m_fixture->openPage(WP::DiagnosticsTest);
    DiagnosticsTestPage* page = wizard->diagnosticsTestPage();
    click(page->btnDiagnose);
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::LineNotSynchronised});
    // The log-on passes and the line check fails, which ends the run: the last two rows stay at 2,
    // and no pppoe command goes out, as the check of the router's lines confirms.
    QCOMPARE(rowStates(page->runTestList), (QList<int>{0, 1, 2, 2}));
    saveScreenshot(wizard, QStringLiteral("wizard-diagnostics-line-down"));
    QVERIFY(page->btnDiagnose->isEnabled());
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(!wizard->state.DiagnosticsPassed);
    QCOMPARE(wizard->currentPageName(), WP::DiagnosticsTest);
    QVERIFY(m_fixture->routerLines().filter(QStringLiteral("pppoe")).isEmpty());
}

void TestPageSteps::diagnosisWithARefusedPasswordEndsTheProgram() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    m_fixture->base.sim.setFaults(SimFaults{.refusePassword = true});
    m_fixture->openPage(WP::DiagnosticsTest);
    click(wizard->diagnosticsTestPage()->btnDiagnose);
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::WizardPasswordRefused});
    // The program ends once, with exit code 0, although the log-on was refused.
    QCOMPARE(m_fixture->programEnds, QList<int>{0});
}

void TestPageSteps::ispAccountJoinsTheDomainAndMovesOn() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    // Logging on beforehand keeps the log-on out of the lines compared below, which begin with the
    // account's own commands.
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::RouterConfiguration);
    RouterConfigurationPage* page = wizard->routerConfigurationPage();
    QVERIFY(!wizard->btnNext->isEnabled());
    page->editUserName->setText(QStringLiteral("jane"));
    // The box holds just the user part and the list supplies the domain: "jane" with entry 1
    // becomes "jane@quokka-business.net".
    page->cbUserNameList->setCurrentIndex(1);
    page->editPassword->setText(QStringLiteral("wombat-42"));
    screenshotAt(25, QStringLiteral("wizard-isp-account-stored"));
    click(page->btnSubmitUsernamePassword);
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::IspAccountStored});
    // Checked twice over: the simulator's state shows what the router holds, and its lines show
    // the order, user name before password.
    QCOMPARE(m_fixture->base.sim.stateValue(QStringLiteral("pppoe/wanlink/username")).toString(),
             QStringLiteral("jane@quokka-business.net"));
    QCOMPARE(m_fixture->routerLines().mid(0, 2),
             (QStringList{"pppoe set transport wanlink username jane@quokka-business.net",
                          "pppoe set transport wanlink password wombat-42"}));
    QVERIFY(wizard->state.IspAccountSubmitted);
    QCOMPARE(wizard->currentPageName(), WP::TestIspSettings);
    // The page gives its buttons back even though the wizard has moved on, so the account can be
    // sent again after a step back.
    QVERIFY(page->btnSubmitUsernamePassword->isEnabled());
    QVERIFY(wizard->btnPrevious->isEnabled());
}

// Each row fails one check. `messages` lists the numbered messages, `system` is a part of the
// expected system text or empty for none, and `focused` names the box that gets the focus.
void TestPageSteps::ispAccountRefusals_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no user name") << ""
                                  << "pw" << QList<int>{AppMessage::IspUserNameEmpty} << ""
                                  << "editUserName";
    QTest::newRow("no password") << "jane"
                                 << "" << QList<int>{AppMessage::IspPasswordEmpty} << ""
                                 << "editPassword";
    // The router takes its commands line by line, so this name would send "system restart" as a
    // command of its own. The page has to refuse it before sending.
    QTest::newRow("pasted line break in the name")
        << "jane\r\nsystem restart"
        << "pw" << QList<int>{} << "The user name holds a line break"
        << "editUserName";
    // A tab is refused with the same text as a line break.
    QTest::newRow("tab in the password")
        << "jane"
        << "p\tw" << QList<int>{} << "The password holds a line break"
        << "editPassword";
}

void TestPageSteps::ispAccountRefusals() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QList<int>, messages);
    QFETCH(QString, system);
    QFETCH(QString, focused);
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::RouterConfiguration);
    RouterConfigurationPage* page = wizard->routerConfigurationPage();
    page->editUserName->setText(user);
    page->editPassword->setText(password);
    click(page->btnSubmitUsernamePassword);
    QCOMPARE(m_fixture->presenter().shownNumbers(), messages);
    const QStringList texts = m_fixture->presenter().systemTexts();
    // A refusal shows either a numbered message or one system text, so an empty `system` column
    // also demands that no such text came up.
    QCOMPARE(texts.size(), system.isEmpty() ? 0 : 1);
    if (!system.isEmpty())
        QVERIFY2(texts.first().contains(system), qPrintable(texts.first()));
    QCOMPARE(focusedName(), focused);
    // The checks come before the router is involved: no line is sent and no wait is spent.
    QVERIFY(m_fixture->routerLines().isEmpty());
    QVERIFY(m_fixture->pacer().sleeps().isEmpty());
}

void TestPageSteps::ispAccountNotConfirmedKeepsNextDisabled() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::RouterConfiguration);
    RouterConfigurationPage* page = wizard->routerConfigurationPage();
    page->editUserName->setText(QStringLiteral("jane"));
    page->editPassword->setText(QStringLiteral("pw"));
    // It takes the account's lines, then never lists them.
    SimFaults faults;
    faults.hangAtCommand = QStringLiteral("pppoe show");
    m_fixture->base.sim.setFaults(faults);
    m_fixture->pacer().spendRepeatsUpTo(20);
    click(page->btnSubmitUsernamePassword);
    // Taking the account's lines is not enough: the step counts as done only when the router lists
    // the account. Without that, Next stays disabled, and Submit and Previous come back for
    // another try.
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::IspAccountNotStored});
    QVERIFY(m_fixture->presenter().systemTexts().isEmpty());
    saveScreenshot(wizard, QStringLiteral("wizard-isp-account-not-confirmed"));
    QVERIFY(!wizard->state.IspAccountSubmitted);
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(wizard->btnPrevious->isEnabled());
    QVERIFY(page->btnSubmitUsernamePassword->isEnabled());
    QCOMPARE(wizard->currentPageName(), WP::RouterConfiguration);
}

void TestPageSteps::ispTestPassesOnTheDiagnosisConnection() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::TestIspSettings);
    TestIspSettingsPage* page = wizard->testIspSettingsPage();
    QVERIFY(!wizard->btnNext->isEnabled());
    // Counted after the log-on. An unchanged number after the test, together with no "admin" among
    // the lines, shows that the page used the open connection and did not log on again.
    const int sessions = m_fixture->base.sim.sessionCount();
    screenshotAt(32, QStringLiteral("wizard-isp-test-passed"));
    click(page->btnTestISP);
    // The VoIP page that comes next asks its question at once.
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             (QList<int>{AppMessage::InternetTestPassed, AppMessage::AskSetUpVoip}));
    QCOMPARE(rowStates(page->runISPTestList), (QList<int>{0, 0}));
    QVERIFY(wizard->state.IspTestPassed);
    QCOMPARE(m_fixture->base.sim.sessionCount(), sessions);
    QVERIFY(m_fixture->routerLines().filter(QStringLiteral("admin")).isEmpty());
    QCOMPARE(wizard->currentPageName(), WP::VoipSetup);
}

void TestPageSteps::ispTestWithThePppLinkDownGivesTheButtonBack() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    // With the PPP link down the first row fails and the second is not tried, so the states are 1,
    // 2 and no ping is sent.
    m_fixture->base.sim.setFaults(SimFaults{.pppDown = true});
    m_fixture->openPage(WP::TestIspSettings);
    TestIspSettingsPage* page = wizard->testIspSettingsPage();
    click(page->btnTestISP);
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             QList<int>{AppMessage::InternetTestPppLinkNotUp});
    QCOMPARE(rowStates(page->runISPTestList), (QList<int>{1, 2}));
    saveScreenshot(wizard, QStringLiteral("wizard-isp-test-failed"));
    QVERIFY(page->btnTestISP->isEnabled());
    QVERIFY(!wizard->btnNext->isEnabled());
    QVERIFY(m_fixture->routerLines().filter(QStringLiteral("ip ping")).isEmpty());
}

void TestPageSteps::voipStoresBothLinesWithCustomSettings() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    // The page asks on entry whether to set up VoIP, so the answer must be waiting before it
    // opens. The question is missing from the messages compared later because the fixture's
    // openPage() starts that list afresh.
    m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    m_fixture->openPage(WP::VoipSetup);
    VoipSetupPage* page = wizard->voipSetupPage();
    QVERIFY(!page->gbVoIP1->isHidden() && !page->gbVoIP2->isHidden());
    QString caption;
    // Arranged before the click, because the modal dialog holds click() until it closes; the
    // callback fills the dialog in and presses OK. The caption is kept and compared afterwards, in
    // the test function itself.
    whenModalShows([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        dialog->findChild<QLineEdit*>(QStringLiteral("editResistar"))
            ->setText(QStringLiteral("sip.quokka.net"));
        dialog->findChild<QLineEdit*>(QStringLiteral("editUserDomain"))
            ->setText(QStringLiteral("quokka.net"));
        click(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")));
    });
    click(page->btnLine1CustumSettings);
    QCOMPARE(caption, QStringLiteral("Custom Settings for Line 1"));
    // OK puts the custom settings in the wizard's records; the router gets them with Submit, which
    // the registrar check on the simulator shows.
    QCOMPARE(wizard->records.Line1SipSettings.registrar, QStringLiteral("sip.quokka.net"));
    page->editVoIPNumber1->setText(QStringLiteral("0291110001"));
    page->editVoIPPassword1->setText(QStringLiteral("line-one"));
    page->editVoIPNumber2->setText(QStringLiteral("0291110002"));
    page->editVoIPPassword2->setText(QStringLiteral("line-two"));
    screenshotAt(27, QStringLiteral("wizard-voip-stored"));
    click(page->btnSubmitVOIP);
    QCOMPARE(m_fixture->presenter().shownNumbers(), QList<int>{AppMessage::WizardVoipStored});
    const SimThread& sim = m_fixture->base.sim;
    QCOMPARE(sim.stateValue(QStringLiteral("voip/endpoints/0/loginName")).toString(),
             QStringLiteral("0291110001"));
    QCOMPARE(sim.stateValue(QStringLiteral("voip/endpoints/0/registrar")).toString(),
             QStringLiteral("sip.quokka.net"));
    QCOMPARE(sim.stateValue(QStringLiteral("voip/endpoints/1/password")).toString(),
             QStringLiteral("line-two"));
    // Going through QVariant gives text whether the state holds the port as a number or as a
    // string.
    QCOMPARE(sim.stateValue(QStringLiteral("voip/rtpPort")).toVariant().toString(),
             QStringLiteral("5004"));
    const QStringList sent = m_fixture->routerLines();
    QVERIFY(sent.indexOf(QStringLiteral("voip set endpoint 1 epname 0291110001")) <
            sent.indexOf(QStringLiteral("voip set endpoint 2 epname 0291110002")));
    QCOMPARE(wizard->currentPageName(), WP::ManagementSecurity);
}

void TestPageSteps::voipLineOnePasswordLeftEmpty() {
    m_fixture->setIni(QStringLiteral("VOIP_SETUP_PAGE"), QStringLiteral("VoIPLine2"),
                      QStringLiteral("False"));
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    m_fixture->openPage(WP::VoipSetup);
    VoipSetupPage* page = wizard->voipSetupPage();
    QVERIFY(page->gbVoIP2->isHidden());
    page->editVoIPNumber1->setText(QStringLiteral("0291110001"));
    // Cancel to the empty-password message means go back: the focus moves to the password box,
    // nothing is sent and Submit stays usable.
    m_fixture->presenter().queueAnswer(MessageAnswer::Cancel);
    click(page->btnSubmitVOIP);
    QCOMPARE(focusedName(), QStringLiteral("editVoIPPassword1"));
    QVERIFY(m_fixture->routerLines().isEmpty());
    QVERIFY(page->btnSubmitVOIP->isEnabled());
    // Ok accepts the empty password and the line is stored. The message thus shows twice, once for
    // each click, and the stored message follows.
    m_fixture->presenter().queueAnswer(MessageAnswer::Ok);
    click(page->btnSubmitVOIP);
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             (QList<int>{AppMessage::VoipPasswordEmpty, AppMessage::VoipPasswordEmpty,
                         AppMessage::WizardVoipStored}));
    QCOMPARE(
        m_fixture->base.sim.stateValue(QStringLiteral("voip/endpoints/0/loginName")).toString(),
        QStringLiteral("0291110001"));
    QVERIFY(m_fixture->routerLines().filter(QStringLiteral("endpoint 2")).isEmpty());
}

void TestPageSteps::voipStoreNotConfirmedGivesTheButtonsBack() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    m_fixture->openPage(WP::VoipSetup);
    VoipSetupPage* page = wizard->voipSetupPage();
    page->editVoIPNumber1->setText(QStringLiteral("0291110001"));
    page->editVoIPPassword1->setText(QStringLiteral("line-one"));
    // Silenced only now, so that the log-on and the opening of the page still work and the store
    // is what fails.
    m_fixture->base.silenceRouter();
    click(page->btnSubmitVOIP);
    // This failure brings no numbered message, so the enabled buttons and the unchanged page are
    // what the test goes by.
    QVERIFY(m_fixture->presenter().shownNumbers().isEmpty());
    saveScreenshot(wizard, QStringLiteral("wizard-voip-not-confirmed"));
    // Each of the four has to be usable again, or the user could neither retry nor leave the page.
    for (QPushButton* button :
         {wizard->btnNext, wizard->btnPrevious, wizard->btnCancel, page->btnSubmitVOIP})
        QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
    QCOMPARE(wizard->currentPageName(), WP::VoipSetup);
}

void TestPageSteps::voipPasswordBoxesMaskWhileTheyHoldText() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    m_fixture->openPage(WP::VoipSetup);
    for (QLineEdit* box :
         {wizard->voipSetupPage()->editVoIPPassword1, wizard->voipSetupPage()->editVoIPPassword2}) {
        // An empty box is masked while it has the focus and plain once it loses it. With "secret"
        // in it the mask stays after the focus has gone, so a typed password does not become
        // readable.
        focusEvent(box, QEvent::FocusIn);
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        focusEvent(box, QEvent::FocusOut);
        QCOMPARE(box->echoMode(), QLineEdit::Normal);
        box->setText(QStringLiteral("secret"));
        focusEvent(box, QEvent::FocusIn);
        focusEvent(box, QEvent::FocusOut);
        QCOMPARE(box->echoMode(), QLineEdit::Password);
    }
}

void TestPageSteps::voipWhatsThisShowsPartOfMessage38() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    m_fixture->presenter().queueAnswer(MessageAnswer::Yes);
    m_fixture->openPage(WP::VoipSetup);
    click(wizard->voipSetupPage()->btnWhatsThis);
    // These texts are recorded apart from the shown messages. The button draws on the same message
    // as the question asked on entry.
    QCOMPARE(m_fixture->presenter().whatsThisNumbers(), QList<int>{AppMessage::AskSetUpVoip});
}

// Follows a whole apply. The key goes out in two commands, then the name and the admin password,
// then save and restart. The new log-on and the reading back of the name and key confirm the
// store.
void TestPageSteps::securityAppliesAndFinishes() {
    // The known name and key let the test see the page load them, and the new values differ from
    // both, so no question about unchanged settings comes up.
    TfrmWizzard* wizard = start(simPatch(
        QStringLiteral("wireless"), QJsonObject{{"essid", "RV650-4D5E"}, {"pskKey", "factory1"}}));
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    QCOMPARE(page->editSSID->text(), QStringLiteral("RV650-4D5E"));
    QCOMPARE(page->editSecurityKey->text(), QStringLiteral("factory1"));
    page->editNewPassword->setText(QStringLiteral("s3cret"));
    page->ediConfirmPassword->setText(QStringLiteral("s3cret"));
    page->editSSID->setText(QStringLiteral("Burrow"));
    page->editSecurityKey->setText(QStringLiteral("wombat-2026"));
    // The survey question belongs to the closing sequence, tested with the window.
    page->cbSurvay->setChecked(false);
    screenshotAt(29, QStringLiteral("wizard-security-applied"));
    click(page->btnUpdateAdminPassword);
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             (QList<int>{AppMessage::AdminPasswordChanged, AppMessage::WizardFinished}));
    QVERIFY(wizard->state.AdminPasswordApplied);
    // The program's own stored password has to change along with the router's, or its next log-on
    // would use the old one.
    QCOMPARE(m_fixture->base.run.storedPassword(), QStringLiteral("s3cret"));
    QCOMPARE(m_fixture->programEnds, QList<int>{0});
    // The simulator runs on its own thread, so the test waits for its sessions to close before it
    // compares the full list of lines. At 100 turns of 5 ms it asks for 500 ms at most.
    for (int wait = 0; wait < 100 && m_fixture->base.sim.sessionCount() > 0; ++wait)
        QTest::qWait(5);
    // After the restart the wizard logs on with the new password and reads the name and key back.
    QCOMPARE(
        m_fixture->routerLines(),
        (QStringList{"port wireless set WPAPSK-Key wombat-2026",
                     "wpa set shared passphrase wombat-2026", "port wireless set ESSID Burrow",
                     "system set user admin password s3cret", "system config save",
                     "system restart", "admin", "s3cret", "system info", "port wireless show"}));
}

// Asked for, the code is of the router's values; a store makes it the new ones.
void TestPageSteps::securityQrCodeShowsWhatTheRouterHolds() {
    TfrmWizzard* wizard = start(simPatch(
        QStringLiteral("wireless"),
        QJsonObject{
            {"essid", "RV650-4D5E"}, {"wpa", true}, {"wpa1", true}, {"pskKey", "factory1"}}));
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    // Looked up by object name, so renaming the button in the page makes this null and fails the
    // check that follows.
    auto* button = page->findChild<QPushButton*>(QStringLiteral("btnShowQrCode"));
    QVERIFY(button != nullptr);
    QVERIFY(!page->qrCode->isVisible());
    // Typed but not stored: the code asked for next must still carry RV650-4D5E and factory1,
    // since a phone could not join with values the router does not have yet.
    page->editSSID->setText(QStringLiteral("Burrow"));
    page->editSecurityKey->setText(QStringLiteral("wombat-2026"));
    click(button);
    QVERIFY(page->qrCode->isVisible());
    // The usual text of a Wi-Fi QR code: T is the security type, S the network name and P the key,
    // closed by two semicolons.
    QCOMPARE(page->qrCode->payload(), QStringLiteral("WIFI:T:WPA;S:RV650-4D5E;P:factory1;;"));
    saveScreenshot(wizard, QStringLiteral("wizard-security-qr-page"));
    saveScreenshot(page->qrCode, QStringLiteral("wizard-security-qr-code"));
    // Reads the drawn code back, which tests the picture and not just its text. Without zbar the
    // payload checks still apply.
    if (zbarInstalled())
        QCOMPARE(decodeQrCode(page->qrCode), page->qrCode->payload());
    page->editNewPassword->setText(QStringLiteral("s3cret"));
    page->ediConfirmPassword->setText(QStringLiteral("s3cret"));
    page->cbSurvay->setChecked(false);
    click(page->btnUpdateAdminPassword);
    QVERIFY(wizard->state.AdminPasswordApplied);
    // The code that is already open follows the store without a second click on its button.
    QCOMPARE(page->qrCode->payload(), QStringLiteral("WIFI:T:WPA;S:Burrow;P:wombat-2026;;"));
}

// Each row breaks one rule and keeps the other fields valid. `answers` are queued before the
// click; an empty `messages` stands for a refusal by system text.
void TestPageSteps::securityRefusals_data() {
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<QString>("focused");
    QTest::newRow("confirmation differs")
        << "a1"
        << "a2"
        << "Burrow"
        << "wombat-2026" << QList<MessageAnswer>{} << QList<int>{AppMessage::AdminPasswordsDiffer}
        << "ediConfirmPassword";
    QTest::newRow("no password") << ""
                                 << ""
                                 << "Burrow"
                                 << "wombat-2026" << QList<MessageAnswer>{}
                                 << QList<int>{AppMessage::AdminPasswordEmpty} << "editNewPassword";
    // The name equals the one the router starts with, so the page asks about it; Yes leads back to
    // the name box instead of storing.
    QTest::newRow("name kept, Yes") << "a1"
                                    << "a1"
                                    << "RV650-4D5E"
                                    << "wombat-2026" << QList<MessageAnswer>{MessageAnswer::Yes}
                                    << QList<int>{AppMessage::WirelessNameUnchanged} << "editSSID";
    // The same question for the key, which is the router's own "factory1"; the name is a new one,
    // so that check passes first.
    QTest::newRow("key kept, Yes")
        << "a1"
        << "a1"
        << "Burrow"
        << "factory1" << QList<MessageAnswer>{MessageAnswer::Yes}
        << QList<int>{AppMessage::WirelessKeyUnchanged} << "editSecurityKey";
    // "wombat1" has 7 characters, one short of the 8 that a WPA passphrase needs.
    QTest::newRow("key of 7") << "a1"
                              << "a1"
                              << "Burrow"
                              << "wombat1" << QList<MessageAnswer>{}
                              << QList<int>{AppMessage::WirelessKeyTooShort} << "editSecurityKey";
    QTest::newRow("name ab") << "a1"
                             << "a1"
                             << "ab"
                             << "wombat-2026" << QList<MessageAnswer>{}
                             << QList<int>{AppMessage::WirelessNameTooShort} << "editSSID";
    // As with the account, a break would turn the rest of the key into a router command of its
    // own. The refusal is a system text, so no message number is listed.
    QTest::newRow("pasted line break in the key")
        << "a1"
        << "a1"
        << "Burrow"
        << "wombat-2026\nsystem restart" << QList<MessageAnswer>{} << QList<int>{}
        << "editSecurityKey";
}

void TestPageSteps::securityRefusals() {
    QFETCH(QString, password);
    QFETCH(QString, confirmation);
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QList<int>, messages);
    QFETCH(QString, focused);
    // These values are what the rows with a kept name or key match; the other rows differ from
    // them.
    TfrmWizzard* wizard = start(simPatch(
        QStringLiteral("wireless"), QJsonObject{{"essid", "RV650-4D5E"}, {"pskKey", "factory1"}}));
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    page->editNewPassword->setText(password);
    page->ediConfirmPassword->setText(confirmation);
    page->editSSID->setText(name);
    page->editSecurityKey->setText(key);
    for (MessageAnswer answer : answers)
        m_fixture->presenter().queueAnswer(answer);
    click(page->btnUpdateAdminPassword);
    QCOMPARE(m_fixture->presenter().shownNumbers(), messages);
    // One system text when no numbered message is expected, otherwise none, so a refusal is
    // reported once and in one way.
    QCOMPARE(m_fixture->presenter().systemTexts().size(), messages.isEmpty() ? 1 : 0);
    QCOMPARE(focusedName(), focused);
    // A refusal must leave everything as it was: nothing sent, the button usable and the program
    // still running.
    QVERIFY(m_fixture->routerLines().isEmpty());
    QVERIFY(page->btnUpdateAdminPassword->isEnabled());
    QVERIFY(m_fixture->programEnds.isEmpty());
}

void TestPageSteps::securityKeyFilter() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::ManagementSecurity);
    for (QLineEdit* box : {wizard->managementSecurityPage()->editSSID,
                           wizard->managementSecurityPage()->editSecurityKey}) {
        box->clear();
        // Real key events are needed here, as setText() does not pass through the filter. Of the
        // 13 characters typed, "@", the space and "!" are dropped, while "-", "_" and "~" stay,
        // which leaves 10.
        QTest::keyClicks(box, QStringLiteral("a@b c-d_e!f~g"));
        QCOMPARE(box->text(), QStringLiteral("abc-d_ef~g"));
        // Backspace is a key press as well, and the filter must let it through or the text could
        // not be corrected.
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("abc-d_ef~"));
    }
}

void TestPageSteps::securityStoreFailureGivesApplyAndSkipBack() {
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::ManagementSecurity);
    ManagementSecurityPage* page = wizard->managementSecurityPage();
    page->editNewPassword->setText(QStringLiteral("s3cret"));
    page->ediConfirmPassword->setText(QStringLiteral("s3cret"));
    page->editSSID->setText(QStringLiteral("Burrow"));
    page->editSecurityKey->setText(QStringLiteral("wombat-2026"));
    // The page has already been opened and filled in, so the silence strikes the store alone.
    m_fixture->base.silenceRouter();
    click(page->btnUpdateAdminPassword);
    QVERIFY(m_fixture->presenter().shownNumbers().isEmpty());
    saveScreenshot(wizard, QStringLiteral("wizard-security-not-applied"));
    // Apply is enabled and the Cancel button shown again, so the user can retry or leave the step
    // out.
    QVERIFY(page->btnUpdateAdminPassword->isEnabled());
    QVERIFY(!wizard->btnCancel->isHidden());
    QVERIFY(!wizard->state.AdminPasswordApplied);
    // Either nothing was written to the password store or what it holds is not the new password.
    // Keeping "s3cret" after a failed store would make the program log on with a password that the
    // router may not have.
    QVERIFY(m_fixture->base.run.secrets.writes().isEmpty() ||
            m_fixture->base.run.storedPassword() != QStringLiteral("s3cret"));
    QVERIFY(m_fixture->programEnds.isEmpty());
}

// Help-desk mode: the router buttons do nothing; the explanation buttons show their messages.
void TestPageSteps::helpDeskModeSendsNothing() {
    // Set before start(), like the other ini changes in these tests, so that the pages come up in
    // this mode.
    m_fixture->setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    TfrmWizzard* wizard = start();
    QVERIFY(wizard != nullptr);
    QVERIFY(m_fixture->logOn());
    m_fixture->openPage(WP::DiagnosticsTest);
    DiagnosticsTestPage* diagnostics = wizard->diagnosticsTestPage();
    click(diagnostics->btnDiagnose);
    // One button for each diagnosis row, pressed from top to bottom, which gives the four messages
    // in the order of the rows. The list begins with the first button's message, so the click on
    // Diagnose added none.
    for (QToolButton* button : diagnostics->sb) {
        QVERIFY(!button->isHidden());
        click(button);
    }
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             (QList<int>{AppMessage::NoRouterLogon, AppMessage::LineNotSynchronised,
                         AppMessage::PppLinkNotUp, AppMessage::InternetNotReachableFromRouter}));
    m_fixture->openPage(WP::TestIspSettings);
    click(wizard->testIspSettingsPage()->btnTestISP);
    click(wizard->testIspSettingsPage()->sb5);
    click(wizard->testIspSettingsPage()->sb6);
    // The list holds these two messages alone: opening the page dropped the earlier ones, and the
    // click on the test button showed nothing.
    QCOMPARE(m_fixture->presenter().shownNumbers(),
             (QList<int>{AppMessage::InternetTestPppLinkNotUp,
                         AppMessage::InternetNotReachableFromRouter}));
    m_fixture->openPage(WP::RouterConfiguration);
    // Both boxes are filled, so the click cannot be turned down for an empty field; that nothing
    // is submitted is then due to the mode.
    wizard->routerConfigurationPage()->editUserName->setText(QStringLiteral("jane"));
    wizard->routerConfigurationPage()->editPassword->setText(QStringLiteral("pw"));
    click(wizard->routerConfigurationPage()->btnSubmitUsernamePassword);
    m_fixture->openPage(WP::ManagementSecurity);
    click(wizard->managementSecurityPage()->btnUpdateAdminPassword);
    // Apply was clicked with no password entered, which otherwise brings the empty-password
    // message; here the mode stops the click before that check.
    QVERIFY(m_fixture->presenter().shownNumbers().isEmpty());
    QVERIFY(m_fixture->routerLines().isEmpty());
    QVERIFY(m_fixture->programEnds.isEmpty());
    // The flags stay false too, so buttons that do nothing do not count as finished steps.
    QVERIFY(!wizard->state.DiagnosticsPassed && !wizard->state.IspAccountSubmitted);
}

QTEST_MAIN(TestPageSteps)
#include "test_pagesteps.moc"
