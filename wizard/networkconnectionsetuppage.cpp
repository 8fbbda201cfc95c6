#include "wizard/networkconnectionsetuppage.h"

#include "config/appcontext.h"
#include "messages/tusermessages.h"
#include "pc/networkcards.h"
#include "pc/networkcardsetupflow.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "wizard/pagehost.h"
#include "wizard/routersearch.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <array>

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr int kNetworkHelp = 12;
constexpr int kListHelp = 10;
constexpr int kSetupHelp = 11;
const QString kNotAvailable = QStringLiteral("N/A");

// The page's controls as the set-up flow sees them.
class NetworkPageControls final : public NetworkCardPage {
public:
    NetworkPageControls(NetworkConnectionSetupPage& page, PageHost& host)
        : m_page(page)
        , m_host(host) {}
    ~NetworkPageControls() override { setBusy(false); }

    std::optional<QString> chosenCard() const override {
        if (m_page.cbListCards->currentIndex() < 0)
            return std::nullopt;
        return m_page.cbListCards->currentText();
    }

    void setSetupButtonEnabled(bool enabled) override {
        m_page.btnSetupNetworkCard->setEnabled(enabled);
    }

    void showValue(ValueLabel which, const QString& text, Colour colour) override {
        QLabel* label = labelFor(which);
        label->setText(text);
        if (colour == Colour::Unchanged)
            return;
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         colour == Colour::Green ? QColor(0x00, 0x80, 0x00) : QColor(0xFF, 0, 0));
        label->setPalette(palette);
    }

    bool isNextEnabled() const override { return m_page.isComplete(); }
    void enableNext() override { m_page.setComplete(true); }

    // Said once however often the set-up fails for the same reason.
    void showNote(const QString& text) override {
        if (m_page.infoMemoNetCard->toPlainText().contains(text))
            return;
        m_page.infoMemoNetCard->appendPlainText(QStringLiteral("\n") + text);
        m_page.infoMemoNetCard->verticalScrollBar()->setValue(
            m_page.infoMemoNetCard->verticalScrollBar()->maximum());
    }

    void showCoveringText(const QString& text) override {
        m_page.panelDetecting->setGeometry(m_page.rect());
        m_page.panelDetecting->setText(text);
        m_page.panelDetecting->show();
        m_page.panelDetecting->raise();
    }

    // While the set-up waits, a pass still delivers clicks: the list, Previous and Cancel would
    // change the adapter under the set-up or leave the page, so they wait with it.
    void setBusy(bool busy) override {
        if (busy == m_busy)
            return;
        m_busy = busy;
        if (busy) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            m_heldList = m_page.cbListCards->isEnabled();
            m_page.cbListCards->setEnabled(false);
            for (WizardButton which : kHeldButtons)
                m_heldButtons.append(holdButton(which));
            return;
        }
        QApplication::restoreOverrideCursor();
        if (m_heldList)
            m_page.cbListCards->setEnabled(true);
        for (int n = 0; n < m_heldButtons.size(); ++n) {
            if (m_heldButtons.at(n))
                m_page.setButtonEnabled(kHeldButtons.at(n), true);
        }
        m_heldButtons.clear();
    }

    void setNetworkStepDone() override { m_host.state.NetworkStepDone = true; }
    void endProgram() override { m_host.endProgram(0); }

private:
    static constexpr std::array<WizardButton, 2> kHeldButtons = {WizardButton::Previous,
                                                                 WizardButton::Cancel};

    // Disables a button the page has left enabled; says whether it did.
    bool holdButton(WizardButton which) {
        if (!m_page.buttonWish(which).enabled.value_or(true))
            return false;
        m_page.setButtonEnabled(which, false);
        return true;
    }

    QLabel* labelFor(ValueLabel which) const {
        switch (which) {
        case ValueLabel::ConnectionName:
            return m_page.labConnectionName;
        case ValueLabel::CardStatus:
            return m_page.labCardStatus;
        case ValueLabel::CardIPAddress:
            return m_page.labCardIPAddress;
        case ValueLabel::DHCPStatus:
            return m_page.labDHCPStatus;
        case ValueLabel::DHCPServer:
            return m_page.labDHCPServer;
        }
        return m_page.labDHCPServer;
    }

    NetworkConnectionSetupPage& m_page;
    PageHost& m_host;
    bool m_busy = false;
    bool m_heldList = false;
    QList<bool> m_heldButtons;
};

