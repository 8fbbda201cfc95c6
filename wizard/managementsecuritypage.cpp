/*
 * Lets the user change the administrator password, the network name and the wireless key with one
 * Apply. enterPage fills m_host.records.WirelessSettings and the boxes from it; the click checks
 * the boxes against that same record, hands them to ApplySecurity, then records and reports the
 * result. So enterPage has to run before a click. The wizard finishes only when the administrator
 * password was taken; otherwise the page stays open for another try. In help-desk mode this page
 * neither loads the wireless settings nor applies anything.
 */
#include "wizard/managementsecuritypage.h"

#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/plaininput.h"
#include "messages/readerroles.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/wirelessinfo.h"
#include "widgets/wifiqrcode.h"
#include "widgets/wirelesskeyfilter.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/securityapply.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kSecurityHelp = 43;
constexpr int kGroupLeft = 8;
constexpr int kGroupWidth = 400;
constexpr int kFieldLeft = 190;
constexpr int kFieldWidth = 196;
constexpr int kChecksHeight = 48;
// Six bold lines of the comment; the designed 72 pixels hold them only in the narrowest fonts.
constexpr int kCommentHeight = 80;
// The comment ends at 4 + 80 = 84, which leaves 4 pixels above this group.
constexpr int kPasswordTop = 88;
// The password group ends at 88 + 110 = 198, again 4 pixels above. This group ends at 310, and the
// button row starts at 318, so a change of height here moves into that row.
constexpr int kWirelessTop = 202;

// Makes a caption and its box in one row of `group`, which owns both. The caption runs from 10 to
// 188, 2 pixels short of the box, and the box ends at 386 inside the 400 of the group. `masked`
// hides the typed characters.
QLineEdit* addField(QGroupBox* group, const QString& caption, const char* name, int top,
                    bool masked) {
    auto* label = new QLabel(caption, group);
    label->setGeometry(10, top, kFieldLeft - 12, 21);
    auto* edit = new QLineEdit(group);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(kFieldLeft, top, kFieldWidth, 21);
    if (masked)
        edit->setEchoMode(QLineEdit::Password);
    // A reader names the box by its caption, not by the group's title.
    label->setBuddy(edit);
    return edit;
}

// editSSIDKeyPress on the network name and the key: typed punctuation that the router's
// console would misread is dropped. Pasted text is checked on Apply instead.
class NetworkKeyFilter final : public QObject {
public:
    NetworkKeyFilter(const AppContext& context, QObject* parent)
        : QObject(parent)
        , m_context(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The mode is read at each event, not when the filter is made. In help-desk mode nothing
        // is dropped.
        if (event->type() != QEvent::KeyPress || m_context.HelpDeskMode)
            return QObject::eventFilter(watched, event);
        // Keys without text, such as the arrows, give an empty string and pass. Returning true
        // swallows the key press before the box sees it.
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return typed.size() == 1 && isDroppedNetworkKey(typed.front());
    }

private:
    const AppContext& m_context;
};

} // namespace

