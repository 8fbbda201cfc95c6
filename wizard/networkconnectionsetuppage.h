#pragma once

#include "platform/appmessages.h"
#include "wizard/wizardpage.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// "NETWORK_CONNECTION_SETUP_PAGE": finds the PC's adapter that leads to the router and connects
// through it; when there is none, the user picks the adapter to set up.
class NetworkConnectionSetupPage final : public WizardPage {
    Q_OBJECT

public:
    NetworkConnectionSetupPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // The list's change (the user's choice, and the entry actions' hand-over) and the set-up
    // button.
    void cbListCardsChange();
    void btnSetupNetworkCardClick();

    QComboBox* cbListCards = nullptr;
    QLabel* labConnectionName = nullptr;
    QLabel* labCardStatus = nullptr;
    QLabel* labCardIPAddress = nullptr;
    QLabel* labDHCPStatus = nullptr;
    QLabel* labDHCPServer = nullptr;
    QPlainTextEdit* infoMemoNetCard = nullptr;
    QPushButton* btnSetupNetworkCard = nullptr;
    QLabel* panelDetecting = nullptr;

private:
    void buildValueRows();
    void showDetecting();
    void rebuildCardList();
    void connectThroughCard();
    void showForTheUser();
    void chooseDefaultCard();
    void fillInformation();
    void setNavigationEnabled(bool enabled);
};
