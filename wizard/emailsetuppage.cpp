#include "wizard/emailsetuppage.h"

#include "config/appcontext.h"
#include "messages/tusermessages.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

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
