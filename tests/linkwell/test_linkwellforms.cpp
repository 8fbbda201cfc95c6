/*
 * Drives the logon dialog, the main window and the DHCP dialog by clicks, keys and field texts
 * against a simulated router, then checks what the user is told and which lines the router
 * received. Most tests of the main window build a MainWindowFixture, which logs on; its
 * showAndRead() then waits for the reading and empties the transcript, so that what follows is the
 * test's own doing. Message boxes are recorded instead of shown, so a click does not wait for
 * someone to dismiss them. Code that must act while a click or a reading is still running is
 * started from a timer.
 */
#include "linkwell/linkwellrun.h"
#include "linkwell/linkwellstate.h"
#include "linkwell/routerreading.h"
#include "linkwell/saveprogress.h"
#include "linkwell/tfrmadvancesettings.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/tfrmprogress.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/support/closedport.h"
#include "tests/support/screenshot.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// A router set up for a site: both accounts, the DHCP server off and one route into the site link.
// Several tests rest on the server being off, so a test that needs it on has to replace that
// entry.
QJsonObject siteRouter(const QString& internetUser) {
    QJsonObject state = patchOf({
        {QStringLiteral("pppoe/wanlink/username"), internetUser},
        {QStringLiteral("pppoe/wanlink/password"), QStringLiteral("joe-pass")},
        {QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("site7@linkwell")},
        {QStringLiteral("pppoe/wanlinkLinkwell/password"), QStringLiteral("site-pass")},
        {QStringLiteral("dhcpServer/enabled"), false},
    });
    state.insert(
        QStringLiteral("routes"),
        QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("linkwell0")},
                               {QStringLiteral("destination"), QStringLiteral("10.20.0.0")},
                               {QStringLiteral("netmask"), QStringLiteral("255.255.0.0")},
                               {QStringLiteral("interface"), QStringLiteral("ipwanLinkwell")}}});
    return state;
}

// The main window over the simulator, with the forms it opens.
struct MainWindowFixture {
    // Logs on through the router helper instead of the dialog. Whether that worked is kept in
    // `ok`, which a test has to check before it relies on the window.
    explicit MainWindowFixture(const QJsonObject& state) {
        ok = router.start(state) && router.logOn();
        // Fills in what a successful logon through the dialog leaves in the state. `this->` is
        // needed because the parameter `state` hides the member.
        this->state.LogonAddress = router.address();
        this->state.LogonPassword = QStringLiteral("kelpy");
    }
    // Shows the window and waits until it has read the router; forgets what the reading sent.
    bool showAndRead() {
        window.show();
        // The range box is empty until the reading fills it, with a factory router too, so its
        // text serves as the sign that the router has been read. After 20 seconds the wait gives
        // up and the result is false.
        const bool read =
            QTest::qWaitFor([this] { return !window.editVPNLanIP->text().isEmpty(); }, 20000);
        // The progress window had the focus while it was up.
        window.activateWindow();
        // Later checks of hasFocus() depend on this: a field in a window that is not active does
        // not have the focus.
        const bool active = QTest::qWaitForWindowActive(&window);
        // Called for its wait, not its result: it returns once the router has taken in all that
        // reached it. Without it a late line of the reading could arrive after the clearing and
        // look like the test's own.
        router.transcript();
        router.sim.clearTranscript();
        return read && active;
    }
    // The same, then the site box cleared: a save stores the Internet account alone.
    bool showForTheInternetAlone() {
        // A router that failed to start is reported at once, without the long wait for a reading
        // that cannot come.
        if (!ok || !showAndRead())
            return false;
        window.cbVPN->setChecked(false);
        // With both boxes clear a save would end without sending, so the Internet box must have
        // been found checked.
        return window.cbActivateInternetAccontConfig->isChecked();
    }
    // Saves jane's Internet account alone; how often the window said it had finished.
    int saveJanesInternetAccount() {
        window.editISPUsername->setText(QStringLiteral("jane@isp.example"));
        window.editISPPassword->setText(QStringLiteral("jane-pass"));
        // The spy has to be in place before the click, because the save runs to its end inside
        // click(); the count can therefore be read right after it.
        QSignalSpy finished(&window, &TfrmLinkwellMain::finished);
        window.btnSaveSetings->click();
        return int(finished.count());
    }

    bool ok = false;
    LinkwellRouter router;
    RecordingMessages messages;
    TfrmProgress progressWindow;
    SaveProgress progress{progressWindow};
    TfrmAdvanceSettings advanceSettings{messages};
    LinkwellState state;
    // Has to stay last. Members are built from top to bottom and destroyed in reverse, so the
    // window comes after what it is given here and goes before it.
    TfrmLinkwellMain window{router.session, progress, messages, router.pc, advanceSettings, state};
};

} // namespace

// The class has no members of its own: each test builds its router, session or window afresh, so a
// test can be run alone or in another order.
class TestLinkwellForms : public QObject {
    Q_OBJECT

private slots:
    void logonDialogStartsWithTheDefaults();
    void defaultAddressBox();
    void logonDisablesBothLinks();
    void logonWithAWrongPassword();
    void logonWithoutARouter();
    void logonCancelSendsNothing();
    void runLogsOnThenShowsTheMainWindow();
    void runCancelledNeverShowsTheMainWindow();
    void mainWindowFilledFromTheRouter();
    void guestAccountLeavesTheInternetBoxClear();
    void checkBoxRules();
    void dotFilterOfTheLocalRange();
    void siteChecksComeInOrder();
    void unreadableLocalRangeIsRefused_data();
    void unreadableLocalRangeIsRefused();
    void controlCharactersAreRefused();
    void nothingCheckedEndsWithoutSending();
    void cancelReenablesBothLinks();
    void advanceSettingsDialog();
    void hiddenWindowKeys();
    void saveThroughTheWindow();
    void windowManagerCloseIsCancel();
    void closeDuringTheReadingWaitsThenCancels();
    void closeOfTheProgressWindowIsTheProgramsClose();
    void rangeBoxesTakeDigitsOnly();
    void fieldsAreBounded();
    void emptyInternetAccountIsRefusedWithTheSite();
    void internetOnlySaveRefuses_data();
    void internetOnlySaveRefuses();
    void internetOnlySaveStoresSavesAndRestarts();
    void internetOnlySaveTheRouterDidNotKeepIsTold();
    void dhcpRangeOutsideTheSubnetIsRefused_data();
    void dhcpRangeOutsideTheSubnetIsRefused();
    void cancelAfterTheRouterDroppedTheSessionLogsOnAgain();
    void cancelWithTheRouterGoneIsTold();
};

