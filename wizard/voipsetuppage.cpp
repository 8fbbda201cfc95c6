#include "wizard/voipsetuppage.h"

#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/readerroles.h"
#include "messages/tusermessages.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpagenames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int kVoipHelp = 28;
constexpr int kGroupWidth = 300;
constexpr int kGroupHeight = 112;
constexpr int kFieldLeft = 110;
constexpr int kFieldWidth = 170;
const QString kCustomTip =
    QStringLiteral("Click on the VoIP Settings Button to enter the settings for the VoIP Service "
                   "as provided by you VoIP Service Provider");
const QString kNumberTip =
    QStringLiteral("Enter the VoIP number as assigned by your VoIP Service Provider.");
const QString kPasswordTip = QStringLiteral(
    "Here you must enter the VoIP Password exactly as it was assigned by your VoIP Service "
    "Provider");

QLabel* rowCaption(const QString& text, int top, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(10, top, kFieldLeft - 12, 21);
    return label;
}

} // namespace

VoipSetupPage::VoipSetupPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    labVoipHeading = new QLabel(this);
    labVoipHeading->setObjectName(QStringLiteral("labVoipHeading"));
    QFont bold = labVoipHeading->font();
    bold.setBold(true);
    labVoipHeading->setFont(bold);
    labVoipHeading->setGeometry(20, 10, kWidth - 40, 20);
    gbVoIP1 = buildLine(1, &cbVoIP1, &btnLine1CustumSettings, &editVoIPNumber1, &editVoIPPassword1);
    gbVoIP1->move(20, 40);
    gbVoIP2 = buildLine(2, &cbVoIP2, &btnLine2CustumSettings, &editVoIPNumber2, &editVoIPPassword2);
    gbVoIP2->move(20, 40 + kGroupHeight + 10);
    imageVoip = new QLabel(this);
    keepFromReaders(imageVoip);
    imageVoip->setObjectName(QStringLiteral("imageVoip"));
    imageVoip->setGeometry(20 + kGroupWidth + 10, 40, kWidth - kGroupWidth - 50,
                           2 * kGroupHeight + 10);
    imageVoip->setAlignment(Qt::AlignCenter);
    btnSubmitVOIP = new QPushButton(QStringLiteral("Submit"), this);
    btnSubmitVOIP->setObjectName(QStringLiteral("btnSubmitVOIP"));
    btnSubmitVOIP->setGeometry(20 + kGroupWidth - 75, 40 + 2 * kGroupHeight + 22, 75, 25);
    m_host.watchHelp(btnSubmitVOIP, 27);
    btnWhatsThis = new QPushButton(QStringLiteral("What's this"), this);
    btnWhatsThis->setObjectName(QStringLiteral("btnWhatsThis"));
    btnWhatsThis->setGeometry(20, 40 + 2 * kGroupHeight + 22, 90, 25);
    connect(btnSubmitVOIP, &QPushButton::clicked, this, &VoipSetupPage::btnSubmitVOIPClick);
    connect(btnWhatsThis, &QPushButton::clicked, this, &VoipSetupPage::btnWhatsThisClick);
    connect(btnLine1CustumSettings, &QPushButton::clicked, this,
            &VoipSetupPage::btnLine1CustumSettingsClick);
    connect(btnLine2CustumSettings, &QPushButton::clicked, this,
            &VoipSetupPage::btnLine2CustumSettingsClick);
    connectSteps();
}