NetworkCardSetup setupOf(PageHost& host) {
    AppContext& context = host.context();
    // Leases and gateways name the router by its host alone, as the router search does.
    return {*context.networkBackend,
            *context.pacer,
            *context.progress,
            *context.presenter,
            host.networkCardTable(),
            host.SelectedNetworkCard,
            ReadRouterAddress(context.setupIni).hostOrText(),
            context.HelpDeskMode};
}

} // namespace

NetworkConnectionSetupPage::NetworkConnectionSetupPage(PageHost& host, const PageRow& pageRow,
                                                       QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    infoMemoNetCard = new QPlainTextEdit(this);
    infoMemoNetCard->setObjectName(QStringLiteral("infoMemoNetCard"));
    infoMemoNetCard->setReadOnly(true);
    infoMemoNetCard->setGeometry(10, 8, kWidth - 20, 150);
    auto* caption = new QLabel(QStringLiteral("Network connection :"), this);
    caption->setGeometry(10, 170, 150, 21);
    cbListCards = new QComboBox(this);
    cbListCards->setObjectName(QStringLiteral("cbListCards"));
    caption->setBuddy(cbListCards);
    cbListCards->setGeometry(160, 170, kWidth - 170, 22);
    m_host.watchHelp(cbListCards, kListHelp);
    buildValueRows();
    btnSetupNetworkCard = new QPushButton(QStringLiteral("Setup Network Card"), this);
    btnSetupNetworkCard->setObjectName(QStringLiteral("btnSetupNetworkCard"));
    btnSetupNetworkCard->setGeometry(kWidth - 150, kHeight - 40, 140, 25);
    m_host.watchHelp(btnSetupNetworkCard, kSetupHelp);
    panelDetecting = new QLabel(this);
    panelDetecting->setObjectName(QStringLiteral("panelDetecting"));
    panelDetecting->setGeometry(rect());
    panelDetecting->setAlignment(Qt::AlignCenter);
    panelDetecting->setAutoFillBackground(true);
    QFont bold = panelDetecting->font();
    bold.setBold(true);
    bold.setPointSize(10);
    panelDetecting->setFont(bold);
    panelDetecting->hide();
    connect(cbListCards, &QComboBox::activated, this,
            &NetworkConnectionSetupPage::cbListCardsChange);
    connect(btnSetupNetworkCard, &QPushButton::clicked, this,
            &NetworkConnectionSetupPage::btnSetupNetworkCardClick);
}

void NetworkConnectionSetupPage::buildValueRows() {
    auto* rows = new QWidget(this);
    rows->setGeometry(10, 204, kWidth - 20, 130);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    const QList<std::pair<const char*, QLabel**>> values = {
        {"Connection Name :", &labConnectionName},
        {"Status :", &labCardStatus},
        {"IP Address :", &labCardIPAddress},
        {"DHCP Status :", &labDHCPStatus},
        {"DHCP Server :", &labDHCPServer}};
    const QList<const char*> names = {"labConnectionName", "labCardStatus", "labCardIPAddress",
                                      "labDHCPStatus", "labDHCPServer"};
    for (int row = 0; row < values.size(); ++row) {
        grid->addWidget(new QLabel(QString::fromLatin1(values.at(row).first), rows), row, 0);
        auto* value = new QLabel(rows);
        value->setObjectName(QString::fromLatin1(names.at(row)));
        // The PC's own names and addresses: shown as typed, never as markup.
        value->setTextFormat(Qt::PlainText);
        QFont bold = value->font();
        bold.setBold(true);
        value->setFont(bold);
        grid->addWidget(value, row, 1);
        *values.at(row).second = value;
    }
    grid->setColumnStretch(1, 1);
}