ManagementSecurityPage::ManagementSecurityPage(PageHost& host, const PageRow& pageRow,
                                               QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    labSecurityComment = new QLabel(this);
    labSecurityComment->setObjectName(QStringLiteral("labSecurityComment"));
    labSecurityComment->setGeometry(8, 4, 523, kCommentHeight);
    labSecurityComment->setWordWrap(true);
    labSecurityComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = labSecurityComment->font();
    bold.setBold(true);
    labSecurityComment->setFont(bold);
    buildPasswordGroup();
    buildWirelessGroup();
    imageSecurity = new QLabel(this);
    keepFromReaders(imageSecurity);
    imageSecurity->setObjectName(QStringLiteral("imageSecurity"));
    // Starts at 416, right of the groups, and its width leaves 8 pixels free at the page's right
    // edge.
    imageSecurity->setGeometry(kGroupLeft + kGroupWidth + 8, kPasswordTop + 8,
                               kWidth - kGroupWidth - 24, 210);
    imageSecurity->setAlignment(Qt::AlignCenter);
    btnUpdateAdminPassword = new QPushButton(QStringLiteral("Apply"), this);
    btnUpdateAdminPassword->setObjectName(QStringLiteral("btnUpdateAdminPassword"));
    // Spans 333 to 408, so that its right edge lines up with the groups above.
    btnUpdateAdminPassword->setGeometry(kGroupLeft + kGroupWidth - 75, 318, 75, 25);
    m_host.watchHelp(btnUpdateAdminPassword, 41);
    connect(btnUpdateAdminPassword, &QPushButton::clicked, this,
            &ManagementSecurityPage::btnUpdateAdminPasswordClick);
    // Below the key's group, on the Apply row: the group has no room beside the key.
    qrCode = new WifiQrCode(this);
    QPushButton* showQrCode = qrCode->makeButton(this);
    showQrCode->setGeometry(kGroupLeft, 318, 110, 25);
    m_host.watchHelp(showQrCode, 62);
    buildChecks();
    // One filter serves both boxes. It is installed here because buildWirelessGroup has to create
    // them first, and the page owns it.
    auto* filter = new NetworkKeyFilter(context(), this);
    editSSID->installEventFilter(filter);
    editSecurityKey->installEventFilter(filter);
}

void ManagementSecurityPage::buildPasswordGroup() {
    gbAdminPassword = new QGroupBox(QStringLiteral("Administration Password"), this);
    gbAdminPassword->setObjectName(QStringLiteral("gbAdminPassword"));
    gbAdminPassword->setGeometry(kGroupLeft, kPasswordTop, kGroupWidth, 110);
    editOldPassword = addField(gbAdminPassword, QStringLiteral("Enter old password:"),
                               "editOldPassword", 22, true);
    // Only shown, never typed: enterPage fills it, and the click does not read it.
    editOldPassword->setReadOnly(true);
    m_host.watchHelp(editOldPassword, 38);
    labOldPasswordNote = new QLabel(gbAdminPassword);
    labOldPasswordNote->setObjectName(QStringLiteral("labOldPasswordNote"));
    labOldPasswordNote->setGeometry(kFieldLeft, 42, kFieldWidth, 16);
    // A disabled label is drawn grey, which marks it as a side note.
    labOldPasswordNote->setEnabled(false);
    editNewPassword = addField(gbAdminPassword, QStringLiteral("Enter new password:"),
                               "editNewPassword", 58, true);
    m_host.watchHelp(editNewPassword, 39);
    ediConfirmPassword = addField(gbAdminPassword, QStringLiteral("Confirm new password:"),
                                  "ediConfirmPassword", 84, true);
    m_host.watchHelp(ediConfirmPassword, 40);
}

void ManagementSecurityPage::buildWirelessGroup() {
    gbWirelessSecurity = new QGroupBox(QStringLiteral("Wireless Security"), this);
    gbWirelessSecurity->setObjectName(QStringLiteral("gbWirelessSecurity"));
    gbWirelessSecurity->setGeometry(kGroupLeft, kWirelessTop, kGroupWidth, 108);
    editSSID = addField(gbWirelessSecurity, QStringLiteral("SSID (Wireless network name) :"),
                        "editSSID", 22, false);
    editSSID->setToolTip(QStringLiteral("Name for your wireless network"));
    m_host.watchHelp(editSSID, 60);
    // Not masked, unlike the passwords, so the user can read the key that other devices will need.
    editSecurityKey = addField(gbWirelessSecurity, QStringLiteral("WPA 1 Shared Key :"),
                               "editSecurityKey", 52, false);
    editSecurityKey->setToolTip(QStringLiteral("This is the security key for your wireless "
                                               "network, you strongly urged to change this now."));
    m_host.watchHelp(editSecurityKey, 61);
    auto* format = new QLabel(QStringLiteral(" Format: No less than 8 alphanumeric characters"),
                              gbWirelessSecurity);
    format->setGeometry(10, 78, kGroupWidth - 20, 21);
    format->setObjectName(QStringLiteral("labKeyFormat"));
    format->setEnabled(false);
}

