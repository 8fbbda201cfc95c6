/*
 * Drives the three settings pages through their widgets and then compares what the user was told,
 * what the simulated router received or holds, and which records and flags the form kept. A test
 * starts the router with a patched state, starts the panel, enters a page through menuitemClic,
 * edits fields and submits. Ini values go in before the router starts, while faults are set after
 * the logon so that the logon itself succeeds. Where nothing may be sent, the command list since
 * the logon is the evidence. All form and page pointers belong to the run in m_panel, which
 * cleanup drops after each test and each data row.
 */
#include "app/routewise/tfrmrouterlogin.h"
#include "platform/appmessages.h"
#include "tests/support/qrdecode.h"
#include "tests/support/screenshot.h"
#include "tests/utility/panelfixture.h"
#include "utility/adminsettingspage.h"
#include "utility/ispsettingspage.h"
#include "utility/tfrmmain.h"
#include "utility/wirelesssettingspage.h"
#include "widgets/picturebutton.h"
#include "widgets/wifiqrcode.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

// The ISP, administrator and wireless pages against the simulator.
class TestSettingsPages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void ispPageShowsTheAccountWithItsRealm_data();
    void ispPageShowsTheAccountWithItsRealm();
    void ispPageWithoutRealmListShowsTheWholeName();
    void ispSubmitChecksItsFields_data();
    void ispSubmitChecksItsFields();
    void ispSubmitRefusesAPastedLineBreak();
    void adminSubmitMessages_data();
    void adminSubmitMessages();
    void adminPasswordChangeBecomesTheLogonPassword();
    void aKeyringRefusalIsToldOnce();
    void storesShowTheirResultWithoutTheHourglass();
    void storeNotConfirmed_data();
    void storeNotConfirmed();
    void wirelessShortListingSendsNothing();
    void channelListStoresItsPositionPlusOne();
    void wirelessPageShowsTheRouter();
    void wirelessControlsEnableRules_data();
    void wirelessControlsEnableRules();
    void wirelessKeyFilterDropsTypedPunctuation();
    void pastedBlankInTheNetworkNameIsSubmitted();
    void wirelessSubmitChecksOnlyWithSecurityOn_data();
    void wirelessSubmitChecksOnlyWithSecurityOn();
    void helpDeskWirelessPageShowsOnAndChannelOne();
    void wirelessQrCodeShowsWhatTheRouterHolds();

private:
    // Builds a new run with the given router state and returns its window, or null if the router
    // or the panel did not start; callers check for null before using it. Tests that need an ini
    // value build the fixture themselves, since here the router starts at once.
    TfrmMain* start(const QJsonObject& state = {});

    // Owns the whole run. It stays set after a failed start too, and cleanup releases it.
    std::unique_ptr<PanelFixture> m_panel;
};

namespace {

// Key presses that carry their text, as a keyboard sends them; any character will do.
void typeText(QWidget* edit, const QString& text) {
    for (const QChar c : text) {
        // QLineEdit inserts the event's text, so the key code need not match the character.
        // Sending key events matters because setText would go past the filter on typed keys.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // sendEvent delivers at once, so the field can be read as soon as typeText returns.
        QApplication::sendEvent(edit, &press);
    }
}

} // namespace

TfrmMain* TestSettingsPages::start(const QJsonObject& state) {
    m_panel = std::make_unique<PanelFixture>();
    if (!m_panel->startRouter(state))
        return nullptr;
    return m_panel->startPanel();
}

void TestSettingsPages::cleanup() {
    m_panel.reset();
}

// The realm column is the expected position in the list, with -1 as the combo box's value for no
// choice. The first account splits into jane and the entry at position 1; the second has a realm
// the list lacks, so only joe remains.
void TestSettingsPages::ispPageShowsTheAccountWithItsRealm_data() {
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("realm");
    QTest::newRow("realm in the list") << "jane@quokka-business.net"
                                       << "jane" << 1;
    QTest::newRow("realm not in the list") << "joe@elsewhere.org"
                                           << "joe" << -1;
}