// Nothing is pressed here, so a session that was not connected is enough.
void TestLinkwellForms::logonDialogStartsWithTheDefaults() {
    RecordingPacer pacer;
    RouterSession session(pacer);
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(session, messages, state);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kalvor Linkwell Logon"));
    QCOMPARE(dialog.size(), QSize(387, 169));
    QCOMPARE(dialog.editRouterUserName->text(), QStringLiteral("admin"));
    QCOMPARE(dialog.editRouterPassword->text(), QStringLiteral("kelpy"));
    QCOMPARE(dialog.editRouterPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.editIPAddress->text(), QStringLiteral("10.0.0.2"));
    // The address field is locked for as long as the default box is checked; defaultAddressBox
    // covers the switch between the two.
    QVERIFY(!dialog.editIPAddress->isEnabled());
    QVERIFY(dialog.cbDefaultIP->isChecked());
    QCOMPARE(dialog.btnLogon->text(), QStringLiteral("Login"));
    QCOMPARE(dialog.btnCancel->text(), QStringLiteral("Cancel"));
    dialog.show();
    saveScreenshot(&dialog, QStringLiteral("linkwell-logon"));
}

void TestLinkwellForms::defaultAddressBox() {
    RecordingPacer pacer;
    RouterSession session(pacer);
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(session, messages, state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.cbDefaultIP->click();
    QVERIFY(dialog.editIPAddress->isEnabled());
    // The focus may change a few events later than the click, so it is waited for.
    QTRY_VERIFY(dialog.editIPAddress->hasFocus());
    dialog.editIPAddress->setText(QStringLiteral("192.168.7.1"));
    dialog.cbDefaultIP->click();
    QVERIFY(!dialog.editIPAddress->isEnabled());
    QCOMPARE(dialog.editIPAddress->text(), QStringLiteral("10.0.0.2"));
}

// A successful logon ends with switching both PPPoE links off. From then on the program owes the
// router the way back, which a save or Cancel provides.
void TestLinkwellForms::logonDisablesBothLinks() {
    LinkwellRouter router;
    QVERIFY(router.start());
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(router.session, messages, state);
    dialog.cbDefaultIP->setChecked(false);
    dialog.editIPAddress->setText(router.address());
    // The name field is shown only: the logon is always "admin".
    dialog.editRouterUserName->setText(QStringLiteral("root"));
    // The whole exchange with the router runs inside click(), so the dialog's result and the state
    // are final when it returns, even though the dialog was not shown.
    dialog.btnLogon->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(state.LogonAddress, router.address());
    QCOMPARE(state.LogonPassword, QStringLiteral("kelpy"));
    QVERIFY(messages.texts.isEmpty());
    QCOMPARE(router.transcript(),
             QStringList({QStringLiteral("admin"), QStringLiteral("kelpy"),
                          QStringLiteral("system info"),
                          QStringLiteral("pppoe set transport wanlink disabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell disabled")}));
    // Looks at the simulator's state as well, to see that the line took effect and was not merely
    // received.
    QCOMPARE(router.sim.stateValue(QStringLiteral("pppoe/wanlink/enabled")).toBool(), false);
}

// A refused password leaves the dialog open for another try, with its buttons usable and the focus
// in the password field. The links must still be untouched, since nobody has logged on.
void TestLinkwellForms::logonWithAWrongPassword() {
    LinkwellRouter router;
    QVERIFY(router.start());
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(router.session, messages, state);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.cbDefaultIP->setChecked(false);
    dialog.editIPAddress->setText(router.address());
    dialog.editRouterPassword->setText(QStringLiteral("wrong"));
    dialog.btnLogon->click();
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Please provide the correct password.")});
    QCOMPARE(messages.kinds, QList{LinkwellMessages::Kind::Error});
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.btnLogon->isEnabled() && dialog.btnCancel->isEnabled());
    QTRY_VERIFY(dialog.editRouterPassword->hasFocus());
    // Looks for the link command instead of comparing the whole transcript, because the attempt
    // has sent lines of its own.
    QVERIFY(!router.transcript().contains(QStringLiteral("pppoe set transport wanlink disabled")));
}

// A connection that cannot be made is told apart from a wrong password by its own caption and
// text, and the buttons are usable again afterwards.
void TestLinkwellForms::logonWithoutARouter() {
    RecordingPacer pacer;
    RouterSession session(pacer);
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(session, messages, state);
    dialog.cbDefaultIP->setChecked(false);
    // The address field takes a port behind the address, which lets the test aim at one where the
    // connection fails.
    dialog.editIPAddress->setText(QStringLiteral("127.0.0.1:%1").arg(closedPort()));
    dialog.btnLogon->click();
    QCOMPARE(messages.captions, QStringList{QStringLiteral("Connection Error")});
    QCOMPARE(messages.texts,
             QStringList{QStringLiteral("The software was unable to establish a connection to "
                                        "the router. \r\nPlease ensure that you used the correct "
                                        "IP address.")});
    QVERIFY(dialog.btnLogon->isEnabled() && dialog.btnCancel->isEnabled());
    // An address that could not be reached must not be left in the state as if a logon had
    // succeeded there.
    QVERIFY(state.LogonAddress.isEmpty());
}

// Before a logon the links have not been touched, so this Cancel has nothing to switch back on,
// unlike the Cancel of the main window.
void TestLinkwellForms::logonCancelSendsNothing() {
    LinkwellRouter router;
    QVERIFY(router.start());
    RecordingMessages messages;
    LinkwellState state;
    TfrmLinkwellLogon dialog(router.session, messages, state);
    dialog.show();
    dialog.btnCancel->click();
    QVERIFY(state.LogonCancelled);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(router.transcript().isEmpty());
}