QGroupBox* VoipSetupPage::buildLine(int line, QComboBox** provider, QPushButton** custom,
                                    QLineEdit** number, QLineEdit** password) {
    auto* group = new QGroupBox(QStringLiteral("VoIP Line %1").arg(line), this);
    group->setObjectName(QStringLiteral("gbVoIP%1").arg(line));
    group->resize(kGroupWidth, kGroupHeight);
    QLabel* settingsCaption = rowCaption(QStringLiteral("VoIP Settings:"), 22, group);
    QLabel* numberCaption = rowCaption(QStringLiteral("VoIP Number:"), 52, group);
    QLabel* passwordCaption = rowCaption(QStringLiteral("VoIP Password:"), 82, group);
    *provider = new QComboBox(group);
    (*provider)->setObjectName(QStringLiteral("cbVoIP%1").arg(line));
    (*provider)->setGeometry(kFieldLeft, 22, kFieldWidth - 30, 21);
    m_host.watchHelp(*provider, 23);
    *custom = new QPushButton(QStringLiteral("..."), group);
    (*custom)->setObjectName(QStringLiteral("btnLine%1CustumSettings").arg(line));
    (*custom)->setGeometry(kFieldLeft + kFieldWidth - 26, 22, 26, 21);
    (*custom)->setToolTip(kCustomTip);
    m_host.watchHelp(*custom, 24);
    *number = new QLineEdit(group);
    (*number)->setObjectName(QStringLiteral("editVoIPNumber%1").arg(line));
    (*number)->setGeometry(kFieldLeft, 52, kFieldWidth, 21);
    (*number)->setToolTip(kNumberTip);
    m_host.watchHelp(*number, 25);
    *password = new QLineEdit(group);
    (*password)->setObjectName(QStringLiteral("editVoIPPassword%1").arg(line));
    (*password)->setGeometry(kFieldLeft, 82, kFieldWidth, 21);
    (*password)->setToolTip(kPasswordTip);
    m_host.watchHelp(*password, 26);
    // A reader names each box by its caption, not by the group's title, and the button by what
    // it opens.
    settingsCaption->setBuddy(*provider);
    numberCaption->setBuddy(*number);
    passwordCaption->setBuddy(*password);
    (*custom)->setAccessibleName(QStringLiteral("Custom Settings for Line %1").arg(line));
    return group;
}

void VoipSetupPage::enterPage() {
    if (context().presenter->showAppMessage(AppMessage::AskSetUpVoip) == MessageAnswer::No) {
        m_host.goNext();
        return;
    }
    m_host.showHelpTopic(kVoipHelp);
    if (readInteger(QStringLiteral("VoipSettingsCount")) == 1)
        useOneProviderLayout();
    context().pacer->processMessages();
    setButtonText(WizardButton::Next, QStringLiteral("Skip"));
    setButtonHelp(WizardButton::Next, kSkipHelp);
    showTitle();
    labVoipHeading->setText(readValue(QStringLiteral("Heading")));
    loadPicture(imageVoip, QStringLiteral("ImageVoip"));
    gbVoIP1->setVisible(readFlag(QStringLiteral("VoIPLine1")));
    gbVoIP2->setVisible(readFlag(QStringLiteral("VoIPLine2")));
    m_host.state.RTPPort = readValue(QStringLiteral("RTPPort"));
    m_host.state.silenceSuppression = readFlag(QStringLiteral("Silencesuppression"));
    setNavigationEnabled(true);
}

// Next, Previous, Cancel and Submit wait together while the lines are sent.
void VoipSetupPage::setNavigationEnabled(bool enabled) {
    setComplete(enabled);
    setButtonEnabled(WizardButton::Previous, enabled);
    setButtonEnabled(WizardButton::Cancel, enabled);
    btnSubmitVOIP->setEnabled(enabled);
}

// One provider: each line's custom-settings button takes the provider list's place.
void VoipSetupPage::useOneProviderLayout() {
    const QList<std::pair<QComboBox*, QPushButton*>> lines = {{cbVoIP1, btnLine1CustumSettings},
                                                              {cbVoIP2, btnLine2CustumSettings}};
    for (const auto& [provider, custom] : lines) {
        custom->setGeometry(provider->x(), provider->y(), 100, provider->height());
        custom->setText(QStringLiteral("ISP VoIP Settings"));
        custom->setAccessibleName({}); // read by its caption now
        provider->hide();
        custom->show();
    }
}