void TestSettingsPages::ispPageShowsTheAccountWithItsRealm() {
    QFETCH(QString, account);
    QFETCH(QString, user);
    QFETCH(int, realm);
    // The account is part of the router's state before the panel starts, so the page has to read
    // it from the router.
    TfrmMain* form =
        start(simPatch(QStringLiteral("pppoe/wanlink"),
                       QJsonObject{{QStringLiteral("username"), account},
                                   {QStringLiteral("password"), QStringLiteral("pw-1")}}));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labISP);
    IspSettingsPage* page = form->ispPage;
    QCOMPARE(page->editUserName->text(), user);
    // The narrow field leaves room for the realm list; without the list the field is 221 wide.
    QCOMPARE(page->editUserName->width(), 69);
    QVERIFY(page->cbUserNameList->isVisible());
    QCOMPARE(page->cbUserNameList->currentIndex(), realm);
    QCOMPARE(page->editPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(page->editPassword->text(), QStringLiteral("pw-1"));
    // A second entry lists the realms once.
    form->btnCloseClick();
    form->menuitemClic(form->labISP);
    // Two entries into the page must still give three realms; adding them again on each entry
    // would give six.
    QCOMPARE(page->cbUserNameList->count(), 3);
    QCOMPARE(page->cbUserNameList->itemText(0), QStringLiteral("@quokka.net"));
    // The row's name becomes part of the file name, for example utility_isp_realm_in_the_list.
    saveScreenshot(form, QStringLiteral("utility_isp_") +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    // With no realm chosen, the submit sends the user part alone.
    page->editPassword->setText(QStringLiteral("newpass"));
    QTest::mouseClick(page->btnSubmitUsernamePassword, Qt::LeftButton);
    const QString expected = realm < 0 ? user : account;
    QVERIFY(m_panel->commandsSinceLogon().contains(
        QStringLiteral("pppoe set transport wanlink username ") + expected));
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::IspAccountStored});
}

void TestSettingsPages::ispPageWithoutRealmListShowsTheWholeName() {
    m_panel = std::make_unique<PanelFixture>();
    // The setting goes in before the router and panel start. With the list off, the account name
    // is not split at the @ and the field takes the full width.
    m_panel->setIni(QStringLiteral("ROUTER_CONFIGURATION_PAGE"),
                    QStringLiteral("activeateUsenameList"), QStringLiteral("False"));
    QVERIFY(m_panel->startRouter(
        simPatch(QStringLiteral("pppoe/wanlink/username"), QStringLiteral("jane@quokka.net"))));
    TfrmMain* form = m_panel->startPanel();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labISP);
    IspSettingsPage* page = form->ispPage;
    QVERIFY(!page->cbUserNameList->isVisible());
    QCOMPARE(page->editUserName->width(), 221);
    QCOMPARE(page->editUserName->text(), QStringLiteral("jane@quokka.net"));
    // Reading the account shows the progress window with one text, and it must be gone once the
    // page is up.
    QCOMPARE(m_panel->run.progress.texts().size(), 1);
    QVERIFY(!m_panel->run.progress.isShown());
}

void TestSettingsPages::ispSubmitChecksItsFields_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("focused");
    QTest::newRow("no user name") << ""
                                  << "pw" << AppMessage::IspUserNameEmpty << "editUserName";
    QTest::newRow("no password") << "jane"
                                 << "" << AppMessage::IspPasswordEmpty << "editPassword";
    // With both fields empty the user name is reported first, and only that one message appears.
    QTest::newRow("neither") << ""
                             << "" << AppMessage::IspUserNameEmpty << "editUserName";
}

void TestSettingsPages::ispSubmitChecksItsFields() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, message);
    QFETCH(QString, focused);
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    // QApplication::focusWidget() is null while no window of the program is active, and the focus
    // check below uses its result directly.
    form->activateWindow();
    form->menuitemClic(form->labISP);
    IspSettingsPage* page = form->ispPage;
    page->editUserName->setText(user);
    page->editPassword->setText(password);
    // Entering the page may send commands of its own, so the refused submit is judged against this
    // list and not against an empty one.
    const QStringList before = m_panel->commandsSinceLogon();
    QTest::mouseClick(page->btnSubmitUsernamePassword, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{message});
    // The cursor must land in the field the message is about.
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QCOMPARE(m_panel->commandsSinceLogon(), before);
    QVERIFY(!form->flags().ConfigChanged);
}