void TestLinkwellForms::runLogsOnThenShowsTheMainWindow() {
    LinkwellRouter router;
    QVERIFY(router.start(siteRouter(QStringLiteral("joe@isp.example"))));
    RecordingMessages messages;
    LinkwellRun run(router.pacer, messages, &router.backend);
    // start() does not return until the logon dialog is closed, so the clicks are queued
    // beforehand. The zero timer fires once the dialog's event loop runs.
    QTimer::singleShot(0, &run.logonDialog(), [&] {
        run.logonDialog().cbDefaultIP->setChecked(false);
        run.logonDialog().editIPAddress->setText(router.address());
        run.logonDialog().btnLogon->click();
    });
    QVERIFY(run.start());
    QCOMPARE(run.state().LogonAddress, router.address());
    QVERIFY(run.mainWindow().isVisible());
    // The window can be visible before the router has been read, so the site name is waited for,
    // not compared at once.
    QTRY_COMPARE_WITH_TIMEOUT(run.mainWindow().editVPNUsername->text(),
                              QStringLiteral("site7@linkwell"), 20000);
}

void TestLinkwellForms::runCancelledNeverShowsTheMainWindow() {
    LinkwellRouter router;
    QVERIFY(router.start());
    RecordingMessages messages;
    LinkwellRun run(router.pacer, messages, &router.backend);
    QTimer::singleShot(0, &run.logonDialog(), [&] { run.logonDialog().btnCancel->click(); });
    QVERIFY(!run.start());
    QVERIFY(run.state().LogonCancelled);
    QVERIFY(!run.mainWindow().isVisible());
    // Leaves queued events some time to run. A window or a reading started late by mistake would
    // otherwise go unnoticed by the check of the transcript.
    QTest::qWait(50);
    QVERIFY(router.transcript().isEmpty());
}

// Follows each value of siteRouter() into the field, box or list where the window shows it.
void TestLinkwellForms::mainWindowFilledFromTheRouter() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY2(f.ok, qPrintable(f.router.sim.errorString()));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Kalvor Linkwell router setup 2.8a"));
    QVERIFY(f.showAndRead());
    TfrmLinkwellMain& w = f.window;
    QCOMPARE(w.editISPUsername->text(), QStringLiteral("joe@isp.example"));
    QCOMPARE(w.editISPPassword->text(), QStringLiteral("joe-pass"));
    QVERIFY(w.cbActivateInternetAccontConfig->isChecked());
    QVERIFY(w.editISPUsername->isEnabled() && w.editISPPassword->isEnabled());
    QCOMPARE(w.editVPNUsername->text(), QStringLiteral("site7@linkwell"));
    QCOMPARE(w.editVPNPassword->text(), QStringLiteral("site-pass"));
    QCOMPARE(w.editVPNLanIP->text(), QStringLiteral("127.0.0.0/24"));
    QVERIFY(w.cbVPN->isChecked() && w.editVPNLanIP->isEnabled());
    QStringList sites;
    for (int row = 0; row < w.lbSiteIPs->count(); ++row)
        sites.append(w.lbSiteIPs->item(row)->text());
    // The default ranges come first and the route found on the router is added behind them.
    QCOMPARE(sites, defaultSiteRanges() << QStringLiteral("10.20.0.0/16"));
    // Counts the route found on the router, not the default ranges that stand before it in the
    // list.
    QCOMPARE(w.RouteCount(), 1);
    // The server was found off: the dialog's box says it is to stay off, with the default range.
    QVERIFY(f.advanceSettings.dhcpToBeDisabled());
    QCOMPARE(w.DhcpRangeStart(), QStringLiteral("100"));
    QCOMPARE(w.DhcpRangeEnd(), QStringLiteral("199"));
    QVERIFY(!f.progressWindow.isVisible());
    saveScreenshot(&w, QStringLiteral("linkwell-main"));
}

// An account under the guest name counts as no Internet account: the box stays clear and the
// fields locked. It is the same account that checkBoxRules finds in the fields after the box is
// cleared.
void TestLinkwellForms::guestAccountLeavesTheInternetBoxClear() {
    MainWindowFixture f(
        patchOf({{QStringLiteral("pppoe/wanlink/username"), QStringLiteral("guest@rudevovodo")},
                 {QStringLiteral("pppoe/wanlink/password"), QStringLiteral("plumb")}}));
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    QVERIFY(!f.window.cbActivateInternetAccontConfig->isChecked());
    QVERIFY(!f.window.editISPUsername->isEnabled());
    // No site account: the site box stays clear and its fields off.
    QVERIFY(!f.window.cbVPN->isChecked());
    QVERIFY(!f.window.editVPNUsername->isEnabled() && !f.window.editVPNLanIP->isEnabled());
    // This state leaves the DHCP server as the factory has it, so the dialog does not start out as
    // disabled.
    QVERIFY(!f.advanceSettings.dhcpToBeDisabled());
}

// The window is not shown, so no reading runs and the boxes and fields change through the test
// alone.
void TestLinkwellForms::checkBoxRules() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    // Puts the box into a known position first, so that the click further down clears it.
    w.cbActivateInternetAccontConfig->setChecked(true);
    w.editISPUsername->setText(QStringLiteral("joe"));
    w.cbActivateInternetAccontConfig->click();
    QCOMPARE(w.editISPUsername->text(), QStringLiteral("guest@rudevovodo"));
    QCOMPARE(w.editISPPassword->text(), QStringLiteral("plumb"));
    QVERIFY(!w.editISPUsername->isEnabled() && !w.editISPPassword->isEnabled());
    // The site box is still clear because nothing was read, so this click checks it and the one
    // after the loop clears it again.
    w.cbVPN->click();
    // The controls are of different classes; the casts give the braced list one element type,
    // without which the loop would not compile. The object name in the failure text tells which
    // control was meant.
    for (QWidget* control :
         {static_cast<QWidget*>(w.editVPNUsername), static_cast<QWidget*>(w.editVPNPassword),
          static_cast<QWidget*>(w.editVPNLanIP), static_cast<QWidget*>(w.editNewSiteIP),
          static_cast<QWidget*>(w.btnAddSiteIP), static_cast<QWidget*>(w.btnDeleteSiteIP),
          static_cast<QWidget*>(w.lbSiteIPs)})
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    w.cbVPN->click();
    QVERIFY(!w.editVPNLanIP->isEnabled() && !w.lbSiteIPs->isEnabled());
}

