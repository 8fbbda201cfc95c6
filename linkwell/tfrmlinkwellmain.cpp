#include "linkwell/tfrmlinkwellmain.h"

#include "linkwell/lanrange.h"
#include "linkwell/lanrangekeys.h"
#include "linkwell/linkswitch.h"
#include "linkwell/linkwellmessages.h"
#include "linkwell/linkwellstate.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/saveprogress.h"
#include "linkwell/savesequence.h"
#include "linkwell/tfrmadvancesettings.h"
#include "linkwell/windowsizekeys.h"
#include "messages/kitpalette.h"
#include "messages/readerroles.h"
#include "messages/roundedtooltips.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"
#include "router/routerresult.h"
#include "router/routersession.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

TfrmLinkwellMain::TfrmLinkwellMain(RouterSession& session, SaveProgress& progress,
                                   LinkwellMessages& messages, LinkwellPc& pc,
                                   TfrmAdvanceSettings& advanceSettings, LinkwellState& state,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint)
    , MainWindowControls(buildMainWindowControls(this))
    , m_session(session)
    , m_progress(progress)
    , m_messages(messages)
    , m_pc(pc)
    , m_advanceSettings(advanceSettings)
    , m_state(state) {
    setObjectName(QStringLiteral("frmLinkwellMain"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setAutoFillBackground(true);
    UseKitPalette(this);
    exposeAsFrame(this);
    FormCreate();
    new RoundedToolTips(this, 260);
    // Alt+F4 on the progress window is meant for the program.
    m_progress.setCloseAsked([this] { close(); });

    connect(cbActivateInternetAccontConfig, &QCheckBox::toggled, this,
            &TfrmLinkwellMain::cbActivateInternetAccontConfigClick);
    connect(cbVPN, &QCheckBox::toggled, this, &TfrmLinkwellMain::cbVPNClick);
    editVPNLanIP->installEventFilter(this);
    connect(btnAddSiteIP, &QPushButton::clicked, this, &TfrmLinkwellMain::btnAddSiteIPClick);
    connect(btnDeleteSiteIP, &QPushButton::clicked, this, &TfrmLinkwellMain::btnDeleteSiteIPClick);
    connect(btnAdvanceSettings, &QPushButton::clicked, this,
            &TfrmLinkwellMain::btnAdvanceSettingsClick);
    connect(btnSaveSetings, &QPushButton::clicked, this, &TfrmLinkwellMain::btnSaveSetingsClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmLinkwellMain::btnCancelClick);
}

TfrmLinkwellMain::~TfrmLinkwellMain() {
    m_progress.setCloseAsked({});
}

void TfrmLinkwellMain::FormCreate() {
    setWindowTitle(kLinkwellWindowCaption);
    // The application's title is what the task bar shows; as a display name the window system
    // would append it to every caption.
    setWindowIconText(kLinkwellApplicationTitle);
    setFixedSize(517, kNormalHeight - kTitleBarHeight);
}

void TfrmLinkwellMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The window paints first; the reading then runs inside its own passes.
    QTimer::singleShot(0, this, &TfrmLinkwellMain::FormShow);
}

void TfrmLinkwellMain::FormShow() {
    if (m_state.LogonCancelled)
        return;
    // The buttons do nothing while the router is read: they show so.
    setButtonsEnabled(false);
    m_saving = true;
    showInspection(InspectRouter(m_session, m_progress));
    m_saving = false;
    setButtonsEnabled(true);
    new WindowSizeKeys(this, kNormalHeight - kTitleBarHeight, kExpandedHeight - kTitleBarHeight);
    if (m_closeAsked)
        btnCancelClick();
}

void TfrmLinkwellMain::setButtonsEnabled(bool enabled) {
    for (QPushButton* b : {btnSaveSetings, btnCancel, btnAdvanceSettings})
        b->setEnabled(enabled);
}

void TfrmLinkwellMain::showInspection(const RouterInspection& seen) {
    editISPUsername->setText(seen.internetUserName);
    editISPPassword->setText(seen.internetPassword);
    cbActivateInternetAccontConfig->setChecked(seen.internetUserName != kGuestUserName);
    editVPNLanIP->setText(seen.localRange);
    editVPNUsername->setText(seen.siteUserName);
    editVPNPassword->setText(seen.sitePassword);
    if (!seen.siteUserName.isEmpty())
        cbVPN->setChecked(true);
    m_dhcpRangeStart = seen.DhcpRangeStart;
    m_dhcpRangeEnd = seen.DhcpRangeEnd;
    if (!seen.dhcpEnabled)
        m_advanceSettings.setDhcpToBeDisabled(true);
    lbSiteIPs->clear();
    lbSiteIPs->addItems(seen.sites);
    m_routeCount = seen.RouteCount;
}

void TfrmLinkwellMain::cbActivateInternetAccontConfigClick() {
    const bool checked = cbActivateInternetAccontConfig->isChecked();
    editISPUsername->setEnabled(checked);
    editISPPassword->setEnabled(checked);
    if (checked)
        return;
    editISPUsername->setText(kGuestUserName);
    editISPPassword->setText(kGuestPassword);
}

void TfrmLinkwellMain::cbVPNClick() {
    const bool checked = cbVPN->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(editVPNUsername), static_cast<QWidget*>(editVPNPassword),
          static_cast<QWidget*>(editVPNLanIP), static_cast<QWidget*>(editNewSiteIP),
          static_cast<QWidget*>(btnAddSiteIP), static_cast<QWidget*>(btnDeleteSiteIP),
          static_cast<QWidget*>(lbSiteIPs)})
        control->setEnabled(checked);
}