void TestSettingsPages::ispSubmitRefusesAPastedLineBreak() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labISP);
    IspSettingsPage* page = form->ispPage;
    page->editUserName->setText(QStringLiteral("jane"));
    // Router commands are lines of text, so a break inside the password would turn the rest of it
    // into a command of its own.
    page->editPassword->setText(QStringLiteral("pw\nsystem restart"));
    const QStringList before = m_panel->commandsSinceLogon();
    // The handler is called directly, without a mouse event.
    page->btnSubmitUsernamePasswordClick();
    QCOMPARE(m_panel->commandsSinceLogon(), before);
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
    // The refusal comes as a free text that names the field, not as one of the numbered messages,
    // so the numbers stay empty.
    QCOMPARE(m_panel->run.presenter.systemTexts().size(), 1);
    QVERIFY(m_panel->run.presenter.systemTexts().first().contains(QStringLiteral("password")));
    QVERIFY(page->btnSubmitUsernamePassword->isEnabled());
}

// The two texts are compared with each other, so a missing confirmation counts as a difference.
// The message for an empty password is left for the case where both are empty and therefore equal.
void TestSettingsPages::adminSubmitMessages_data() {
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<int>("message");
    QTest::newRow("different texts") << "one"
                                     << "two" << AppMessage::AdminPasswordsDiffer;
    QTest::newRow("confirmation missing") << "one"
                                          << "" << AppMessage::AdminPasswordsDiffer;
    QTest::newRow("both empty") << ""
                                << "" << AppMessage::AdminPasswordEmpty;
}

void TestSettingsPages::adminSubmitMessages() {
    QFETCH(QString, newPassword);
    QFETCH(QString, confirmation);
    QFETCH(int, message);
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labAdmin);
    AdminSettingsPage* page = form->adminPage;
    QCOMPARE(page->editOldPassword->text(), QStringLiteral("kelpy"));
    // The old password is filled in from the logon and is only displayed; the user cannot edit it.
    QVERIFY(page->editOldPassword->isReadOnly());
    page->editNewPassword->setText(newPassword);
    page->ediConfirmPassword->setText(confirmation);
    QTest::mouseClick(page->btnUpdateAdminPassword, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{message});
    // Opening this page sends nothing either, so the list can be required to be empty.
    QVERIFY(m_panel->commandsSinceLogon().isEmpty());
    QVERIFY(!form->flags().ConfigChanged);
}

void TestSettingsPages::adminPasswordChangeBecomesTheLogonPassword() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labAdmin);
    AdminSettingsPage* page = form->adminPage;
    QCOMPARE(page->labDefaultPassword->text(), QStringLiteral("Default is kelpy"));
    saveScreenshot(form, QStringLiteral("utility_admin"));
    page->editNewPassword->setText(QStringLiteral("Wombat-42"));
    page->ediConfirmPassword->setText(QStringLiteral("Wombat-42"));
    QTest::mouseClick(page->btnUpdateAdminPassword, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::AdminPasswordChanged});
    QVERIFY(form->flags().ConfigChanged);
    // The new password has to arrive in three places: the router, the logon dialog and the stored
    // password. If one kept the old value, a later logon from it would no longer match the router.
    QCOMPARE(m_panel->sim.stateValue(QStringLiteral("adminPassword")).toString(),
             QStringLiteral("Wombat-42"));
    QCOMPARE(m_panel->routewise->logonDialog()->routerPassword(), QStringLiteral("Wombat-42"));
    QCOMPARE(m_panel->run.storedPassword(), QStringLiteral("Wombat-42"));
    // The next entry shows it as the old password and clears the new ones.
    form->btnCloseClick();
    form->menuitemClic(form->labAdmin);
    QCOMPARE(page->editOldPassword->text(), QStringLiteral("Wombat-42"));
    QVERIFY(page->editNewPassword->text().isEmpty());
    QVERIFY(page->ediConfirmPassword->text().isEmpty());
}

