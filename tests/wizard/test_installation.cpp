#include "platform/appmessages.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "tests/startup/modalanswer.h"
#include "tests/support/screenshot.h"
#include "tests/support/simpacing.h"
#include "tests/wizard/routerlines.h"
#include "tests/wizard/wizardfixture.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/pagetable.h"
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
#include <QUrl>

namespace WP = WizardPages;

namespace {

// Sends a real mouse click rather than calling the slot, so a disabled button does nothing and the
// check after the click fails.
void click(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

// Serves both as the input typed into the dialog and as the expectation in wholeTranscript, so a
// value changed here changes on both sides together.
TVoIPSetings lineOneSip() {
    TVoIPSetings sip;
    sip.registrar = QStringLiteral("sip.quokka.net");
    sip.registrarPort = QStringLiteral("5060");
    sip.regExpires = QStringLiteral("3600");
    sip.userDomain = QStringLiteral("quokka.net");
    sip.outboundProxy = QStringLiteral("proxy.quokka.net");
    sip.outboundProxyPort = QStringLiteral("5060");
    return sip;
}

// The custom SIP dialog of line 1, filled as the operator's letter says.
void answerLineOneDialog(QString& caption) {
    // The handler has to be registered before the click that opens the dialog, since a modal
    // dialog keeps that click from returning. It holds caption by reference, so the caller's
    // string must still exist when the dialog shows.
    whenModalShows([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        const TVoIPSetings sip = lineOneSip();
        // These are object names and must match the dialog's own spelling exactly: findChild gives
        // null for a name it does not find, and the result is used at once.
        const QList<std::pair<const char*, QString>> fields = {
            {"editResistar", sip.registrar},
            {"editRegistarPort", sip.registrarPort},
            {"editExpire", sip.regExpires},
            {"editUserDomain", sip.userDomain},
            {"editOutProxyAddress", sip.outboundProxy},
            {"editOutProxyPort", sip.outboundProxyPort}};
        for (const auto& [name, value] : fields)
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(value);
        click(dialog->findChild<QPushButton*>(QStringLiteral("btnOK")));
    });
}

// Line 2 is stored without its settings dialog: it is read first and keeps the router's values
// (the simulator's factory ones).
QStringList lineTwoReadLines() {
    // The two empty lines are part of what is expected, as the transcript is compared line by
    // line.
    return {"console enable", "im show ImVoipEndpoint item1", "exit", "", ""};
}

TVoIPSetings lineTwoOnTheRouter() {
    TVoIPSetings sip;
    sip.registrarPort = QStringLiteral("5060");
    sip.regExpires = QStringLiteral("3600");
    sip.outboundProxyPort = QStringLiteral("5060");
    return sip;
}

// Everything the router is to receive, from the diagnosis to the restart, in order. The
// network page only connects; the diagnosis logs on anew.
QStringList wholeTranscript() {
    // The bare command is used for single reads, and QStringList(12, showWanlink) repeats it
    // twelve times for a polling stretch.
    const QString showWanlink = QStringLiteral("pppoe show transport wanlink");
    QStringList lines{"admin", "kelpy", "system info", "port a1 status", "port a1 show"};
    lines << QStringList(12, showWanlink) << routerPingLines(QStringLiteral("127.0.0.1"));
    // The single read at the end of this group is followed by twelve more, so after the password
    // the transcript holds thirteen equal reads in a row before the ping lines.
    lines << "pppoe set transport wanlink username jane@quokka.net"
          << "pppoe set transport wanlink password wombat-42" << showWanlink;
    lines << QStringList(12, showWanlink) << routerPingLines(QStringLiteral("127.0.0.1"));
    lines << voipLineStoreLines(QStringLiteral("1"), lineOneSip(), QStringLiteral("0291110001"),
                                QStringLiteral("line-one"))
          << lineTwoReadLines()
          << voipLineStoreLines(QStringLiteral("2"), lineTwoOnTheRouter(),
                                QStringLiteral("0291110002"), QStringLiteral("line-two"));
    lines << "port wireless show";
    // The new key is sent twice, once to the wireless port and once as the WPA passphrase. The
    // admin password comes last of the settings.
    lines << "port wireless set WPAPSK-Key wombat-2026"
          << "wpa set shared passphrase wombat-2026"
          << "port wireless set ESSID Burrow"
          << "system set user admin password s3cret";
    // The save has to come before the restart, or the settings made above would not outlast it.
    lines << "system config save"
          << "system restart";
    // Back from the restart: a logon with the new password, and what the wizard set, read back.
    lines << "admin"
          << "s3cret"
          << "system info" << showWanlink << "port wireless show";
    return lines;
}

} // namespace

// The whole installation in a wizard run of the demo kit against the simulator: every page that
// needs no change to this PC, from the welcome page to the router's restart.
class TestInstallation final : public QObject {
    Q_OBJECT

private slots:
    // The one slot QTest runs. The installation is a single test because each step needs the
    // router and wizard state left by the step before.
    void wholeInstallation();

private:
    // These are plain methods and not slots, so QTest does not start them by itself.
    // wholeInstallation calls them in the order they are declared.
    void setUpKit(WizardFixture& fixture);
    void walkToTheDiagnosis(WizardFixture& fixture);
    void storeTheAccountAndTestIt(WizardFixture& fixture);
    void storeBothPhoneLines(WizardFixture& fixture);
    void secureAndFinish(WizardFixture& fixture);
    void checkTheRouterAfterItsRestart(WizardFixture& fixture);
};

// Writes the kit's settings and the PC's scripted network, so it has to run before the wizard
// starts. The loop switches each page on first, and the single exceptions below it overwrite that;
// in the other order the loop would enable the mail page again.
void TestInstallation::setUpKit(WizardFixture& fixture) {
    for (const QString& page : WP::stepOrder())
        fixture.setIni(page, QStringLiteral("Enabled"), QStringLiteral("True"));
    // The mail client's set-up would change this PC.
    fixture.setIni(WP::EmailSetup, QStringLiteral("Enabled"), QStringLiteral("False"));
    // The operator's line check, as a page of the kit instead of one on the demo's web server.
    fixture.setIni(
        WP::LineVerification, QStringLiteral("URL"),
        QUrl::fromLocalFile(fixture.base.run.kit.path(QStringLiteral("LineCheck/line-check.html")))
            .toString());
    // The browser's start page would change this PC too.
    fixture.setIni(QStringLiteral("MAIN"), QStringLiteral("ShowHomePage"), QStringLiteral("False"));
    // The adapter is given the loopback address, the same one that the ping lines of the expected
    // transcript name.
    fixture.base.run.network.addAdapter(ScriptedNetworkBackend::connectedAdapter(
        QStringLiteral("Intel Ethernet Connection I219-LM"), QStringLiteral("127.0.0.1")));
}

// Goes from the welcome page through the diagnosis to the account page. A failed check in here
// returns from this method alone, which is why the caller asks currentTestFailed afterwards.
void TestInstallation::walkToTheDiagnosis(WizardFixture& fixture) {
    TfrmWizzard* wizard = fixture.wizard;
    QCOMPARE(wizard->currentPageName(), WP::Welcome);
    for (const QString& page :
         {WP::PackageContent, WP::HardwareInstallation, WP::InstallationDiagram}) {
        click(wizard->btnNext);
        QCOMPARE(wizard->currentPageName(), page);
    }
    // The network page finds the router through the adapter's gateway and moves on by itself.
    click(wizard->btnNext);
    // One click leads past two pages: the network page has already finished its step when the
    // click returns.
    QCOMPARE(wizard->currentPageName(), WP::DiagnosticsTest);
    QVERIFY(wizard->state.NetworkStepDone);
    // The diagnosis runs inside the click, and its message box takes the first queued answer, so
    // the result can be checked on the next line without waiting.
    click(wizard->diagnosticsTestPage()->btnDiagnose);
    QVERIFY(wizard->state.DiagnosticsPassed);
    QCOMPARE(wizard->currentPageName(), WP::LineVerification);
    saveScreenshot(wizard, QStringLiteral("installation-line-verification"));
    click(wizard->btnNext);
    QCOMPARE(wizard->currentPageName(), WP::RouterConfiguration);
}

void TestInstallation::storeTheAccountAndTestIt(WizardFixture& fixture) {
    TfrmWizzard* wizard = fixture.wizard;
    RouterConfigurationPage* account = wizard->routerConfigurationPage();
    QTest::keyClicks(account->editUserName, QStringLiteral("jane"));
    account->cbUserNameList->setCurrentIndex(account->cbUserNameList->findText("@quokka.net"));
    QTest::keyClicks(account->editPassword, QStringLiteral("wombat-42"));
    click(account->btnSubmitUsernamePassword);
    QVERIFY(wizard->state.IspAccountSubmitted);
    QCOMPARE(wizard->currentPageName(), WP::TestIspSettings);
    // Two boxes are answered during this click: Ok to the passed test and Yes to the question
    // about VoIP, after which the phone page is showing.
    click(wizard->testIspSettingsPage()->btnTestISP);
    QVERIFY(wizard->state.IspTestPassed);
    QCOMPARE(wizard->currentPageName(), WP::VoipSetup);
}

void TestInstallation::storeBothPhoneLines(WizardFixture& fixture) {
    TfrmWizzard* wizard = fixture.wizard;
    VoipSetupPage* voip = wizard->voipSetupPage();
    QString caption;
    answerLineOneDialog(caption);
    click(voip->btnLine1CustumSettings);
    QCOMPARE(caption, QStringLiteral("Custom Settings for Line 1"));
    // The offscreen platform gives the focus back to no window when a dialog closes.
    wizard->activateWindow();
    // The focus changes below take effect only in an active window, so the test waits for the
    // activation instead of assuming it.
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    QTest::keyClicks(voip->editVoIPNumber1, QStringLiteral("0291110001"));
    // keyClicks delivers the keys to the given field without moving the focus, so the focus is set
    // by hand as a user's click would do.
    voip->editVoIPPassword1->setFocus();
    QTest::keyClicks(voip->editVoIPPassword1, QStringLiteral("line-one"));
    QTest::keyClicks(voip->editVoIPNumber2, QStringLiteral("0291110002"));
    voip->editVoIPPassword2->setFocus();
    QTest::keyClicks(voip->editVoIPPassword2, QStringLiteral("line-two"));
    // Takes the focus off the second password field before the echo mode is checked and the page
    // is submitted.
    voip->btnSubmitVOIP->setFocus();
    QCOMPARE(voip->editVoIPPassword1->echoMode(), QLineEdit::Password);
    click(voip->btnSubmitVOIP);
    QCOMPARE(wizard->currentPageName(), WP::ManagementSecurity);
}

// Checks that the page starts with the simulator's patched wireless values, replaces them, sets
// the admin password and applies it all, which also ends the program.
void TestInstallation::secureAndFinish(WizardFixture& fixture) {
    TfrmWizzard* wizard = fixture.wizard;
    ManagementSecurityPage* security = wizard->managementSecurityPage();
    QCOMPARE(security->editSSID->text(), QStringLiteral("RV650-4D5E"));
    QCOMPARE(security->editSecurityKey->text(), QStringLiteral("factory1"));
    // The box is ticked, yet no questionnaire opens: the queued Cancel answers the feedback offer,
    // and wholeInstallation checks that the count stays 0.
    security->cbSurvay->setChecked(true);
    QTest::keyClicks(security->editNewPassword, QStringLiteral("s3cret"));
    QTest::keyClicks(security->ediConfirmPassword, QStringLiteral("s3cret"));
    // Typed keys are added to the text already there, so without clearing the name would mix the
    // factory name with "Burrow".
    security->editSSID->clear();
    QTest::keyClicks(security->editSSID, QStringLiteral("Burrow"));
    security->editSecurityKey->clear();
    QTest::keyClicks(security->editSecurityKey, QStringLiteral("wombat-2026"));
    saveScreenshot(wizard, QStringLiteral("installation-security-before-apply"));
    click(security->btnUpdateAdminPassword);
    QVERIFY(wizard->state.AdminPasswordApplied);
    // One entry of 0 means the program was asked to end exactly once, with exit code 0.
    QCOMPARE(fixture.programEnds, QList<int>{0});
}

// Looks at the simulator after its restart, then logs on in a new session with the password the
// wizard stored on this PC.
void TestInstallation::checkTheRouterAfterItsRestart(WizardFixture& fixture) {
    SimThread& sim = fixture.base.sim;
    QVERIFY(sim.waitForListening(10000));
    const QList<std::pair<QString, QString>> saved = {
        {"pppoe/wanlink/username", "jane@quokka.net"},
        {"pppoe/wanlink/password", "wombat-42"},
        {"voip/endpoints/0/loginName", "0291110001"},
        {"voip/endpoints/0/password", "line-one"},
        {"voip/endpoints/0/registrar", "sip.quokka.net"},
        {"voip/endpoints/0/userDomain", "quokka.net"},
        {"voip/endpoints/0/outboundServer", "proxy.quokka.net"},
        {"voip/endpoints/1/loginName", "0291110002"},
        {"voip/endpoints/1/password", "line-two"},
        {"wireless/essid", "Burrow"},
        {"wireless/pskKey", "wombat-2026"},
        {"adminPassword", "s3cret"}};
    // The path is passed as the failure text, since the line number would be the same for each
    // entry.
    for (const auto& [path, value] : saved)
        QVERIFY2(sim.stateValue(path).toString() == value, qPrintable(path));
    // Equal states show that no setting was changed after the save or left out of it.
    QCOMPARE(sim.state(), sim.savedState());
    // The password the next start's automatic logon reads logs on.
    const QString stored = fixture.base.run.storedPassword();
    QCOMPARE(stored, QStringLiteral("s3cret"));
    RecordingPacer pacer;
    catchUpBeforeEveryPass(pacer, sim);
    RouterSession session(pacer);
    TTestResults result;
    RouterLogon(session, stored, parseRouterAddress(sim.address()), result);
    QVERIFY(result.logonOk);
}

// Queues eight answers, one for each message box of the run, and compares the boxes shown with the
// same order. A box too many or too few shifts the later answers and shows up in that comparison.
void TestInstallation::wholeInstallation() {
    WizardFixture fixture;
    setUpKit(fixture);
    // The patched name and key are the ones secureAndFinish expects to find on the security page.
    QVERIFY(fixture.startRouter(simPatch(
        QStringLiteral("wireless"), QJsonObject{{"essid", "RV650-4D5E"}, {"pskKey", "factory1"}})));
    QVERIFY(fixture.startActiveWizard() != nullptr);
    // DiagnosisPassed, IspAccountStored, InternetTestPassed, AskSetUpVoip (Yes), WizardVoipStored,
    // AdminPasswordChanged, OfferFeedback (Cancel), WizardFinished.
    for (MessageAnswer answer :
         {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Yes,
          MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Cancel, MessageAnswer::Ok})
        fixture.presenter().queueAnswer(answer);
    walkToTheDiagnosis(fixture);
    // A failed QCOMPARE leaves only the helper it stands in. Without this check the next step
    // would go on clicking on the wrong page.
    if (QTest::currentTestFailed())
        return;
    storeTheAccountAndTestIt(fixture);
    if (QTest::currentTestFailed())
        return;
    storeBothPhoneLines(fixture);
    if (QTest::currentTestFailed())
        return;
    secureAndFinish(fixture);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::DiagnosisPassed, AppMessage::IspAccountStored,
                         AppMessage::InternetTestPassed, AppMessage::AskSetUpVoip,
                         AppMessage::WizardVoipStored, AppMessage::AdminPasswordChanged,
                         AppMessage::OfferFeedback, AppMessage::WizardFinished}));
    QCOMPARE(fixture.questionnaires, 0);
    QVERIFY(fixture.presenter().systemTexts().isEmpty());
    // Waits up to 200 times 5 ms, one second in all, for open sessions to end, so that the
    // transcript is complete when it is compared.
    for (int wait = 0; wait < 200 && fixture.base.sim.sessionCount() > 0; ++wait)
        QTest::qWait(5);
    QCOMPARE(fixture.base.sim.transcript(), wholeTranscript());
    // The save waits all its sixteen seconds after the password's last wait.
    const QList<int>& sleeps = fixture.pacer().sleeps();
    // The save's waits start just behind the last 1500 ms sleep. With sleeps ending in 1500 and
    // then sixteen times 1000, mid takes exactly those sixteen; sleeps after them are not looked
    // at.
    const qsizetype save = sleeps.lastIndexOf(1500) + 1;
    QCOMPARE(sleeps.mid(save, 16), QList<int>(16, 1000));
    QCOMPARE(fixture.base.run.progress.texts(),
             (QStringList{"Saving ISP information...", "Saving VoIP information...",
                          "Reading VoIP information...", "Saving VoIP information...",
                          "Saving Wireless Settings...", "Saving Admin Password...",
                          "Saving information to ADSL Router....",
                          "Checking the router after its restart..."}));
    // Has to stay behind the transcript comparison, as its own logon sends the simulator further
    // lines.
    checkTheRouterAfterItsRestart(fixture);
}

// Supplies a main with a QApplication, which the widgets need. The moc file is included because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestInstallation)
#include "test_installation.moc"
