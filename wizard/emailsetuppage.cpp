#include "wizard/emailsetuppage.h"

#include "config/appcontext.h"
#include "messages/tusermessages.h"
#include "pc/mailaccount.h"
#include "pc/profileprefs.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <array>
#include <utility>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kEmailHelp = 37;
constexpr int kFieldLeft = 200;
constexpr int kFieldWidth = 220;

QLabel* heading(const QString& text, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setGeometry(20, top, 300, 20);
    return label;
}

// Why the account was not written, for the user; the page stays so they can try again.
QString notWrittenText(ProfileWriteResult result) {
    switch (result) {
    case ProfileWriteResult::ClientRunning:
        return QStringLiteral("Thunderbird is open. Please close Thunderbird, then press "
                              "\"Setup E-Mail account\" again.");
    case ProfileWriteResult::NotSetUp:
        return QStringLiteral("No mail program was found on this PC, so no mail account was "
                              "set up. Install Thunderbird and press \"Setup E-Mail account\" "
                              "again, or press Next to go on without it.");
    case ProfileWriteResult::BadValue:
        return QStringLiteral("One of the boxes holds a character that a mail account cannot "
                              "keep. Please correct it and press \"Setup E-Mail account\" again.");
    case ProfileWriteResult::UnusableFile:
    case ProfileWriteResult::UnusableProfileList:
        return unusableClientFileWords(MozillaClient::MailClient, result) +
               QStringLiteral(" is not an ordinary file, or is far too large, so no mail account "
                              "was set up. Thunderbird's settings were left as they were.");
    case ProfileWriteResult::Failed:
    case ProfileWriteResult::Written:
        break;
    }
    return QStringLiteral("Thunderbird's settings could not be written, so no mail account was "
                          "set up. Thunderbird's settings were left as they were.");
}

} // namespace

EmailSetupPage::EmailSetupPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    heading(QStringLiteral("E-Mail Server Details"), 16, this);
    editPop3Server =
        addRow(QStringLiteral("Incoming Mail (POP3 Server)"), "editPop3Server", 44, 31);
    editSMTPServer =
        addRow(QStringLiteral("Outgoing Mail (SMTP Server)"), "editSMTPServer", 74, 32);
    heading(QStringLiteral("E-Mail Account Details"), 116, this);
    editEMailAdress = addRow(QStringLiteral("E-Mail Address:"), "editEMailAdress", 144, 33);
    editDispalyEMailName = addRow(QStringLiteral("Display Name:"), "editDispalyEMailName", 174, 34);
    editPop3Username =
        addRow(QStringLiteral("POP3  Account username: "), "editPop3Username", 204, 35);
    btnSetupEmail = new QPushButton(QStringLiteral("Setup E-Mail account"), this);
    btnSetupEmail->setObjectName(QStringLiteral("btnSetupEmail"));
    btnSetupEmail->setGeometry(kFieldLeft + kFieldWidth - 150, 246, 150, 25);
    m_host.watchHelp(btnSetupEmail, 36);
    btnWhatsThis = new QPushButton(QStringLiteral("What's this"), this);
    btnWhatsThis->setObjectName(QStringLiteral("btnWhatsThis"));
    btnWhatsThis->setGeometry(kFieldLeft + kFieldWidth - 150, 280, 150, 25);
    connect(btnSetupEmail, &QPushButton::clicked, this, &EmailSetupPage::btnSetupEmailClick);
    connect(btnWhatsThis, &QPushButton::clicked, this, &EmailSetupPage::btnWhatsThisClick);
}

QLineEdit* EmailSetupPage::addRow(const QString& caption, const char* name, int top,
                                  int helpTopic) {
    auto* label = new QLabel(caption, this);
    label->setGeometry(20, top, kFieldLeft - 24, 21);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(kFieldLeft, top, kFieldWidth, 21);
    label->setBuddy(edit);
    m_host.watchHelp(edit, helpTopic);
    return edit;
}

void EmailSetupPage::enterPage() {
    if (context().presenter->showAppMessage(AppMessage::AskSetUpMail) == MessageAnswer::No) {
        m_host.goNext();
        return;
    }
    m_host.showHelpTopic(kEmailHelp);
    showTitle();
    if (editPop3Server->text().isEmpty())
        editPop3Server->setText(readValue(QStringLiteral("POP3")));
    if (editSMTPServer->text().isEmpty())
        editSMTPServer->setText(readValue(QStringLiteral("SMTP")));
}

void EmailSetupPage::btnWhatsThisClick() {
    context().presenter->showWhatsThisOfMessage(AppMessage::AskSetUpMail);
}

void EmailSetupPage::btnSetupEmailClick() {
    AppContext& run = context();
    if (run.HelpDeskMode)
        return;
    const std::array<std::pair<QLineEdit*, int>, 5> boxes{{{editPop3Server, 46},
                                                           {editSMTPServer, 47},
                                                           {editEMailAdress, 48},
                                                           {editDispalyEMailName, 49},
                                                           {editPop3Username, 50}}};
    for (const auto& [box, message] : boxes) {
        if (box->text().isEmpty()) {
            run.presenter->showAppMessage(message);
            box->setFocus();
            return;
        }
    }
    const ProfileWriteResult result =
        SetupMailAccount(editPop3Server->text(), editSMTPServer->text(), editEMailAdress->text(),
                         editDispalyEMailName->text(), editPop3Username->text());
    if (result != ProfileWriteResult::Written) {
        run.presenter->showSystemMessage(run.AppTitle, notWrittenText(result));
        return;
    }
    run.presenter->showAppMessage(AppMessage::MailClientSetUp);
    m_host.goNext();
}