// The router takes the change whatever the keyring does; a refusing keyring is told once.
void TestSettingsPages::aKeyringRefusalIsToldOnce() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    // Set after the start, so the refusal meets the password changes and not the logon.
    m_panel->run.secrets.setRefusing(true);
    form->menuitemClic(form->labAdmin);
    AdminSettingsPage* page = form->adminPage;
    // Two different passwords make two changes, and each gives the keyring a reason to refuse.
    for (const QString& password : {QStringLiteral("Wombat-42"), QStringLiteral("Wombat-43")}) {
        page->editNewPassword->setText(password);
        page->ediConfirmPassword->setText(password);
        QTest::mouseClick(page->btnUpdateAdminPassword, Qt::LeftButton);
        // The refusal arrives through the event loop, so the first round waits for it. In the
        // second round the count is already 1 and this passes at once, which is why a further wait
        // follows the loop.
        QTRY_COMPARE(m_panel->run.presenter.systemTexts().size(), 1);
    }
    QTest::qWait(50); // the second refusal has come in by now
    QCOMPARE(m_panel->run.presenter.systemTexts().size(), 1);
    // The success message appears for both changes, because the router accepted both.
    QCOMPARE(m_panel->run.presenter.shownNumbers(),
             (QList<int>{AppMessage::AdminPasswordChanged, AppMessage::AdminPasswordChanged}));
    QVERIFY(m_panel->run.presenter.systemTexts().constFirst().contains(QStringLiteral("keyring")));
    QCOMPARE(m_panel->sim.stateValue(QStringLiteral("adminPassword")).toString(),
             QStringLiteral("Wombat-43"));
}

// The hourglass belongs to the time the router command runs, not to the message after it.
void TestSettingsPages::storesShowTheirResultWithoutTheHourglass() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    QList<int> hourglassAt;
    // The cursor has to be looked at while the message is being shown; after the click it would be
    // restored in either case. The callback holds hourglassAt by reference and is valid only while
    // this function runs.
    m_panel->run.presenter.setWhenShown([&](int number) {
        if (QGuiApplication::overrideCursor() != nullptr)
            hourglassAt.append(number);
    });
    form->menuitemClic(form->labISP);
    form->ispPage->editUserName->setText(QStringLiteral("jane"));
    form->ispPage->editPassword->setText(QStringLiteral("newpass"));
    QTest::mouseClick(form->ispPage->btnSubmitUsernamePassword, Qt::LeftButton);
    form->btnCloseClick();
    form->menuitemClic(form->labAdmin);
    form->adminPage->editNewPassword->setText(QStringLiteral("Wombat-42"));
    form->adminPage->ediConfirmPassword->setText(QStringLiteral("Wombat-42"));
    QTest::mouseClick(form->adminPage->btnUpdateAdminPassword, Qt::LeftButton);
    form->btnCloseClick();
    form->menuitemClic(form->labWireless);
    form->wirelessPage->editSecurityKey->setText(QStringLiteral("burrow-2026"));
    QTest::mouseClick(form->wirelessPage->btnSubmitWIFI, Qt::LeftButton);
    // Proves that all three messages were shown. Without this, an empty hourglassAt could also
    // mean that the callback never ran.
    QCOMPARE(m_panel->run.presenter.shownNumbers(),
             (QList<int>{AppMessage::IspAccountStored, AppMessage::AdminPasswordChanged,
                         AppMessage::WirelessStored}));
    QCOMPARE(hourglassAt, QList<int>{});
    // No store may leave the busy cursor behind after its message.
    QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
}

using FieldTexts = QList<std::pair<QString, QString>>;

