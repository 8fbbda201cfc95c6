#include "utility/wirelesssettingspage.h"

#include "config/appcontext.h"
#include "messages/readingorder.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/wirelesschannels.h"
#include "router/commands/wirelessinfo.h"
#include "utility/busyscope.h"
#include "utility/pagestyle.h"
#include "utility/plainvaluecheck.h"
#include "utility/utilitypanel.h"
#include "widgets/wifiqrcode.h"
#include "widgets/wirelesskeyfilter.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace {

constexpr int kMinimumKeyLength = 8;

} // namespace

WirelessSettingsPage::WirelessSettingsPage(UtilityPanel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel) {
    setObjectName(QStringLiteral("utilWirlessSettings"));
    buildControls();
    connectControls();
}

TWirelessInfo& WirelessSettingsPage::settings() {
    return m_panel.records.WirelessSettings;
}

QWidget* WirelessSettingsPage::makeRadioPair(QRadioButton* enable, QRadioButton* disable) {
    auto* pair = new QWidget(this);
    auto* row = new QHBoxLayout(pair);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(enable);
    row->addWidget(disable);
    row->addStretch(1);
    auto* group = new QButtonGroup(pair);
    group->addButton(enable);
    group->addButton(disable);
    return pair;
}

void WirelessSettingsPage::buildControls() {
    QBoxLayout* column = makePageColumns(this);
    rbEnableWIFI = makeNamed<QRadioButton>("rbEnableWIFI", QStringLiteral("Enable"), this);
    rbDisableWIFI = makeNamed<QRadioButton>("rbDisableWIFI", QStringLiteral("Disable"), this);
    editSSID = makeNamed<QLineEdit>("editSSID", this);
    editSSID->setFixedWidth(160);
    cbChannels = makeNamed<QComboBox>("cbChannels", this);
    cbChannels->addItems(wirelessChannelCaptions());
    rbEnableSecutiry = makeNamed<QRadioButton>("rbEnableSecutiry", QStringLiteral("Enable"), this);
    rbDisableSecutiry =
        makeNamed<QRadioButton>("rbDisableSecutiry", QStringLiteral("Disable"), this);
    editSecurityKey = makeNamed<QLineEdit>("editSecurityKey", this);
    editSecurityKey->setFixedWidth(160);
    auto* keyNote =
        makeNote(QStringLiteral(" Format: No less than 8 alphanumeric characters"), this);
    keyNote->setWordWrap(true);

    // One form for both sections, so that their fields line up.
    QFormLayout* rows = makeFieldRows();
    rows->addRow(makePageHeading(QStringLiteral("Wireless Settings"), this));
    rows->addRow(QStringLiteral("Wireless Lan :"), makeRadioPair(rbEnableWIFI, rbDisableWIFI));
    rows->addRow(QStringLiteral("SSID (Wireless network name) :"), editSSID);
    rows->addRow(QStringLiteral("Channel ID :"), cbChannels);
    rows->addItem(new QSpacerItem(0, 8));
    rows->addRow(makePageHeading(QStringLiteral("Wireless Security"), this));
    rows->addRow(QStringLiteral("Security Mode (Wireless protection) :"),
                 makeRadioPair(rbEnableSecutiry, rbDisableSecutiry));
    rows->addRow(QStringLiteral("WPA 1 Shared Key :"), editSecurityKey);
    rows->addRow(QString(), keyNote);
    // Under the key: the field column has no room beside it.
    qrCode = new WifiQrCode(this);
    QPushButton* showQrCode = qrCode->makeButton(this);
    rows->addRow(QString(), showQrCode);
    column->addLayout(rows);
    btnSubmitWIFI = makePageButton(QStringLiteral("Submit"), "btnSubmitWIFI", this);
    addFootButton(column, btnSubmitWIFI);

    const QList<std::pair<QWidget*, int>> help = {
        {rbEnableWIFI, 32},    {rbDisableWIFI, 33},    {editSSID, 34},
        {cbChannels, 35},      {rbEnableSecutiry, 36}, {rbDisableSecutiry, 37},
        {editSecurityKey, 38}, {btnSubmitWIFI, 39},    {showQrCode, 60}};
    for (const auto& [control, number] : help)
        m_panel.watchHelp(control, number);
    readInLayoutOrder(layout());
}

void WirelessSettingsPage::connectControls() {
    connect(rbEnableWIFI, &QRadioButton::clicked, this, &WirelessSettingsPage::rbEnableWIFIClick);
    connect(rbDisableWIFI, &QRadioButton::clicked, this, &WirelessSettingsPage::rbDisableWIFIClick);
    connect(rbEnableSecutiry, &QRadioButton::clicked, this,
            &WirelessSettingsPage::rbEnableSecutiryClick);
    connect(rbDisableSecutiry, &QRadioButton::clicked, this,
            &WirelessSettingsPage::rbDisableSecutiryClick);
    connect(editSSID, &QLineEdit::textChanged, this, &WirelessSettingsPage::editSSIDChange);
    connect(editSecurityKey, &QLineEdit::textChanged, this,
            &WirelessSettingsPage::editSecurityKeyChange);
    // Only the user's choice stores a channel; showing the router's does not.
    connect(cbChannels, &QComboBox::activated, this, &WirelessSettingsPage::cbChannelsChange);
    connect(btnSubmitWIFI, &QPushButton::clicked, this, &WirelessSettingsPage::btnSubmitWIFIClick);
    editSSID->installEventFilter(this);
    editSecurityKey->installEventFilter(this);
}