// White bold text on a dark strip, so that it reads with or without the operator's picture.
void ManagementSecurityPage::buildChecks() {
    panelChecks = new QWidget(this);
    panelChecks->setObjectName(QStringLiteral("panelChecks"));
    panelChecks->setGeometry(0, kHeight - kChecksHeight, kWidth, kChecksHeight);
    // A plain child widget does not paint its background by itself; without this the dark strip
    // would be missing and the white text hard to read.
    panelChecks->setAutoFillBackground(true);
    QPalette dark = panelChecks->palette();
    dark.setColor(QPalette::Window, QColor(0x1f, 0x3a, 0x68));
    dark.setColor(QPalette::WindowText, Qt::white);
    panelChecks->setPalette(dark);
    QFont bold = font();
    bold.setBold(true);
    cbDeafultWebsite = new QCheckBox(panelChecks);
    cbDeafultWebsite->setObjectName(QStringLiteral("cbDeafultWebsite"));
    cbDeafultWebsite->setGeometry(8, 4, kWidth - 16, 19);
    cbSurvay = new QCheckBox(QStringLiteral("Take part in a application survey."), panelChecks);
    cbSurvay->setObjectName(QStringLiteral("cbSurvay"));
    cbSurvay->setGeometry(8, 25, kWidth - 16, 19);
    for (QCheckBox* box : {cbDeafultWebsite, cbSurvay}) {
        box->setFont(bold);
        // The colour is also set on the box itself, because some native styles ignore the palette
        // for a check box's text.
        box->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    }
}

void ManagementSecurityPage::enterPage() {
    AppContext& app = context();
    TWirelessInfo& wireless = m_host.records.WirelessSettings;
    // Help-desk mode shows the help topic and uses the record as it stands. Otherwise the router's
    // current values are loaded, which has to happen before the boxes below are filled from them.
    if (app.HelpDeskMode)
        m_host.showHelpTopic(kSecurityHelp);
    else
        LoadWirelessInfo(m_host.session(), wireless);
    editNewPassword->setFocus();
    // On this page the Cancel button serves as Skip; later code that hides or shows
    // WizardButton::Cancel means this button.
    setButtonText(WizardButton::Cancel, QStringLiteral("Skip"));
    editSSID->setText(wireless.essid);
    editSecurityKey->setText(wireless.preSharedKey);
    // The key is passed on only when both WPA flags are set. With either one off the code gets the
    // network name and an empty key.
    qrCode->setHeld(wireless.essid, wireless.wpaEnabled && wireless.wpa1Enabled
                                        ? wireless.preSharedKey
                                        : QString());
    // Taken from the setup file, not asked from the router, which is why the note below it speaks
    // of the factory default.
    editOldPassword->setText(
        app.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("RouterAdminPassword")));
    labOldPasswordNote->setText(QStringLiteral("The factory default password"));
    labSecurityComment->setText(
        app.CompanyName + QStringLiteral(" recommends users to change the ") + app.RouterName +
        QStringLiteral("'s administrative password and wireless WPA security key for security "
                       "purposes. You will use the administrative password to log onto the ") +
        app.RouterName +
        QStringLiteral(" when you want to manage the setting via the management utility or "
                       "Graphical User Interface and the WPA security key will protect your "
                       "wireless interface from unauthorized connections."));
    m_host.setTitle(readValue(QStringLiteral("Heading")));
    loadPicture(imageSecurity, QStringLiteral("ImageSecurity"));
    // With Previous and Next hidden, the page offers Apply and Skip.
    setButtonShown(WizardButton::Previous, false);
    setButtonShown(WizardButton::Next, false);
    setButtonHelp(WizardButton::Cancel, kSkipHelp);
}