// Menu entry, fields and submit button are given by object name, so one test body serves all three
// pages. Each name must match the widget's objectName, or the look-up in the test fails.
void TestSettingsPages::storeNotConfirmed_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<FieldTexts>("fields");
    QTest::addColumn<QString>("submit");
    // Gone: the router closes the session after the first command; else it falls silent.
    QTest::addColumn<bool>("gone");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<bool>("restartNeeded");
    // The one row in which the session is closed, and the one that expects a message. The rows
    // with a silent router expect none.
    QTest::newRow("ISP account: message 7")
        << "labISP" << FieldTexts{{"editUserName", "jane"}, {"editPassword", "newpass"}}
        << "btnSubmitUsernamePassword" << true << QList<int>{AppMessage::IspAccountNotStored}
        << false;
    QTest::newRow("administrator password: nothing shown")
        << "labAdmin"
        << FieldTexts{{"editNewPassword", "Wombat-42"}, {"ediConfirmPassword", "Wombat-42"}}
        << "btnUpdateAdminPassword" << false << QList<int>{} << false;
    // The wireless submit asks for the restart whatever the store's outcome.
    QTest::newRow("wireless: nothing shown, restart still asked")
        << "labWireless" << FieldTexts{{"editSecurityKey", "burrow-2026"}} << "btnSubmitWIFI"
        << false << QList<int>{} << true;
}

// A store the router never confirms changes nothing the panel keeps and gives the page back.
void TestSettingsPages::storeNotConfirmed() {
    QFETCH(QString, item);
    QFETCH(FieldTexts, fields);
    QFETCH(QString, submit);
    QFETCH(bool, gone);
    QFETCH(QList<int>, shown);
    QFETCH(bool, restartNeeded);
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    // findChild searches the whole form, pages included, so no row needs a page pointer.
    auto* entry = form->findChild<PictureButton*>(item);
    QVERIFY(entry != nullptr);
    form->menuitemClic(entry);
    for (const auto& [name, text] : fields) {
        auto* edit = form->findChild<QLineEdit*>(name);
        QVERIFY2(edit != nullptr, qPrintable(name));
        edit->setText(text);
    }
    auto* button = form->findChild<QPushButton*>(submit);
    QVERIFY(button != nullptr);
    // The fault starts only now, after the page has been entered and filled, so that it strikes
    // the store and not the reading of the page.
    if (gone) {
        SimFaults faults;
        faults.closeAfterCommands = 1;
        m_panel->sim.setFaults(faults);
    } else {
        m_panel->silenceRouter();
    }
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), shown);
    QVERIFY(m_panel->run.presenter.systemTexts().isEmpty());
    QVERIFY(!form->flags().ConfigChanged);
    // The two flags are separate: the wireless row expects the restart to be asked for while
    // ConfigChanged stays false.
    QCOMPARE(form->flags().RestartNeeded, restartNeeded);
    // A failed store must not leave the page locked: submit and close both have to work again.
    QVERIFY(button->isEnabled());
    QVERIFY(form->btnClose->isEnabled());
    // The logon dialog keeps the old password, since the router did not confirm the new one.
    QCOMPARE(m_panel->routewise->logonDialog()->routerPassword(), QStringLiteral("kelpy"));
    QVERIFY(m_panel->run.secrets.writes().size() <= 1); // the logon's, none for the store
}

// The listing stops before WPAEnableWPA1 and the key: a store would turn security off.
void TestSettingsPages::wirelessShortListingSendsNothing() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    SimFaults faults;
    // Must be set before the page is entered, because the page reads the listing on entry.
    faults.wirelessShowLines = 6;
    m_panel->sim.setFaults(faults);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    // The key is long enough and a channel is chosen, so the incomplete listing is what holds the
    // submit back, not the check of the key.
    page->editSecurityKey->setText(QStringLiteral("burrow-2026"));
    page->cbChannels->setCurrentIndex(2);
    // setCurrentIndex does not emit activated, which QComboBox keeps for a choice made by the
    // user, so the test sends it by hand.
    emit page->cbChannels->activated(2);
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    // Only the commands that change something are ruled out; reading the wireless settings is
    // allowed.
    for (const QString& line : m_panel->commandsSinceLogon())
        QVERIFY2(!line.startsWith(QStringLiteral("port wireless set")), qPrintable(line));
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
    QVERIFY(!form->flags().ConfigChanged);
    QVERIFY(page->btnSubmitWIFI->isEnabled());
}