// Sends real key events, because setText() goes past the filter: unreadableLocalRangeIsRefused
// puts "x/24" into the same box that way.
void TestLinkwellForms::dotFilterOfTheLocalRange() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    f.window.cbVPN->setChecked(true);
    QLineEdit* edit = f.window.editVPNLanIP;
    edit->clear();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral(".10..0a.0 .0/.24."));
    QCOMPARE(edit->text(), QStringLiteral("10.0.0.0/24"));
    // Backspace reaches the box as a control character and must get through the filter.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("10.0.0.0/2"));
}

// Each pass saves, expects the complaint about one field and then fills that field, so the next
// message shows which check follows. The order is user name, password, local range and finally the
// remote sites.
void TestLinkwellForms::siteChecksComeInOrder() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    QVERIFY(f.showAndRead());
    w.cbVPN->setChecked(true);
    // The reading has filled the range at least, so the fields are emptied to let the first check
    // fail.
    for (QLineEdit* edit : {w.editVPNUsername, w.editVPNPassword, w.editVPNLanIP})
        edit->clear();
    const struct {
        QLineEdit* edit;
        QString value;
        QString message;
    } steps[] = {{w.editVPNUsername, QStringLiteral("site"),
                  QStringLiteral("Please provide a site username!")},
                 {w.editVPNPassword, QStringLiteral("pass"),
                  QStringLiteral("Please provide a site password!")},
                 {w.editVPNLanIP, QStringLiteral("10.1.1.0/24"),
                  QStringLiteral("Please provide a site lan ip range!")}};
    for (const auto& step : steps) {
        f.messages.clear();
        w.btnSaveSetings->click();
        QCOMPARE(f.messages.texts, QStringList{step.message});
        QTRY_VERIFY(step.edit->hasFocus());
        step.edit->setText(step.value);
    }
    // The default ranges are in the list after a reading, so it has to be emptied for the last
    // check to fail.
    w.lbSiteIPs->clear();
    f.messages.clear();
    w.btnSaveSetings->click();
    QCOMPARE(f.messages.texts,
             QStringList{QStringLiteral("Please provide at least one remote site ip range!")});
    // Checked after all the refusals: none of the attempts may have sent a line, because the
    // checks come before the first command.
    QVERIFY(f.router.transcript().isEmpty());
    QVERIFY(w.btnSaveSetings->isEnabled());
}

// A few of the ranges that TestLanRange::readableRanges refuses, here for what the window does
// about them.
void TestLinkwellForms::unreadableLocalRangeIsRefused_data() {
    QTest::addColumn<QString>("range");
    QTest::newRow("no prefix") << "10.0.0.0";
    QTest::newRow("host address") << "10.0.0.1/24";
    QTest::newRow("not an address") << "x/24";
}

void TestLinkwellForms::unreadableLocalRangeIsRefused() {
    QFETCH(QString, range);
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    QVERIFY(f.showAndRead());
    w.cbVPN->setChecked(true);
    // The account fields are filled so that the earlier checks pass and the range alone is at
    // fault.
    w.editVPNUsername->setText(QStringLiteral("site"));
    w.editVPNPassword->setText(QStringLiteral("pass"));
    w.editVPNLanIP->setText(range);
    w.btnSaveSetings->click();
    QCOMPARE(f.messages.texts.size(), 1);
    // The message gives a well-formed range as an example. None of the rows contains that text, so
    // it cannot come from an echo of the input.
    QVERIFY(f.messages.texts.first().contains(QStringLiteral("10.0.0.0/24")));
    QTRY_VERIFY(w.editVPNLanIP->hasFocus());
    QVERIFY(f.router.transcript().isEmpty());
    // The PC's own address must not have been changed either; a save that got past the checks
    // could have done so.
    QVERIFY(f.router.addressCalls.isEmpty());
    // Nor does the DHCP dialog open on it.
    w.btnAdvanceSettings->click();
    // The second message is the button's refusal. Had the dialog opened, the click would be
    // waiting in it.
    QCOMPARE(f.messages.texts.size(), 2);
    QVERIFY(!f.advanceSettings.isVisible());
}

// A command ends at its line break, so what follows the break in this password would reach the
// router as a command of its own, here a restart. The save has to refuse the value as a whole
// before it sends anything.
void TestLinkwellForms::controlCharactersAreRefused() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    QVERIFY(f.showAndRead());
    w.cbVPN->setChecked(true);
    w.editVPNUsername->setText(QStringLiteral("site"));
    w.editVPNPassword->setText(QStringLiteral("pass\r\nsystem restart"));
    w.editVPNLanIP->setText(QStringLiteral("10.1.1.0/24"));
    w.btnSaveSetings->click();
    QCOMPARE(f.messages.texts.size(), 1);
    QVERIFY(f.messages.texts.first().contains(QStringLiteral("site password")));
    QTRY_VERIFY(w.editVPNPassword->hasFocus());
    QVERIFY(f.router.transcript().isEmpty());

    // The Internet account alone is refused the same way.
    w.cbVPN->setChecked(false);
    w.cbActivateInternetAccontConfig->setChecked(true);
    w.editISPUsername->setText(QStringLiteral("joe\t"));
    w.editISPPassword->setText(QStringLiteral("pass"));
    f.messages.clear();
    w.btnSaveSetings->click();
    // value(0) gives an empty string when no message was recorded, so a missing message fails the
    // check instead of reading past the end of the list.
    QVERIFY(f.messages.texts.value(0).contains(QStringLiteral("Internet username")));
    QVERIFY(f.router.transcript().isEmpty());
}