bool TfrmLinkwellMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editVPNLanIP && event->type() == QEvent::KeyPress)
        return editVPNLanIPKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// True when the key is refused. Keys that type nothing (arrows, Delete, Tab) are not filtered.
bool TfrmLinkwellMain::editVPNLanIPKeyPress(QKeyEvent* event) {
    if (event->key() == Qt::Key_Backspace || event->matches(QKeySequence::Paste))
        return false;
    const QString typed = event->text();
    if (typed.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0)
        return false;
    return typed.size() != 1 ||
           !lanRangeKeyAccepted(editVPNLanIP->text(), editVPNLanIP->cursorPosition(), typed.at(0));
}

void TfrmLinkwellMain::btnAddSiteIPClick() {
    if (editNewSiteIP->text().isEmpty())
        return;
    lbSiteIPs->addItem(editNewSiteIP->text());
    editNewSiteIP->clear();
}

void TfrmLinkwellMain::btnDeleteSiteIPClick() {
    qDeleteAll(lbSiteIPs->selectedItems());
}

void TfrmLinkwellMain::btnAdvanceSettingsClick() {
    if (!localRangeReadableOrTold())
        return;
    const TIpResult range = ParseLanRange(editVPNLanIP->text());
    m_advanceSettings.prepare(range.prefix, m_dhcpRangeStart, m_dhcpRangeEnd);
    m_advanceSettings.exec();
    m_dhcpRangeStart = m_advanceSettings.DhcpRangeStart();
    m_dhcpRangeEnd = m_advanceSettings.DhcpRangeEnd();
}

void TfrmLinkwellMain::inform(const QString& text, QWidget* focus) {
    m_messages.show(LinkwellMessages::Kind::Information, kLinkwellApplicationTitle, text);
    focus->setFocus();
}

bool TfrmLinkwellMain::valuesArePlainOrTold(bool siteFields) {
    QList<std::pair<QLineEdit*, QString>> fields = {
        {editISPUsername, QStringLiteral("Internet username")},
        {editISPPassword, QStringLiteral("Internet password")}};
    if (siteFields)
        fields += {{editVPNUsername, QStringLiteral("site username")},
                   {editVPNPassword, QStringLiteral("site password")},
                   {editVPNLanIP, QStringLiteral("site lan ip range")}};
    for (const auto& [edit, name] : fields) {
        if (isPlainRouterText(edit->text()))
            continue;
        inform(controlCharacterRefusal(name), edit);
        return false;
    }
    return true;
}

bool TfrmLinkwellMain::localRangeReadableOrTold() {
    if (isReadableLanRange(editVPNLanIP->text()))
        return true;
    inform(QStringLiteral("Please provide the site lan ip range as a network address ending in "
                          ".0 and a prefix length from 8 to 30, for example 10.0.0.0/24."),
           editVPNLanIP);
    return false;
}

bool TfrmLinkwellMain::siteFieldsComplete() {
    if (editVPNUsername->text().isEmpty()) {
        inform(QStringLiteral("Please provide a site username!"), editVPNUsername);
        return false;
    }
    if (editVPNPassword->text().isEmpty()) {
        inform(QStringLiteral("Please provide a site password!"), editVPNPassword);
        return false;
    }
    if (editVPNLanIP->text().isEmpty()) {
        inform(QStringLiteral("Please provide a site lan ip range!"), editVPNLanIP);
        return false;
    }
    if (lbSiteIPs->count() == 0) {
        inform(QStringLiteral("Please provide at least one remote site ip range!"), editNewSiteIP);
        return false;
    }
    return localRangeReadableOrTold();
}

// The Internet account is sent with the site's, so it must be there too.
bool TfrmLinkwellMain::internetAccountGivenOrTold() {
    if (!cbActivateInternetAccontConfig->isChecked())
        return true;
    if (editISPUsername->text().isEmpty()) {
        inform(QStringLiteral("Please provide a internet username!"), editISPUsername);
        return false;
    }
    if (editISPPassword->text().isEmpty()) {
        inform(QStringLiteral("Please provide a internet pasword!"), editISPPassword);
        return false;
    }
    return true;
}

