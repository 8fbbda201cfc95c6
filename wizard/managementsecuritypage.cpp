#include "wizard/managementsecuritypage.h"

#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/readerroles.h"
#include "router/commands/wirelessinfo.h"
#include "widgets/wifiqrcode.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QGroupBox>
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
constexpr int kPasswordTop = 88;
constexpr int kWirelessTop = 202;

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
    imageSecurity->setGeometry(kGroupLeft + kGroupWidth + 8, kPasswordTop + 8,
                               kWidth - kGroupWidth - 24, 210);
    imageSecurity->setAlignment(Qt::AlignCenter);
    btnUpdateAdminPassword = new QPushButton(QStringLiteral("Apply"), this);
    btnUpdateAdminPassword->setObjectName(QStringLiteral("btnUpdateAdminPassword"));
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
    connectSteps();
}

void ManagementSecurityPage::buildPasswordGroup() {
    gbAdminPassword = new QGroupBox(QStringLiteral("Administration Password"), this);
    gbAdminPassword->setObjectName(QStringLiteral("gbAdminPassword"));
    gbAdminPassword->setGeometry(kGroupLeft, kPasswordTop, kGroupWidth, 110);
    editOldPassword = addField(gbAdminPassword, QStringLiteral("Enter old password:"),
                               "editOldPassword", 22, true);
    editOldPassword->setReadOnly(true);
    m_host.watchHelp(editOldPassword, 38);
    labOldPasswordNote = new QLabel(gbAdminPassword);
    labOldPasswordNote->setObjectName(QStringLiteral("labOldPasswordNote"));
    labOldPasswordNote->setGeometry(kFieldLeft, 42, kFieldWidth, 16);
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
        box->setStyleSheet(QStringLiteral("QCheckBox { color: white; }"));
    }
}

void ManagementSecurityPage::enterPage() {
    AppContext& app = context();
    TWirelessInfo& wireless = m_host.records.WirelessSettings;
    if (app.HelpDeskMode)
        m_host.showHelpTopic(kSecurityHelp);
    else
        LoadWirelessInfo(m_host.session(), wireless);
    editNewPassword->setFocus();
    setButtonText(WizardButton::Cancel, QStringLiteral("Skip"));
    editSSID->setText(wireless.essid);
    editSecurityKey->setText(wireless.preSharedKey);
    qrCode->setHeld(wireless.essid, wireless.wpaEnabled && wireless.wpa1Enabled
                                        ? wireless.preSharedKey
                                        : QString());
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
    setButtonShown(WizardButton::Previous, false);
    setButtonShown(WizardButton::Next, false);
    setButtonHelp(WizardButton::Cancel, kSkipHelp);
}