// The window is not shown, so the router is not read and both boxes are still clear. The save then
// has nothing to store and goes straight to its end, with `finished` emitted once.
void TestLinkwellForms::nothingCheckedEndsWithoutSending() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    f.window.btnSaveSetings->click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(f.router.transcript().isEmpty());
}

// Undoes what the logon did: both links were switched off there and would stay off if the program
// simply ended. It works without a reading too, as the window is not shown here.
void TestLinkwellForms::cancelReenablesBothLinks() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    f.window.btnCancel->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.router.transcript(),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled")}));
}

void TestLinkwellForms::advanceSettingsDialog() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    TfrmAdvanceSettings& d = f.advanceSettings;
    QCOMPARE(d.windowTitle(), QStringLiteral("Advance Settings"));
    QCOMPARE(d.size(), QSize(216, 139));
    bool seen = false;
    // The dialog runs inside the click further down, so the checks are queued to run in it and the
    // last step presses OK to let the click return. `seen` proves that they ran at all.
    QTimer::singleShot(0, &d, [&] {
        seen = true;
        // Found off on the router: box checked, edits off, the default range shown.
        QCOMPARE(d.chDHCPCustom->text(), QStringLiteral("DHCP Disabled"));
        QVERIFY(!d.editStart->isEnabled() && !d.editEnd->isEnabled());
        // The label carries the first three octets of the window's range, so the edits hold the
        // last octet alone.
        QCOMPARE(d.labStart->text(), QStringLiteral("127.0.0."));
        QCOMPARE(d.labEnd->text(), QStringLiteral("127.0.0."));
        QCOMPARE(d.editStart->text(), QStringLiteral("100"));
        QCOMPARE(d.editEnd->text(), QStringLiteral("199"));
        saveScreenshot(&d, QStringLiteral("linkwell-advance-settings-off"));
        // The box is checked while the server is off, so this click clears it and switches the
        // server on.
        d.chDHCPCustom->click();
        QCOMPARE(d.chDHCPCustom->text(), QStringLiteral("DHCP Enabled"));
        QVERIFY(d.editStart->isEnabled());
        d.editStart->setText(QStringLiteral("50"));
        d.editEnd->setText(QStringLiteral("90"));
        saveScreenshot(&d, QStringLiteral("linkwell-advance-settings"));
        d.btnOK->click();
    });
    f.window.btnAdvanceSettings->click();
    QVERIFY(seen);
    // Switching the server on needs no warning; this also leaves the list empty for the exact
    // comparison of kinds below.
    QVERIFY(f.messages.texts.isEmpty());
    // OK hands the octets to the window, where a save finds them.
    QCOMPARE(f.window.DhcpRangeStart(), QStringLiteral("50"));
    QCOMPARE(f.window.DhcpRangeEnd(), QStringLiteral("90"));
    QVERIFY(!d.dhcpToBeDisabled());

    // Switching the server off warns, and still keeps the edits' values.
    QTimer::singleShot(0, &d, [&] {
        d.chDHCPCustom->click();
        // The click above has locked the edits again. setText() still works on a locked field,
        // where typed keys would not.
        d.editEnd->setText(QStringLiteral("95"));
        d.btnOK->click();
    });
    f.window.btnAdvanceSettings->click();
    QCOMPARE(f.messages.kinds, QList{LinkwellMessages::Kind::Warning});
    QVERIFY(f.messages.texts.first().startsWith(
        QStringLiteral("If DHCP is disabled a connection to the modem will not be\r\n")));
    QCOMPARE(f.window.DhcpRangeEnd(), QStringLiteral("95"));
    QVERIFY(d.dhcpToBeDisabled());
}

void TestLinkwellForms::hiddenWindowKeys() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    const int normal = f.window.height();
    QTest::keyClick(&f.window, Qt::Key_F5, Qt::ShiftModifier);
    // Shift+F5 makes the window 528 - 388 = 140 pixels taller and Shift+F4 takes that back. The
    // last check shows that F5 without Shift changes nothing.
    QCOMPARE(f.window.height(), normal + 528 - 388);
    saveScreenshot(&f.window, QStringLiteral("linkwell-main-expanded"));
    QTest::keyClick(&f.window, Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(f.window.height(), normal);
    QTest::keyClick(&f.window, Qt::Key_F5);
    QCOMPARE(f.window.height(), normal);
}

void TestLinkwellForms::saveThroughTheWindow() {
    QJsonObject state = siteRouter(QStringLiteral("joe@isp.example"));
    // Replaces the whole dhcpServer entry, which siteRouter() had switched off.
    state.insert(QStringLiteral("dhcpServer"), QJsonObject{{QStringLiteral("enabled"), true}});
    MainWindowFixture f(state);
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    // The range has to stay on loopback, where the simulator can be reached.
    f.window.editVPNLanIP->setText(QStringLiteral("127.0.0.0/24"));
    f.window.lbSiteIPs->clear();
    f.window.lbSiteIPs->addItem(QStringLiteral("10.40.0.0/16"));
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    bool pictured = false;
    QTimer watch;
    // The save runs inside click(), so a timer looks in every 20 ms. It waits until the progress
    // window offers its Cancel button, which marks a save under way, and `pictured` makes it act
    // once.
    connect(&watch, &QTimer::timeout, this, [&] {
        if (pictured || !f.progress.cancelButton()->isVisible())
            return;
        pictured = true;
        // While the save runs the window's own Save and Cancel must be off, so that neither can be
        // started on top of it.
        QVERIFY(!f.window.btnSaveSetings->isEnabled() && !f.window.btnCancel->isEnabled());
        saveScreenshot(&f.progressWindow, QStringLiteral("linkwell-save-in-progress"));
    });
    watch.start(20);
    f.window.btnSaveSetings->click();
    watch.stop();
    QVERIFY(pictured);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.messages.texts.value(0),
             QStringLiteral("The router has been successfully updated with the new "
                            "settings.\r\nThis application will now exit."));
    // One site in the list gives one saved route; the route the router started with must not
    // remain beside it. This is the state kept by "system config save", not the running one.
    QCOMPARE(f.router.sim.savedState()[QStringLiteral("routes")].toArray().size(), 1);
    QCOMPARE(
        f.router.sim.savedState()[QStringLiteral("routes")][0][QStringLiteral("name")].toString(),
        QStringLiteral("linkwell0"));
}