// What the router took is kept for the closing's check; what it did not is said plainly.
void ManagementSecurityPage::tellSecurityStores(const SecurityApplyResult& applied,
                                                const SecurityInput& input) {
    AppContext& app = context();
    // Recorded before any message is shown, so that the record is complete whichever branch
    // follows.
    recordSecurityStores(m_host.state.routerChanges, applied, input);
    // A wireless failure is told only when the wireless settings were sent at all. If the password
    // failed too, its message follows this one, so the user may see two in a row.
    if (applied.wirelessSent && !applied.wireless)
        app.presenter->showProgramMessage(
            app.AppTitle,
            routerResultText(applied.wireless.outcome,
                             QStringLiteral("The wireless network name and key")),
            true);
    if (applied.adminPassword)
        return;
    app.presenter->showProgramMessage(
        app.AppTitle,
        routerResultText(applied.adminPassword.outcome,
                         QStringLiteral("The new administrator password")),
        true);
}

void ManagementSecurityPage::btnUpdateAdminPasswordClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    // The texts are copied once, so the checks' result, the sending and the record all refer to
    // the same input.
    const SecurityInput input{editNewPassword->text(), ediConfirmPassword->text(), editSSID->text(),
                              editSecurityKey->text()};
    const TWirelessInfo& wireless = m_host.records.WirelessSettings;
    // Maps the answer of CheckSecurityInput to the box that gets the focus.
    const QList<std::pair<SecurityFocus, QLineEdit*>> boxes = {
        {SecurityFocus::NewPassword, editNewPassword},
        {SecurityFocus::Confirmation, ediConfirmPassword},
        {SecurityFocus::NetworkName, editSSID},
        {SecurityFocus::Key, editSecurityKey}};
    const SecurityFocus refused = CheckSecurityInput(*app.presenter, wireless, input);
    for (const auto& [focus, box] : boxes) {
        // An answer that matches none of the four boxes lets the loop run out, and the apply goes
        // on. A match stops here with nothing sent.
        if (focus == refused) {
            box->setFocus();
            return;
        }
    }
    // The confirmation is not in this list, as it only repeats the new password. The first text
    // that checkPlainInput turns down gets the focus and ends the click, so with a bad name and a
    // bad key the name comes first.
    const QList<std::pair<QLineEdit*, QString>> sent = {
        {editNewPassword, QStringLiteral("new password")},
        {editSSID, QStringLiteral("wireless network name")},
        {editSecurityKey, QStringLiteral("wireless key")}};
    for (const auto& [box, name] : sent) {
        if (!checkPlainInput(app, box->text(), name)) {
            box->setFocus();
            return;
        }
    }
    // Apply is disabled and Skip hidden so that neither can be used while ApplySecurity runs. Each
    // path that keeps the page in use has to bring them back.
    btnUpdateAdminPassword->setEnabled(false);
    setButtonShown(WizardButton::Cancel, false);
    WaitCursor hourglass;
    SecurityApplyResult applied;
    {
        // Lives only in this block, so the busy state ends before any message is shown. `applied`
        // is declared outside to outlast it.
        const WizardBusy busy(m_host);
        applied = ApplySecurity(app, m_host.session(), *app.progress, wireless, input, this);
    }
    // Restored by hand, because `hourglass` lives until the method ends and the messages below
    // should show the normal cursor.
    hourglass.restore();
    // When the wizard is being left, nothing is recorded or told, and the buttons stay as they
    // are.
    if (m_host.leaving())
        return;
    tellSecurityStores(applied, input);
    // Only the password's result decides. After a failure both buttons return and the boxes keep
    // their text, so the user can correct it and press Apply again, or skip.
    if (!applied.adminPassword) {
        btnUpdateAdminPassword->setEnabled(true);
        setButtonShown(WizardButton::Cancel, true);
        return;
    }
    qrCode->setHeld(input.networkName,
                    wireless.wpaEnabled && wireless.wpa1Enabled ? input.key : QString());
    app.presenter->showAppMessage(AppMessage::AdminPasswordChanged);
    // Set before FinishWizard, so that whatever it runs already finds the password marked as
    // applied.
    m_host.state.AdminPasswordApplied = true;
    setButtonShown(WizardButton::Cancel, true);
    m_host.FinishWizard();
}
