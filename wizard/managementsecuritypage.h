#pragma once

#include "wizard/wizardpage.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class WifiQrCode;
struct SecurityApplyResult;
struct SecurityInput;

// "MANAGEMENT_SECURITY_PAGE", the last step: a new administrator password and the wireless
// network's name and key. Its Cancel button reads "Skip" and ends the wizard.
class ManagementSecurityPage final : public WizardPage {
    Q_OBJECT

public:
    static constexpr int kSkipHelp = 59;

    ManagementSecurityPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // Apply.
    void btnUpdateAdminPasswordClick();

    QLabel* labSecurityComment = nullptr;
    QGroupBox* gbAdminPassword = nullptr;
    QLineEdit* editOldPassword = nullptr;
    QLabel* labOldPasswordNote = nullptr;
    QLineEdit* editNewPassword = nullptr;
    QLineEdit* ediConfirmPassword = nullptr;
    QGroupBox* gbWirelessSecurity = nullptr;
    QLineEdit* editSSID = nullptr;
    QLineEdit* editSecurityKey = nullptr;
    QPushButton* btnUpdateAdminPassword = nullptr;
    QLabel* imageSecurity = nullptr;
    QWidget* panelChecks = nullptr;
    QCheckBox* cbDeafultWebsite = nullptr;
    QCheckBox* cbSurvay = nullptr;
    WifiQrCode* qrCode = nullptr;

private:
    void tellSecurityStores(const SecurityApplyResult& applied, const SecurityInput& input);
    void buildPasswordGroup();
    void buildWirelessGroup();
    void buildChecks();
};