// The window manager's close (Alt+F4, a close button) is Cancel: both links go back on.
void TestLinkwellForms::windowManagerCloseIsCancel() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    // The close event is taken over by Cancel, which closes the window itself.
    f.window.close();
    QCOMPARE(finished.count(), 1);
    QVERIFY(!f.window.isVisible());
    QCOMPARE(f.router.transcript(),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled")}));
    // The logon in the fixture had switched both links off, so finding them on shows that Cancel's
    // lines took effect.
    QCOMPARE(f.router.sim.stateValue(QStringLiteral("pppoe/wanlink/enabled")).toBool(), true);
    QCOMPARE(f.router.sim.stateValue(QStringLiteral("pppoe/wanlinkLinkwell/enabled")).toBool(),
             true);
}

// While the router is read, Save, Cancel and Advance Settings show disabled, and a close waits
// for the reading; then it is Cancel.
void TestLinkwellForms::closeDuringTheReadingWaitsThenCancels() {
    // Shows the window directly instead of through showAndRead(), because the test has to act in
    // the middle of the reading.
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    // The findings are carried out of the timer's function and checked afterwards: a failing check
    // macro inside it would leave that function alone and let the test run on.
    bool seen = false;
    bool buttonsOff = false;
    bool stayedOpen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        // The progress window being up is the sign that the reading has begun; `seen` limits the
        // attempt to the first time.
        if (seen || !f.progressWindow.isVisible())
            return;
        seen = true;
        buttonsOff = !f.window.btnSaveSetings->isEnabled() && !f.window.btnCancel->isEnabled() &&
                     !f.window.btnAdvanceSettings->isEnabled();
        // close() returns false when the window refuses the event, and the window must then still
        // be on the screen.
        stayedOpen = !f.window.close() && f.window.isVisible();
    });
    watch.start(5);
    f.window.show();
    // Nothing closes the window a second time, so `finished` can come from the remembered close
    // alone.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    watch.stop();
    QVERIFY(seen);
    QVERIFY(buttonsOff);
    QVERIFY(stayedOpen);
    QVERIFY(!f.window.isVisible());
    const QStringList transcript = f.router.transcript();
    // The transcript also holds the commands of the reading, so just its end is compared: the two
    // lines of Cancel must be the last.
    QCOMPARE(transcript.mid(transcript.size() - 2),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled")}));
}

// Alt+F4 while the progress window has the focus: it stays up, and the close is the main
// window's (held back until the reading ends, then Cancel).
void TestLinkwellForms::closeOfTheProgressWindowIsTheProgramsClose() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    bool closed = false;
    bool progressStayed = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (closed || !f.progressWindow.isVisible())
            return;
        closed = true;
        // The cast selects QWidget::close(), which sends the close event that a window manager's
        // close leads to, whatever TfrmProgress itself may declare under that name.
        static_cast<QWidget&>(f.progressWindow).close();
        // Taken right after the close: neither window may have gone at that moment, as the reading
        // is still using the progress window.
        progressStayed = f.progressWindow.isVisible() && f.window.isVisible();
    });
    watch.start(5);
    f.window.show();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    watch.stop();
    QVERIFY(closed);
    QVERIFY(progressStayed);
    // Refusing the close must not leave the progress window behind once the reading has ended.
    QVERIFY(!f.progressWindow.isVisible());
    const QStringList transcript = f.router.transcript();
    QCOMPARE(transcript.mid(transcript.size() - 2),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled")}));
}

void TestLinkwellForms::rangeBoxesTakeDigitsOnly() {
    RecordingMessages messages;
    TfrmAdvanceSettings d(messages);
    // Without octets the boxes start empty, so their text afterwards is what was typed.
    d.prepare(QStringLiteral("10.0.0."), QString(), QString());
    d.show();
    for (QLineEdit* edit : {d.editStart, d.editEnd}) {
        edit->setFocus();
        // The letters, the dot and the blank are refused, which leaves 1, 2, 9 and 3. The box
        // holds three characters, so the 3 is dropped.
        QTest::keyClicks(edit, QStringLiteral("1a.b2 c93"));
        QCOMPARE(edit->text(), QStringLiteral("129"));
    }
}

// The limits cut text that is set or pasted as well as typed text, so an overlong value cannot
// reach a command.
void TestLinkwellForms::fieldsAreBounded() {
    MainWindowFixture f(QJsonObject{});
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    const QString pasted(5000, QLatin1Char('x'));
    for (QLineEdit* edit :
         {w.editISPUsername, w.editISPPassword, w.editVPNUsername, w.editVPNPassword}) {
        edit->setText(pasted);
        QCOMPARE(edit->text().size(), 128);
    }
    for (QLineEdit* edit : {w.editVPNLanIP, w.editNewSiteIP}) {
        edit->setText(pasted);
        QCOMPARE(edit->text().size(), 18);
    }
    RecordingPacer pacer;
    RouterSession session(pacer);
    LinkwellState state;
    TfrmLinkwellLogon dialog(session, f.messages, state);
    dialog.editRouterPassword->setText(pasted);
    QCOMPARE(dialog.editRouterPassword->text().size(), 128);
    dialog.editIPAddress->setText(pasted);
    // Room for an address with a port: 15 characters, the colon and five digits.
    QCOMPARE(dialog.editIPAddress->text().size(), 21);
}