void TestSettingsPages::channelListStoresItsPositionPlusOne() {
    // Starts on channel 1, so that a stored 11 can only come from the choice made below.
    TfrmMain* form = start(simPatch(QStringLiteral("wireless/defaultChannel"), 1));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    // Eleven characters, enough to pass the length check if security is on.
    page->editSecurityKey->setText(QStringLiteral("burrow-2026"));
    // Position 10 stands for channel 11, as the list starts at channel 1 with position 0.
    page->cbChannels->setCurrentIndex(10);
    emit page->cbChannels->activated(10);
    // The record changes with the choice itself, before the submit sends it to the router.
    QCOMPARE(form->records().WirelessSettings.defaultChannel, QStringLiteral("11"));
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::WirelessStored});
    QCOMPARE(m_panel->sim.stateValue(QStringLiteral("wireless/defaultChannel")).toString(),
             QStringLiteral("11"));
}

void TestSettingsPages::wirelessPageShowsTheRouter() {
    TfrmMain* form =
        start(simPatch(QStringLiteral("wireless"),
                       QJsonObject{{QStringLiteral("essid"), QStringLiteral("Burrow")},
                                   {QStringLiteral("defaultChannel"), 6},
                                   {QStringLiteral("wpa"), true},
                                   {QStringLiteral("wpa1"), true},
                                   {QStringLiteral("pskKey"), QStringLiteral("dingo-den-9")}}));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    QVERIFY(page->rbEnableWIFI->isChecked());
    QCOMPARE(page->editSSID->text(), QStringLiteral("Burrow"));
    QCOMPARE(page->cbChannels->count(), 11);
    // The frequency follows from the channel: 2407 + 5 × 6 = 2437 MHz.
    QCOMPARE(page->cbChannels->currentText(), QStringLiteral("Channel 6 (2.437 GHz)"));
    QVERIFY(page->rbEnableSecutiry->isChecked());
    QCOMPARE(page->editSecurityKey->text(), QStringLiteral("dingo-den-9"));
    QVERIFY(page->editSecurityKey->isEnabled());
    saveScreenshot(form, QStringLiteral("utility_wireless"));
}

// The clicks run in the order given, from a start with wireless and security on. networkEnabled
// stands for the name, the channel list and both security buttons, while wirelessOn and wpa
// describe the record.
void TestSettingsPages::wirelessControlsEnableRules_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("networkEnabled");
    QTest::addColumn<bool>("keyEnabled");
    QTest::addColumn<bool>("wirelessOn");
    QTest::addColumn<bool>("wpa");
    // Turning wireless off disables the security buttons but leaves the security setting in the
    // record, so wpa stays true.
    QTest::newRow("wireless off disables everything")
        << QStringList{"rbDisableWIFI"} << false << false << false << true;
    QTest::newRow("security off disables the key")
        << QStringList{"rbDisableSecutiry"} << true << false << true << false;
    // Security is turned off first, since its buttons are disabled while wireless is off. When
    // wireless returns, the name is enabled again but the key is not, because its state depends on
    // both settings.
    QTest::newRow("wireless back on keeps the key off when security is off")
        << QStringList{"rbDisableSecutiry", "rbDisableWIFI", "rbEnableWIFI"} << true << false
        << true << false;
    QTest::newRow("wireless back on with security on enables the key")
        << QStringList{"rbDisableWIFI", "rbEnableWIFI"} << true << true << true << true;
    QTest::newRow("security on again")
        << QStringList{"rbDisableSecutiry", "rbEnableSecutiry"} << true << true << true << true;
}

