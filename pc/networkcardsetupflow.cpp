#include "pc/networkcardsetupflow.h"

#include "pc/networkcards.h"
#include "pc/networksetup.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/networkbackend.h"
#include "platform/pacer.h"
#include "platform/progress.h"

namespace {

using ValueLabel = NetworkCardPage::ValueLabel;
using Colour = NetworkCardPage::Colour;

constexpr int kStatusOff = 0;
constexpr int kStatusConnected = 2;
constexpr int kStatusNoCable = 7;

constexpr int kSwitchOnPasses = 11;
constexpr int kSwitchOnPassMs = 2500;
constexpr int kPollMs = 1000;
constexpr int kProgressMaximum = 20;
// Polls after switching to automatic addresses, and with them on already.
constexpr int kLastPollAfterSwitch = 10;
constexpr int kLastPollAlreadyAutomatic = 20;

const QString kWaitingText = QStringLiteral("Waiting for DHCP server...");
const QString kByHandText =
    QStringLiteral(" Set the card up by hand as described above, then press Next.");
const QString kSuccessText =
    QStringLiteral("Congratulations, your network connection was configured successfully.");

// A checkpoint over the changes of one set-up, kept when the set-up ends.
class CheckpointScope {
public:
    CheckpointScope(NetworkBackend& backend, const QString& description, int seconds)
        : m_backend(backend) {
        m_backend.createCheckpoint(description, seconds);
    }
    ~CheckpointScope() { m_backend.destroyCheckpoints(); }
    CheckpointScope(const CheckpointScope&) = delete;
    CheckpointScope& operator=(const CheckpointScope&) = delete;

private:
    NetworkBackend& m_backend;
};

// One run of the set-up: what it has asked of the PC so far.
class SetupRun {
public:
    SetupRun(NetworkCardPage& page, NetworkCardSetup& setup)
        : m_page(page)
        , m_setup(setup) {}

    void run();

private:
    void reread();
    void switchOn();
    bool switchToAutomaticAndWait();
    bool waitWithAutomaticOn();
    bool pollForRouterLease(int lastPoll);
    void succeed();
    void fail();
    // Remembers the first answer that says the PC's network cannot be changed from here.
    int noted(int result);