void NetworkConnectionSetupPage::enterPage() {
    m_host.showHelpTopic(kNetworkHelp);
    if (m_host.state.NetworkStepDone) {
        m_host.openPage(WizardPages::DiagnosticsTest);
        return;
    }
    if (!context().HelpDeskMode)
        setNavigationEnabled(false);
    showDetecting();
    {
        // The reads wait with the window at work: a close waits for them.
        const WizardBusy busy(m_host);
        rebuildCardList();
    }
    if (m_host.leaving())
        return;
    const RouterAddress routerIp = ReadRouterAddress(context().setupIni);
    const QString range =
        context().setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("RouterIPRange"));
    if (FindRouterCard(m_host.networkCardTable(), routerIp, range) >= 0) {
        connectThroughCard();
        return;
    }
    showForTheUser();
}

void NetworkConnectionSetupPage::setNavigationEnabled(bool enabled) {
    setComplete(enabled);
    setButtonEnabled(WizardButton::Previous, enabled);
    setButtonEnabled(WizardButton::Cancel, enabled);
}

void NetworkConnectionSetupPage::showDetecting() {
    panelDetecting->setGeometry(rect());
    panelDetecting->setText(QStringLiteral("Detecting Connection...."));
    panelDetecting->show();
    panelDetecting->raise();
    context().pacer->processMessages();
}

void NetworkConnectionSetupPage::rebuildCardList() {
    NetworkBackend& backend = *context().networkBackend;
    const QStringList cards = ListNetworkCards(backend);
    cbListCards->clear();
    NetworkCardTable& table = m_host.networkCardTable();
    BuildNetworkCardTable(backend, cards, table);
    for (const TNetworkCardInfo& card : table)
        cbListCards->addItem(card.Description);
}

void NetworkConnectionSetupPage::connectThroughCard() {
    const RouterAddress routerIp = ReadRouterAddress(context().setupIni);
    bool connected = false;
    {
        const WizardBusy busy(m_host);
        connected = m_host.session().ConnectRouter(routerIp);
    }
    if (connected) {
        m_host.tickStep(m_host.pageIndex(name()));
        m_host.openPage(WizardPages::DiagnosticsTest);
        m_host.state.NetworkStepDone = true;
        return;
    }
    const MessageAnswer answer =
        context().presenter->showAppMessage(AppMessage::RouterPagesRouterNotReachable);
    if (answer != MessageAnswer::Cancel) {
        m_host.openPage(WizardPages::InstallationDiagram);
        setNavigationEnabled(true);
        return;
    }
    m_host.QuitConfirmation();
    // Staying after all: the page is shown for the user, who can set the adapter up by hand.
    showForTheUser();
}

void NetworkConnectionSetupPage::showForTheUser() {
    chooseDefaultCard();
    fillInformation();
    cbListCardsChange();
    showTitle();
    infoMemoNetCard->setAccessibleName(m_host.title());
    panelDetecting->hide();
    setButtonEnabled(WizardButton::Previous, true);
    setButtonEnabled(WizardButton::Cancel, true);
}

void NetworkConnectionSetupPage::chooseDefaultCard() {
    const DefaultCardChoice choice = ChooseDefaultCard(m_host.networkCardTable());
    if (choice.labelsNotAvailable) {
        for (QLabel* label :
             {labConnectionName, labCardStatus, labCardIPAddress, labDHCPStatus, labDHCPServer})
            label->setText(kNotAvailable);
    }
    cbListCards->setCurrentIndex(choice.index);
}

void NetworkConnectionSetupPage::fillInformation() {
    const SetupIni& ini = context().setupIni;
    const QString main = QStringLiteral("MAIN");
    infoMemoNetCard->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    infoMemoNetCard->setPlainText(
        NetworkCardInfoLines(context().RouterName, ReadRouterAddress(ini).text,
                             ini.readString(main, QStringLiteral("RouterIPRange")))
            .join(u'\n'));
    infoMemoNetCard->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void NetworkConnectionSetupPage::cbListCardsChange() {
    NetworkPageControls controls(*this, m_host);
    NetworkCardSetup setup = setupOf(m_host);
    ShowChosenNetworkCard(controls, setup);
}

void NetworkConnectionSetupPage::btnSetupNetworkCardClick() {
    NetworkPageControls controls(*this, m_host);
    NetworkCardSetup setup = setupOf(m_host);
    SetUpChosenNetworkCard(controls, setup);
}