void TestSettingsPages::wirelessControlsEnableRules() {
    QFETCH(QStringList, clicks);
    QFETCH(bool, networkEnabled);
    QFETCH(bool, keyEnabled);
    QFETCH(bool, wirelessOn);
    QFETCH(bool, wpa);
    TfrmMain* form =
        start(simPatch(QStringLiteral("wireless"),
                       QJsonObject{{QStringLiteral("wpa"), true},
                                   {QStringLiteral("wpa1"), true},
                                   {QStringLiteral("pskKey"), QStringLiteral("longkey123")}}));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    // A name that matches no radio button would hand a null widget to mouseClick.
    for (const QString& name : clicks)
        QTest::mouseClick(page->findChild<QRadioButton*>(name), Qt::LeftButton);
    QCOMPARE(page->editSSID->isEnabled(), networkEnabled);
    QCOMPARE(page->cbChannels->isEnabled(), networkEnabled);
    QCOMPARE(page->rbEnableSecutiry->isEnabled(), networkEnabled);
    QCOMPARE(page->rbDisableSecutiry->isEnabled(), networkEnabled);
    QCOMPARE(page->editSecurityKey->isEnabled(), keyEnabled);
    const TWirelessInfo& record = form->records().WirelessSettings;
    QCOMPARE(record.wirelessEnabled, wirelessOn);
    // Security counts as on only with both flags set, so clearing either one gives false.
    QCOMPARE(record.wpaEnabled && record.wpa1Enabled, wpa);
}

void TestSettingsPages::wirelessKeyFilterDropsTypedPunctuation() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    for (QLineEdit* edit : {page->editSSID, page->editSecurityKey}) {
        edit->clear();
        // Typed blanks and most ASCII punctuation are dropped. Letters, digits, the hyphen, the
        // underscore, the backslash, the backquote, the bar and the tilde remain, and so does the
        // é, which shows that the filter is not limited to ASCII.
        typeText(edit, QStringLiteral("a b!\"#$%&'()*+,./:;<=>?@[]^{}c-_\\`|~9é"));
        QCOMPARE(edit->text(), QStringLiteral("abc-_\\`|~9é"));
    }
    // The record follows the typing at once, without a submit, and holds the filtered text.
    QCOMPARE(form->records().WirelessSettings.essid, QStringLiteral("abc-_\\`|~9é"));
    QCOMPARE(form->records().WirelessSettings.preSharedKey, QStringLiteral("abc-_\\`|~9é"));
}

void TestSettingsPages::pastedBlankInTheNetworkNameIsSubmitted() {
    TfrmMain* form = start();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    page->editSSID->clear();
    // The filter acts on typed keys, so a blank that comes from the clipboard stays in the name.
    // This replaces whatever the clipboard held.
    QApplication::clipboard()->setText(QStringLiteral("Home Net"));
    page->editSSID->paste();
    QCOMPARE(page->editSSID->text(), QStringLiteral("Home Net"));
    // setChecked does not emit clicked, so the handler is called by itself and the button is then
    // set to match. With security off, the submit does not check the key.
    page->rbDisableSecutiryClick();
    page->rbDisableSecutiry->setChecked(true);
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::WirelessStored});
    // The blank must survive the command line as well, not just the field.
    QCOMPARE(m_panel->sim.stateValue(QStringLiteral("wireless/essid")).toString(),
             QStringLiteral("Home Net"));
}

void TestSettingsPages::wirelessSubmitChecksOnlyWithSecurityOn_data() {
    QTest::addColumn<QString>("ssid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("wirelessOff");
    QTest::addColumn<int>("message");
    QTest::addColumn<bool>("restart");
    // The key has ten characters, so only the empty name can cause the refusal.
    QTest::newRow("empty name") << ""
                                << "longenough" << false
                                << AppMessage::WirelessNameEmptyWithSecurity << false;
    // Seven characters are refused and eight in the next row are accepted, which pins the limit
    // from both sides.
    QTest::newRow("short key") << "Burrow"
                               << "1234567" << false << AppMessage::PanelWirelessKeyTooShort
                               << false;
    QTest::newRow("eight characters pass")
        << "Burrow"
        << "12345678" << false << AppMessage::WirelessStored << true;
    // Both fields are empty and would fail both checks, yet the store goes through because
    // wireless is off.
    QTest::newRow("wireless off skips both checks")
        << ""
        << "" << true << AppMessage::WirelessStored << true;
}

void TestSettingsPages::wirelessSubmitChecksOnlyWithSecurityOn() {
    QFETCH(QString, ssid);
    QFETCH(QString, key);
    QFETCH(bool, wirelessOff);
    QFETCH(int, message);
    QFETCH(bool, restart);
    // Security is on from the start, as the checks of name and key depend on it.
    TfrmMain* form =
        start(simPatch(QStringLiteral("wireless"),
                       QJsonObject{{QStringLiteral("wpa"), true}, {QStringLiteral("wpa1"), true}}));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    page->editSSID->setText(ssid);
    page->editSecurityKey->setText(key);
    if (wirelessOff)
        QTest::mouseClick(page->rbDisableWIFI, Qt::LeftButton);
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{message});
    // One column serves both flags: a refused submit leaves them false, a completed store sets
    // them both.
    QCOMPARE(form->flags().RestartNeeded, restart);
    QCOMPARE(form->flags().ConfigChanged, restart);
    QVERIFY(page->btnSubmitWIFI->isEnabled());
    QVERIFY(form->btnClose->isEnabled());
}