// The Internet account goes out with the site's: an empty one is refused there too.
void TestLinkwellForms::emptyInternetAccountIsRefusedWithTheSite() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    QVERIFY(f.showAndRead());
    const struct {
        QLineEdit* edit;
        QString message;
    } fields[] = {{w.editISPUsername, QStringLiteral("Please provide a internet username!")},
                  {w.editISPPassword, QStringLiteral("Please provide a internet pasword!")}};
    for (const auto& field : fields) {
        // The text is put back at the end of the pass, so that the next pass has one empty field
        // and its message cannot come from this one.
        const QString kept = field.edit->text();
        field.edit->clear();
        f.messages.clear();
        w.btnSaveSetings->click();
        QCOMPARE(f.messages.texts, QStringList{field.message});
        QTRY_VERIFY(field.edit->hasFocus());
        field.edit->setText(kept);
    }
    QVERIFY(f.router.transcript().isEmpty());
    QVERIFY(w.btnSaveSetings->isEnabled());
}

// `atPassword` tells which of the two fields must have the focus after the refusal.
void TestLinkwellForms::internetOnlySaveRefuses_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("atPassword");
    // Builds the expected text for either field; arg() fills in both places of %1 with the same
    // name.
    const auto refusal = [](const char* field) {
        return QStringLiteral("The %1 holds a line break or another invisible control character, "
                              "perhaps pasted with it. The router cannot take it.\n\nRetype the "
                              "%1 and try again.")
            .arg(QLatin1String(field));
    };
    QTest::newRow("no user name") << ""
                                  << "jane-pass"
                                  << "Please provide a internet username!" << false;
    QTest::newRow("no password") << "jane"
                                 << ""
                                 << "Please provide a internet pasword!" << true;
    // With both fields empty there is one message, not two: the first failing check ends the save.
    QTest::newRow("neither: the user name first") << ""
                                                  << ""
                                                  << "Please provide a internet username!" << false;
    QTest::newRow("a tab in the user name") << "jane\t"
                                            << "jane-pass" << refusal("Internet username") << false;
    QTest::newRow("a second command in the password")
        << "jane"
        << "jane-pass\r\nsystem restart" << refusal("Internet password") << true;
}

// The Internet account alone (the site box clear): each refusal names the field, puts the
// focus there and sends nothing.
void TestLinkwellForms::internetOnlySaveRefuses() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(bool, atPassword);
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.showForTheInternetAlone());
    TfrmLinkwellMain& w = f.window;
    w.editISPUsername->setText(user);
    w.editISPPassword->setText(password);
    QSignalSpy finished(&w, &TfrmLinkwellMain::finished);
    w.btnSaveSetings->click();
    QCOMPARE(f.messages.texts, QStringList{message});
    // A refusal is shown as information, because nothing has happened yet; a save that fails at
    // the router is a warning.
    QCOMPARE(f.messages.kinds, QList{LinkwellMessages::Kind::Information});
    QTRY_VERIFY((atPassword ? w.editISPPassword : w.editISPUsername)->hasFocus());
    QVERIFY(f.router.transcript().isEmpty());
    // `finished` ends the program, so it must not come while the user still has a field to
    // correct.
    QCOMPARE(finished.count(), 0);
    QVERIFY(w.btnSaveSetings->isEnabled());
}

// A router that hangs at the account: the save still ends the program, but says the account
// was not set instead of ending as if it had been.
void TestLinkwellForms::internetOnlySaveTheRouterDidNotKeepIsTold() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.showForTheInternetAlone());
    // Set after the reading, which would otherwise be exposed to the fault too. The simulator
    // hangs at the user name, the first line this save sends.
    SimFaults hang;
    hang.hangAtCommand = QStringLiteral("pppoe set transport wanlink username");
    f.router.sim.setFaults(hang);
    // The window finishes even though the router has stopped answering, so the user is not left
    // with a window that cannot get on.
    QCOMPARE(f.saveJanesInternetAccount(), 1);
    QCOMPARE(f.messages.texts.size(), 1);
    QCOMPARE(f.messages.kinds.value(0), LinkwellMessages::Kind::Warning);
    QVERIFY2(f.messages.texts.value(0).startsWith(
                 QStringLiteral("The Internet account was not set: the router stopped answering")),
             qPrintable(f.messages.texts.value(0)));
}

// Stored, both links back on, saved and restarted; then the program ends without a word.
void TestLinkwellForms::internetOnlySaveStoresSavesAndRestarts() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.showForTheInternetAlone());
    QCOMPARE(f.saveJanesInternetAccount(), 1);
    QVERIFY(f.messages.texts.isEmpty());
    const QStringList sent = f.router.transcript();
    // Two lines for the account, four at the end and at least one read-back between them make
    // seven or more. It also keeps the cuts below within the list.
    QVERIFY(sent.size() > 6);
    QCOMPARE(sent.mid(0, 2),
             QStringList({QStringLiteral("pppoe set transport wanlink username jane@isp.example"),
                          QStringLiteral("pppoe set transport wanlink password jane-pass")}));
    // The order matters. The logon switched the links off, so they go back on before the
    // configuration is saved, or the restart would bring them up disabled. The restart comes last
    // because it ends the session.
    QCOMPARE(sent.mid(sent.size() - 4),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
                          QStringLiteral("system config save"), QStringLiteral("system restart")}));
    // Between them only the read-backs of the account: nothing of the site went out.
    for (const QString& line : sent.mid(2, sent.size() - 6))
        QCOMPARE(line, QStringLiteral("pppoe show transport wanlink"));
    // Read from the saved state, since that is what the router starts with after the restart.
    const QJsonObject wan =
        f.router.sim.savedState()[QStringLiteral("pppoe")][QStringLiteral("wanlink")].toObject();
    QCOMPARE(wan.value(QStringLiteral("username")).toString(), QStringLiteral("jane@isp.example"));
    QCOMPARE(wan.value(QStringLiteral("password")).toString(), QStringLiteral("jane-pass"));
}

