// The network page's adapter choice and set-up.
#include "config/appcontext.h"
#include "pc/networkcardsetupflow.h"
#include "router/routeraddress.h"
#include "wizard/networkconnectionsetuppage.h"
#include "wizard/tfrmwizzard.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

namespace {

// The page's controls as the set-up flow sees them.
class NetworkPageControls final : public NetworkCardPage {
public:
    NetworkPageControls(NetworkConnectionSetupPage& page, TfrmWizzard& wizard)
        : m_page(page)
        , m_wizard(wizard) {}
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

    bool isNextEnabled() const override { return m_wizard.btnNext->isEnabled(); }
    void enableNext() override { m_wizard.btnNext->setEnabled(true); }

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
            for (QWidget* control : {static_cast<QWidget*>(m_page.cbListCards),
                                     static_cast<QWidget*>(m_wizard.btnPrevious),
                                     static_cast<QWidget*>(m_wizard.btnCancel)}) {
                if (control->isEnabled()) {
                    control->setEnabled(false);
                    m_held.append(control);
                }
            }
            return;
        }
        QApplication::restoreOverrideCursor();
        for (const QPointer<QWidget>& control : m_held) {
            if (control)
                control->setEnabled(true);
        }
        m_held.clear();
    }

    void setNetworkStepDone() override { m_wizard.state.NetworkStepDone = true; }
    void endProgram() override { m_wizard.endProgram(0); }

private:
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
    TfrmWizzard& m_wizard;
    bool m_busy = false;
    QList<QPointer<QWidget>> m_held;
};

NetworkCardSetup setupOf(TfrmWizzard& wizard) {
    AppContext& context = wizard.context();
    // Leases and gateways name the router by its host alone, as the router search does.
    return {*context.networkBackend,
            *context.pacer,
            *context.progress,
            *context.presenter,
            wizard.networkCardTable(),
            wizard.SelectedNetworkCard,
            ReadRouterAddress(context.setupIni).hostOrText(),
            context.HelpDeskMode};
}

} // namespace

void NetworkConnectionSetupPage::cbListCardsChange() {
    NetworkPageControls controls(*this, m_wizard);
    NetworkCardSetup setup = setupOf(m_wizard);
    ShowChosenNetworkCard(controls, setup);
}

void NetworkConnectionSetupPage::btnSetupNetworkCardClick() {
    NetworkPageControls controls(*this, m_wizard);
    NetworkCardSetup setup = setupOf(m_wizard);
    SetUpChosenNetworkCard(controls, setup);
}
