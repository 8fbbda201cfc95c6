// The network page's adapter choice and set-up.
#include "config/appcontext.h"
#include "pc/networkcardsetupflow.h"
#include "router/routeraddress.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/pagehost.h"

#include <array>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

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