// The range's end is this PC's address in the new range, and with the server on the whole
// range is the router's: both must lie inside the new subnet.
bool TfrmLinkwellMain::dhcpRangeFitsOrTold() {
    const QString range = editVPNLanIP->text();
    const HostOctets span = hostOctetsOf(range);
    const TIpResult parts = ParseLanRange(range);
    if (span.first > span.last) {
        inform(QStringLiteral("The site lan ip range %1 leaves no address for this PC beside the "
                              "router's %2.\r\nPlease provide a range with a prefix length of 29 "
                              "or less.")
                   .arg(range, parts.routerAddress),
               editVPNLanIP);
        return false;
    }
    const bool serverOn = !m_advanceSettings.dhcpToBeDisabled();
    const bool endFits = octetWithin(m_dhcpRangeEnd, span);
    const bool startFits = !serverOn || (octetWithin(m_dhcpRangeStart, span) &&
                                         m_dhcpRangeStart.toInt() <= m_dhcpRangeEnd.toInt());
    if (endFits && startFits)
        return true;
    inform(QStringLiteral("The DHCP range %1 to %2 does not fit into the site lan ip range %3: "
                          "the addresses this PC and the DHCP server may take there run from %4 "
                          "to %5.\r\nPlease choose a range inside it under Advance Settings.")
               .arg(parts.prefix + m_dhcpRangeStart, parts.prefix + m_dhcpRangeEnd, range,
                    parts.prefix + QString::number(span.first),
                    parts.prefix + QString::number(span.last)),
           btnAdvanceSettings);
    return false;
}

SaveSettings TfrmLinkwellMain::settings() const {
    SaveSettings s;
    s.internetUserName = editISPUsername->text();
    s.internetPassword = editISPPassword->text();
    s.siteUserName = editVPNUsername->text();
    s.sitePassword = editVPNPassword->text();
    s.localRange = editVPNLanIP->text();
    for (int row = 0; row < lbSiteIPs->count(); ++row)
        s.sites.append(lbSiteIPs->item(row)->text());
    s.RouteCount = m_routeCount;
    s.dhcpToBeDisabled = m_advanceSettings.dhcpToBeDisabled();
    s.DhcpRangeStart = m_dhcpRangeStart;
    s.DhcpRangeEnd = m_dhcpRangeEnd;
    s.LogonAddress = m_state.LogonAddress;
    s.LogonPassword = m_state.LogonPassword;
    return s;
}

void TfrmLinkwellMain::saveInternetOnly() {
    if (editISPUsername->text().isEmpty()) {
        inform(QStringLiteral("Please provide a internet username!"), editISPUsername);
        return;
    }
    if (editISPPassword->text().isEmpty()) {
        inform(QStringLiteral("Please provide a internet pasword!"), editISPPassword);
        return;
    }
    if (!valuesArePlainOrTold(false))
        return;
    m_saving = true;
    const RouterResult stored = SaveInternetAccountOnly(m_session, m_progress, settings());
    m_saving = false;
    // The program ends either way; the user must not leave believing an unconfirmed account set.
    if (!stored)
        m_messages.show(LinkwellMessages::Kind::Warning, kLinkwellApplicationTitle,
                        routerResultText(stored.outcome, QStringLiteral("The Internet account")));
    end();
}

void TfrmLinkwellMain::btnSaveSetingsClick() {
    if (m_saving)
        return;
    if (cbActivateInternetAccontConfig->isChecked() && !cbVPN->isChecked()) {
        saveInternetOnly();
        return;
    }
    if (!cbVPN->isChecked()) {
        end();
        return;
    }
    if (!siteFieldsComplete() || !valuesArePlainOrTold(true) || !internetAccountGivenOrTold() ||
        !dhcpRangeFitsOrTold())
        return;
    m_saving = true;
    setButtonsEnabled(false);
    const SaveOutcome outcome =
        SaveAllSettings(m_session, m_progress, m_messages, m_pc, m_progress, settings());
    m_saving = false;
    if (outcome == SaveOutcome::NotSaved) {
        btnCancel->setEnabled(true);
        if (m_closeAsked)
            btnCancelClick();
        return;
    }
    end();
}

void TfrmLinkwellMain::btnCancelClick() {
    if (m_saving)
        return;
    enableBothLinks();
    end();
}

// The links are seen switched on, over a new logon where the session went away meanwhile;
// the user hears when the router could not be reached for it.
void TfrmLinkwellMain::enableBothLinks() {
    m_saving = true;
    setButtonsEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool on = SwitchBothLinksOn(m_session, m_state.LogonPassword,
                                      parseRouterAddress(m_state.LogonAddress));
    QApplication::restoreOverrideCursor();
    m_saving = false;
    if (on)
        return;
    m_messages.show(LinkwellMessages::Kind::Warning, kLinkwellApplicationTitle,
                    QStringLiteral("The router could not be reached to switch its Internet links "
                                   "back on.\r\nSwitch the router off and on again to restore "
                                   "them."));
}

void TfrmLinkwellMain::end() {
    if (m_ended)
        return;
    m_ended = true;
    close();
    emit finished();
}

// A close from the window manager (Alt+F4, a close button) is Cancel: both Internet links go
// back on before the program ends. A reading or save in progress finishes first.
void TfrmLinkwellMain::closeEvent(QCloseEvent* event) {
    if (m_ended) {
        QWidget::closeEvent(event);
        return;
    }
    if (m_saving) {
        event->ignore();
        m_closeAsked = true;
        return;
    }
    // Cancel, in the close under way.
    enableBothLinks();
    m_ended = true;
    QWidget::closeEvent(event);
    emit finished();
}
