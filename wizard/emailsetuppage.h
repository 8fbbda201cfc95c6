#pragma once

#include "platform/appmessages.h"
#include "wizard/wizardpage.h"

class QLineEdit;
class QPushButton;

// "EMAIL_SETUP_PAGE": the mail account for the PC's mail client. Entering it asks first
// whether to set one up at all.
class EmailSetupPage final : public WizardPage {
    Q_OBJECT

public:
    EmailSetupPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);

    void enterPage() override;

    // The account's set-up.
    void btnSetupEmailClick();
    void btnWhatsThisClick();

    QLineEdit* editPop3Server = nullptr;
    QLineEdit* editSMTPServer = nullptr;
    QLineEdit* editEMailAdress = nullptr;
    QLineEdit* editDispalyEMailName = nullptr;
    QLineEdit* editPop3Username = nullptr;
    QPushButton* btnSetupEmail = nullptr;
    QPushButton* btnWhatsThis = nullptr;

private:
    QLineEdit* addRow(const QString& caption, const char* name, int top, int helpTopic);
};