void WirelessSettingsPage::enterPage() {
    TWirelessInfo& wireless = settings();
    if (m_panel.context.HelpDeskMode) {
        wireless.wirelessEnabled = true;
        wireless.defaultChannel = QStringLiteral("1");
    } else {
        BusyScope busy(m_panel, {btnSubmitWIFI, m_panel.btnClose});
        wireless.listed = 0;
        LoadWirelessInfo(m_panel.session, wireless);
    }
    showRecord();
    holdQrCode();
}

void WirelessSettingsPage::holdQrCode() {
    const TWirelessInfo& wireless = settings();
    const bool secured = wireless.wpaEnabled && wireless.wpa1Enabled;
    qrCode->setHeld(wireless.essid, secured ? wireless.preSharedKey : QString());
}

// Selecting a radio here runs none of the click rules, so the record stays as the router
// gave it; the controls' enabled states follow the selection all the same.
void WirelessSettingsPage::showRecord() {
    const TWirelessInfo wireless = settings();
    (wireless.wirelessEnabled ? rbEnableWIFI : rbDisableWIFI)->setChecked(true);
    editSSID->setText(wireless.essid);
    const bool secured =
        (wireless.wpaEnabled && wireless.wpa1Enabled) || m_panel.context.HelpDeskMode;
    (secured ? rbEnableSecutiry : rbDisableSecutiry)->setChecked(true);
    editSecurityKey->setText(wireless.preSharedKey);
    bool numeric = false;
    const int channel = wireless.defaultChannel.toInt(&numeric);
    cbChannels->setCurrentIndex(
        numeric && channel >= 1 && channel <= cbChannels->count() ? channel - 1 : -1);
    applyEnableRules();
}

void WirelessSettingsPage::applyEnableRules() {
    const bool on = rbEnableWIFI->isChecked();
    editSSID->setEnabled(on);
    cbChannels->setEnabled(on);
    rbEnableSecutiry->setEnabled(on);
    rbDisableSecutiry->setEnabled(on);
    editSecurityKey->setEnabled(on && rbEnableSecutiry->isChecked());
}

void WirelessSettingsPage::rbEnableWIFIClick() {
    settings().wirelessEnabled = true;
    applyEnableRules();
}

void WirelessSettingsPage::rbDisableWIFIClick() {
    settings().wirelessEnabled = false;
    applyEnableRules();
}

void WirelessSettingsPage::rbEnableSecutiryClick() {
    const bool on = !rbDisableWIFI->isChecked();
    settings().wpaEnabled = on;
    settings().wpa1Enabled = on;
    editSecurityKey->setEnabled(on);
}

void WirelessSettingsPage::rbDisableSecutiryClick() {
    settings().wpaEnabled = false;
    settings().wpa1Enabled = false;
    editSecurityKey->setEnabled(false);
}

void WirelessSettingsPage::editSSIDChange() {
    settings().essid = editSSID->text();
}

void WirelessSettingsPage::editSecurityKeyChange() {
    settings().preSharedKey = editSecurityKey->text();
}

void WirelessSettingsPage::cbChannelsChange() {
    settings().defaultChannel = channelForListIndex(cbChannels->currentIndex());
}

bool WirelessSettingsPage::editSSIDKeyPress(const QKeyEvent* event) const {
    const QString typed = event->text();
    return typed.size() == 1 && isDroppedNetworkKey(typed.front());
}

bool WirelessSettingsPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == editSSID || watched == editSecurityKey))
        return editSSIDKeyPress(static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

bool WirelessSettingsPage::validate() {
    MessagePresenter& presenter = *m_panel.context.presenter;
    if (rbEnableWIFI->isChecked() && rbEnableSecutiry->isChecked()) {
        if (editSSID->text().isEmpty()) {
            presenter.showAppMessage(AppMessage::WirelessNameEmptyWithSecurity);
            editSSID->setFocus();
            return false;
        }
        if (editSecurityKey->text().size() < kMinimumKeyLength) {
            presenter.showAppMessage(AppMessage::PanelWirelessKeyTooShort);
            editSecurityKey->setFocus();
            return false;
        }
    }
    return checkPlainValue(m_panel, editSSID, QStringLiteral("network name")) &&
           checkPlainValue(m_panel, editSecurityKey, QStringLiteral("key"));
}

// A refused store shows nothing; the restart on closing is asked for either way. The whole
// record goes back, so a field the router did not list would overwrite its own with a default
// (security off, an empty key): then nothing is sent.
void WirelessSettingsPage::btnSubmitWIFIClick() {
    if (m_panel.context.HelpDeskMode || !validate())
        return;
    if (!wirelessListedInFull(settings()))
        return;
    BusyScope busy(m_panel, {btnSubmitWIFI, m_panel.btnClose});
    m_panel.flags.RestartNeeded = true;
    const bool saved =
        static_cast<bool>(SaveWirelessInfo(m_panel.session, *m_panel.context.progress, settings()));
    busy.commandDone();
    if (!saved)
        return;
    m_panel.flags.ConfigChanged = true;
    holdQrCode();
    m_panel.context.presenter->showAppMessage(AppMessage::WirelessStored);
}