void TestLinkwellForms::dhcpRangeOutsideTheSubnetIsRefused_data() {
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("serverOn");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("message");
    // The places are the start and end of the DHCP range, the LAN range, and the first and last
    // address allowed in it.
    const QString misfit = QStringLiteral(
        "The DHCP range %1 to %2 does not fit into the site lan ip range %3: the addresses this "
        "PC and the DHCP server may take there run from %4 to %5.\r\nPlease choose a range "
        "inside it under Advance Settings.");
    // A /25 from .0 ends at .127, which leaves .3 to .126. The start of 100 fits, but the default
    // end of 199 does not.
    QTest::newRow("/25, the default range")
        << "127.0.0.0/25" << true << "100"
        << "199"
        << misfit.arg("127.0.0.100", "127.0.0.199", "127.0.0.0/25", "127.0.0.3", "127.0.0.126");
    // With the server off the range's end is still this PC's address.
    QTest::newRow("/26, server off")
        << "127.0.0.0/26" << false << "100"
        << "199"
        << misfit.arg("127.0.0.100", "127.0.0.199", "127.0.0.0/26", "127.0.0.3", "127.0.0.62");
    // Both octets lie inside the subnet; it is their order alone that makes the range unusable,
    // and the same message is used.
    QTest::newRow("start after end")
        << "127.0.0.0/24" << true << "90"
        << "50"
        << misfit.arg("127.0.0.90", "127.0.0.50", "127.0.0.0/24", "127.0.0.3", "127.0.0.254");
    // The router takes .2, so the allowed octets begin at 3.
    QTest::newRow("the router's own address")
        << "127.0.0.0/24" << true << "2"
        << "50"
        << misfit.arg("127.0.0.2", "127.0.0.50", "127.0.0.0/24", "127.0.0.3", "127.0.0.254");
    // An empty octet leaves the bare prefix "127.0.0." in the message.
    QTest::newRow("empty end") << "127.0.0.0/24" << true << "100"
                               << ""
                               << misfit.arg("127.0.0.100", "127.0.0.", "127.0.0.0/24", "127.0.0.3",
                                             "127.0.0.254");
    // A /30 ends at .3 and its last host is the router's .2, so no DHCP range could be right and
    // the message asks for another LAN range instead. With /29 there is room from .3 to .6.
    QTest::newRow("/30 leaves no room")
        << "127.0.0.0/30" << true << "100"
        << "199"
        << "The site lan ip range 127.0.0.0/30 leaves no address for this PC beside the router's "
           "127.0.0.2.\r\nPlease provide a range with a prefix length of 29 or less.";
}

void TestLinkwellForms::dhcpRangeOutsideTheSubnetIsRefused() {
    QFETCH(QString, range);
    QFETCH(bool, serverOn);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, message);
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    TfrmLinkwellMain& w = f.window;
    QVERIFY(f.showAndRead());
    // Set before the dialog is opened, as the dialog takes its first three octets from this box.
    w.editVPNLanIP->setText(range);
    TfrmAdvanceSettings& d = f.advanceSettings;
    QTimer::singleShot(0, &d, [&] {
        // siteRouter() has the server off, so it is switched on while the edits are filled and
        // then set as the row wants it. The dialog accepts octets that do not fit; it is the save
        // that refuses them.
        d.setDhcpToBeDisabled(false);
        d.editStart->setText(start);
        d.editEnd->setText(end);
        d.setDhcpToBeDisabled(!serverOn);
        d.btnOK->click();
    });
    w.btnAdvanceSettings->click();
    // Drops whatever the dialog had to say, so that the comparison below sees the message of the
    // save alone.
    f.messages.clear();
    w.btnSaveSetings->click();
    QCOMPARE(f.messages.texts, QStringList{message});
    QVERIFY(f.router.transcript().isEmpty());
    QVERIFY(f.router.addressCalls.isEmpty());
    QVERIFY(w.btnSaveSetings->isEnabled() && w.btnCancel->isEnabled());
}

// The router restarted meanwhile (the session is closed): Cancel logs on again for the links.
void TestLinkwellForms::cancelAfterTheRouterDroppedTheSessionLogsOnAgain() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    // A second session restarts the router, so the window's own session loses its connection
    // without having asked for it.
    RecordingPacer pacer;
    RouterSession other(pacer);
    TTestResults result;
    RouterLogon(other, QStringLiteral("kelpy"), parseRouterAddress(f.router.address()), result);
    QVERIFY(result.logonOk);
    other.SendRouterLine(QStringLiteral("system restart"));
    // Both waits are needed before Cancel: the window's session must have noticed the drop, and
    // the simulator must be listening again, or the new logon would find nobody there.
    QTRY_VERIFY(f.router.session.RouterSessionClosed());
    QTRY_VERIFY(f.router.sim.isListening());
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    f.window.btnCancel->click();
    QCOMPARE(finished.count(), 1);
    // The new logon happens silently; the user is not told of a drop that could be mended.
    QVERIFY(f.messages.texts.isEmpty());
    const QStringList transcript = f.router.transcript();
    // The second session's logon and restart are in the transcript as well, so just the last five
    // lines are compared: a full logon and then the two links.
    QCOMPARE(transcript.mid(transcript.size() - 5),
             QStringList({QStringLiteral("admin"), QStringLiteral("kelpy"),
                          QStringLiteral("system info"),
                          QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled")}));
}

void TestLinkwellForms::cancelWithTheRouterGoneIsTold() {
    MainWindowFixture f(siteRouter(QStringLiteral("joe@isp.example")));
    QVERIFY(f.ok);
    QVERIFY(f.showAndRead());
    // Unlike the restart in the test above, the router does not come back, so the links cannot be
    // switched on again.
    f.router.sim.stop();
    QSignalSpy finished(&f.window, &TfrmLinkwellMain::finished);
    f.window.close();
    // The program still ends, and does so once; the warning tells the user how to get the links
    // back by hand.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(f.messages.texts,
             QStringList{QStringLiteral("The router could not be reached to switch its Internet "
                                        "links back on.\r\nSwitch the router off and on again "
                                        "to restore them.")});
    QCOMPARE(f.messages.kinds, QList{LinkwellMessages::Kind::Warning});
}

// Widgets need a full application object, which this main creates, unlike the one used for
// TestLanRange.
QTEST_MAIN(TestLinkwellForms)
#include "test_linkwellforms.moc"
