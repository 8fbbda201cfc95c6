#pragma once

#include "platform/appmessages.h"
#include "wizard/wizardpage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "VOIP_SETUP_PAGE": the accounts of the router's two phone lines. Entering it asks first
// whether to set them up at all.
class VoipSetupPage final : public WizardPage {
    Q_OBJECT

public:
    static constexpr int kSkipHelp = 52;

    VoipSetupPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // The router step and the custom SIP settings.
    void btnSubmitVOIPClick();
    void btnLine1CustumSettingsClick();
    void btnLine2CustumSettingsClick();
    void editVoIPPassword1Enter();
    void editVoIPPassword1Exit();
    void editVoIPPassword2Enter();
    void editVoIPPassword2Exit();
    void btnWhatsThisClick();

    QLabel* labVoipHeading = nullptr;
    QLabel* imageVoip = nullptr;
    QGroupBox* gbVoIP1 = nullptr;
    QGroupBox* gbVoIP2 = nullptr;
    QComboBox* cbVoIP1 = nullptr;
    QComboBox* cbVoIP2 = nullptr;
    QPushButton* btnLine1CustumSettings = nullptr;
    QPushButton* btnLine2CustumSettings = nullptr;
    QLineEdit* editVoIPNumber1 = nullptr;
    QLineEdit* editVoIPNumber2 = nullptr;
    QLineEdit* editVoIPPassword1 = nullptr;
    QLineEdit* editVoIPPassword2 = nullptr;
    QPushButton* btnSubmitVOIP = nullptr;
    QPushButton* btnWhatsThis = nullptr;

private:
    QGroupBox* buildLine(int line, QComboBox** provider, QPushButton** custom, QLineEdit** number,
                         QLineEdit** password);
    void useOneProviderLayout();
    void setNavigationEnabled(bool enabled);
};
