#pragma once

#include "wizard/wizardpage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "ROUTER_CONFIGURATION_PAGE": the user name and password of the Internet account, with an
// optional list of the operator's domains beside the name.
class RouterConfigurationPage final : public WizardPage {
    Q_OBJECT

public:
    static constexpr int kWideName = 221;
    static constexpr int kNarrowName = 69;

    RouterConfigurationPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // The account's submit.
    void btnSubmitUsernamePasswordClick();

    QLabel* labIspHeading = nullptr;
    QLineEdit* editUserName = nullptr;
    QComboBox* cbUserNameList = nullptr;
    QLineEdit* editPassword = nullptr;
    QPushButton* btnSubmitUsernamePassword = nullptr;
    QLabel* imageINternet = nullptr;

private:
    void fillDomainList();
};