void TestSettingsPages::helpDeskWirelessPageShowsOnAndChannelOne() {
    m_panel = std::make_unique<PanelFixture>();
    m_panel->setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    // The router is given values that differ from what the page should show, wireless off and
    // channel 9, so a page that read them would fail the checks below.
    QVERIFY(m_panel->startRouter(
        simPatch(QStringLiteral("wireless"), QJsonObject{{QStringLiteral("disable"), true},
                                                         {QStringLiteral("defaultChannel"), 9}})));
    TfrmMain* form = m_panel->startPanel();
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    QVERIFY(page->rbEnableWIFI->isChecked());
    // Position 0 is channel 1.
    QCOMPARE(page->cbChannels->currentIndex(), 0);
    QVERIFY(page->rbEnableSecutiry->isChecked());
    QVERIFY(!m_panel->commandsSinceLogon().contains(QStringLiteral("port wireless show")));
    // In this mode the submit has no visible effect: no message and no request for a restart.
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QVERIFY(!form->flags().RestartNeeded);
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
}

// The code is of the router's values, not of the typed ones, until a store has taken them.
void TestSettingsPages::wirelessQrCodeShowsWhatTheRouterHolds() {
    TfrmMain* form =
        start(simPatch(QStringLiteral("wireless"),
                       QJsonObject{{QStringLiteral("essid"), QStringLiteral("Burrow")},
                                   {QStringLiteral("wpa"), true},
                                   {QStringLiteral("wpa1"), true},
                                   {QStringLiteral("pskKey"), QStringLiteral("dingo-den-9")}}));
    QVERIFY(form != nullptr);
    form->menuitemClic(form->labWireless);
    WirelessSettingsPage* page = form->wirelessPage;
    auto* button = page->findChild<QPushButton*>(QStringLiteral("btnShowQrCode"));
    QVERIFY(button != nullptr);
    QVERIFY(!page->qrCode->isVisible());
    // Long enough to be stored later, and different from the router's key, so the payload tells
    // which of the two was used.
    page->editSecurityKey->setText(QStringLiteral("typed-not-stored"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(page->qrCode->isVisible());
    // In this Wi-Fi text format T is the kind of security, S the network name and P the key.
    QCOMPARE(page->qrCode->payload(), QStringLiteral("WIFI:T:WPA;S:Burrow;P:dingo-den-9;;"));
    saveScreenshot(form, QStringLiteral("utility_wireless_qr_page"));
    saveScreenshot(page->qrCode, QStringLiteral("utility_wireless_qr_code"));
    // Reading the picture back needs zbar. Where it is not installed, the payload alone is
    // checked.
    if (zbarInstalled())
        QCOMPARE(decodeQrCode(page->qrCode), page->qrCode->payload());
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::WirelessStored});
    // The code that is already open changes with the store, without a second click on the button.
    QCOMPARE(page->qrCode->payload(), QStringLiteral("WIFI:T:WPA;S:Burrow;P:typed-not-stored;;"));
    // Going to another page must close the code, since it shows the key.
    form->menuitemClic(form->labISP);
    QVERIFY(!page->qrCode->isVisible());
}

// Creates the QApplication that the widgets, the focus and the clipboard need.
QTEST_MAIN(TestSettingsPages)
#include "test_settingspages.moc"