    NetworkCardPage& m_page;
    NetworkCardSetup& m_setup;
    QString m_chosen;
    int m_refusal = kNetworkSetupSuccess;
    QString m_refusalWords;
};

void SetupRun::reread() {
    m_setup.selectedNetworkCard = ReadNetworkCardInfo(m_setup.backend, m_setup.table,
                                                      m_setup.selectedNetworkCard.Description);
}

int SetupRun::noted(int result) {
    if (IsNetworkSetupRefusal(result) && !IsNetworkSetupRefusal(m_refusal)) {
        m_refusal = result;
        m_refusalWords = m_setup.backend.lastChangeFailure();
    }
    return result;
}

void SetupRun::switchOn() {
    if (noted(EnableNetworkCard(m_setup.backend, m_setup.selectedNetworkCard.Description)) !=
        kNetworkSetupSuccess)
        return;
    for (int pass = 0; pass < kSwitchOnPasses; ++pass) {
        m_setup.pacer.processMessages();
        m_setup.pacer.sleep(kSwitchOnPassMs);
        reread();
        const int status = m_setup.selectedNetworkCard.ConnectionStatus;
        if (status == kStatusConnected)
            return;
        if (status == kStatusNoCable)
            m_setup.presenter.showAppMessage(AppMessage::CableUnplugged);
    }
}

bool SetupRun::pollForRouterLease(int lastPoll) {
    for (int v = 0; v <= lastPoll; ++v) {
        m_setup.pacer.processMessages();
        m_setup.progress.setPosition(v);
        m_setup.pacer.sleep(kPollMs);
        reread();
        if (m_setup.selectedNetworkCard.DHCPServer == m_setup.routerIP)
            return true;
    }
    return false;
}

bool SetupRun::switchToAutomaticAndWait() {
    noted(SetNetworkCardDns(m_setup.backend, m_chosen, {}, {}, &m_setup.pacer));
    const int result = noted(SetNetworkCardAddress(m_setup.backend, QStringLiteral("DHCP"), {}, {},
                                                   m_chosen, &m_setup.pacer));
    if (result != kNetworkSetupSuccess)
        return false;
    m_setup.progress.show(kWaitingText, kProgressMaximum);
    return pollForRouterLease(kLastPollAfterSwitch);
}

bool SetupRun::waitWithAutomaticOn() {
    m_setup.progress.show(kWaitingText, kProgressMaximum);
    noted(SetNetworkCardDns(m_setup.backend, m_chosen, {}, {}, &m_setup.pacer));
    return pollForRouterLease(kLastPollAlreadyAutomatic);
}

void SetupRun::succeed() {
    m_page.enableNext();
    m_page.showCoveringText(kSuccessText);
    m_setup.progress.close();
    m_page.setBusy(false);
    m_page.setSetupButtonEnabled(true);
    m_page.setNetworkStepDone();
}

// One message box, from the catalogue; the reason the system gave goes onto the page. Next is
// enabled so that a user who sets the card up by hand is not held on the page.
void SetupRun::fail() {
    m_setup.progress.close();
    ShowChosenNetworkCard(m_page, m_setup);
    if (IsNetworkSetupRefusal(m_refusal))
        m_page.showNote(NetworkSetupRefusalText(m_refusal, m_refusalWords) + kByHandText);
    m_setup.presenter.showAppMessage(AppMessage::AdapterSetupIncomplete);
    m_page.enableNext();
    m_page.setBusy(false);
    m_page.setSetupButtonEnabled(true);
}

void SetupRun::run() {
    const TNetworkCardInfo& card = m_setup.selectedNetworkCard;
    if (card.DHCPEnabled && card.DefaultGateway != m_setup.routerIP) {
        m_setup.presenter.showAppMessage(AppMessage::GatewayNotRouter);
        return;
    }
    const MessageAnswer answer =
        m_setup.presenter.showAppMessage(AppMessage::AskReconfigureAdapter);
    if (answer == MessageAnswer::No) {
        m_setup.presenter.showAppMessage(AppMessage::AdapterSetupDeclined);
        m_page.endProgram();
        return;
    }
    if (answer != MessageAnswer::Yes) {
        fail();
        return;
    }
    m_chosen = m_page.chosenCard().value_or(QString());
    m_page.setBusy(true);
    m_page.setSetupButtonEnabled(false);
    // Should the program die during the changes, the adapter's set-up comes back by itself;
    // once the set-up has ended here, what it did stays.
    const CheckpointScope checkpoint(m_setup.backend, card.Description, m_setup.checkpointSeconds);
    reread();
    // The outcome of this one is not read: the DNS change below is the one that counts.
    SetConnectionDnsAutomatic(m_setup.backend, card.ConnectionName);
    if (card.ConnectionStatus == kStatusOff)
        switchOn();
    bool leased = false;
    if (card.ConnectionStatus == kStatusConnected)
        leased = card.DHCPEnabled ? waitWithAutomaticOn() : switchToAutomaticAndWait();
    if (leased) {
        succeed();
        return;
    }
    fail();
}

} // namespace

void ShowChosenNetworkCard(NetworkCardPage& page, NetworkCardSetup& setup) {
    // A network service that stopped answering is said as soon as the adapters are shown, in
    // the words a failed set-up would use, so it is said once.
    const QString silence = setup.backend.serviceSilence();
    if (!silence.isEmpty())
        page.showNote(NetworkSetupRefusalText(kNetworkSetupUnsupported, silence) + kByHandText);
    const std::optional<QString> chosen = page.chosenCard();
    if (!chosen) {
        page.setSetupButtonEnabled(false);
        return;
    }
    page.setSetupButtonEnabled(true);
    setup.selectedNetworkCard = ReadNetworkCardInfo(setup.backend, setup.table, *chosen);
    const TNetworkCardInfo& card = setup.selectedNetworkCard;
    page.showValue(ValueLabel::CardIPAddress, card.IPAddress, Colour::Unchanged);
    page.showValue(ValueLabel::ConnectionName, card.ConnectionName, Colour::Unchanged);
    if (card.ConnectionStatus == kStatusOff)
        page.showValue(ValueLabel::CardStatus, QStringLiteral("Disabled"), Colour::Red);
    else if (card.ConnectionStatus == kStatusConnected)
        page.showValue(ValueLabel::CardStatus, QStringLiteral("Enabled"), Colour::Green);
    else if (card.ConnectionStatus == kStatusNoCable)
        page.showValue(ValueLabel::CardStatus, QStringLiteral("No network cable connected."),
                       Colour::Red);
    if (card.DHCPEnabled)
        page.showValue(ValueLabel::DHCPStatus, QStringLiteral("Enabled"), Colour::Green);
    else
        page.showValue(ValueLabel::DHCPStatus, QStringLiteral("Disabled"), Colour::Red);
    page.showValue(ValueLabel::DHCPServer, card.DHCPServer, Colour::Unchanged);
}

void SetUpChosenNetworkCard(NetworkCardPage& page, NetworkCardSetup& setup) {
    if (setup.helpDeskMode)
        return;
    SetupRun(page, setup).run();
}
