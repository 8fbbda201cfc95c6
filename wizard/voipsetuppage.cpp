#include "wizard/voipsetuppage.h"

#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/plaininput.h"
#include "messages/readerroles.h"
#include "messages/tusermessages.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "router/commands/routersettingsstate.h"
#include "router/commands/tfrmcustomvoipsettings.h"
#include "widgets/mirroredplaces.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/voipsubmit.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <functional>
#include <tuple>

#include <QComboBox>
#include <QEvent>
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

// Runs the page's enter and exit handlers of a box as it gains and loses the focus.
class FocusHandlers final : public QObject {
public:
    FocusHandlers(QWidget* box, std::function<void()> enter, std::function<void()> exit)
        : QObject(box)
        , m_enter(std::move(enter))
        , m_exit(std::move(exit)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            m_enter();
        else if (event->type() == QEvent::FocusOut)
            m_exit();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_enter;
    std::function<void()> m_exit;
};

void maskOnEnter(QLineEdit* box) {
    box->setEchoMode(QLineEdit::Password);
}

// An empty box shows its text plainly again, so a user sees it was left empty.
void maskOnExit(QLineEdit* box) {
    box->setEchoMode(box->text().isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
}

struct PlainField {
    QString value;
    QString name;
    QWidget* box;
};

// What each shown line with a number would send; line 2 without a number sends nothing of its
// own or only factory values.
QList<PlainField> fieldsToSend(const VoipSetupPage& page, const RouterSettingsState& records) {
    QList<PlainField> fields;
    const QList<std::tuple<QGroupBox*, QLineEdit*, QLineEdit*, QPushButton*, const TVoIPSetings*>>
        lines = {{page.gbVoIP1, page.editVoIPNumber1, page.editVoIPPassword1,
                  page.btnLine1CustumSettings, &records.Line1SipSettings},
                 {page.gbVoIP2, page.editVoIPNumber2, page.editVoIPPassword2,
                  page.btnLine2CustumSettings, &records.Line2SipSettings}};
    int line = 0;
    for (const auto& [group, number, password, custom, sip] : lines) {
        ++line;
        if (group->isHidden() || number->text().isEmpty())
            continue;
        const QString of = QStringLiteral(" of VoIP line %1").arg(line);
        fields.append({number->text(), QStringLiteral("number") + of, number});
        fields.append({password->text(), QStringLiteral("password") + of, password});
        for (const QString& value : {sip->registrar, sip->registrarPort, sip->regExpires,
                                     sip->userDomain, sip->outboundProxy, sip->outboundProxyPort})
            fields.append({value, QStringLiteral("custom SIP settings") + of, custom});
    }
    return fields;
}

// Refused before anything is sent or asked: the user is told which box, and it gets the focus.
bool valuesArePlain(const AppContext& context, const QList<PlainField>& fields) {
    for (const PlainField& field : fields) {
        if (!checkPlainInput(context, field.value, field.name)) {
            field.box->setFocus();
            return false;
        }
    }
    return true;
}

// What the router took is kept for the closing; what it did not is said, line by line.
void tellPhoneLines(WizardState& state, const AppContext& app, const VoipSubmitResult& result) {
    recordPhoneLines(state.routerChanges, result);
    for (const auto& [line, outcome] : result.failedLines) {
        app.presenter->showProgramMessage(
            app.AppTitle, routerResultText(outcome, QStringLiteral("VoIP line %1").arg(line)),
            true);
    }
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
    new FocusHandlers(
        editVoIPPassword1, [this] { editVoIPPassword1Enter(); },
        [this] { editVoIPPassword1Exit(); });
    new FocusHandlers(
        editVoIPPassword2, [this] { editVoIPPassword2Enter(); },
        [this] { editVoIPPassword2Exit(); });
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
        custom->setGeometry(PlacedGeometry(provider).x(), provider->y(), 100, provider->height());
        custom->setText(QStringLiteral("ISP VoIP Settings"));
        custom->setAccessibleName({}); // read by its caption now
        provider->hide();
        custom->show();
    }
}

void VoipSetupPage::btnSubmitVOIPClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    setNavigationEnabled(false);
    const auto giveBack = [this] { setNavigationEnabled(true); };
    if (!valuesArePlain(app, fieldsToSend(*this, m_host.records))) {
        giveBack();
        return;
    }
    VoipSubmitInput input;
    input.line1 = {!gbVoIP1->isHidden(), editVoIPNumber1->text(), editVoIPPassword1->text()};
    input.line2 = {!gbVoIP2->isHidden(), editVoIPNumber2->text(), editVoIPPassword2->text()};
    input.silenceSuppression = m_host.state.silenceSuppression;
    input.rtpPort = m_host.state.RTPPort;
    VoipSubmitResult result;
    {
        const WizardBusy busy(m_host);
        result =
            SubmitVoipLines(m_host.session(), *app.progress, *app.presenter, m_host.records, input);
    }
    if (m_host.leaving())
        return;
    tellPhoneLines(m_host.state, app, result);
    switch (result.focus) {
    case VoipSubmitFocus::Number1:
        editVoIPNumber1->setFocus();
        break;
    case VoipSubmitFocus::Password1:
        editVoIPPassword1->setFocus();
        break;
    case VoipSubmitFocus::Password2:
        editVoIPPassword2->setFocus();
        break;
    case VoipSubmitFocus::None:
        break;
    }
    if (result.focus != VoipSubmitFocus::None || !result.outcome) {
        giveBack();
        return;
    }
    app.presenter->showAppMessage(AppMessage::WizardVoipStored);
    giveBack();
    m_host.goNext();
}

void VoipSetupPage::btnLine1CustumSettingsClick() {
    if (context().HelpDeskMode)
        return;
    TVoIPSetings& settings = m_host.records.Line1SipSettings;
    EditCustomSipSettings(QStringLiteral("Custom Settings for Line 1"), settings, settings, {},
                          this);
}

void VoipSetupPage::btnLine2CustumSettingsClick() {
    if (context().HelpDeskMode)
        return;
    TVoIPSetings& settings = m_host.records.Line2SipSettings;
    EditCustomSipSettings(QStringLiteral("Custom Settings for Line 2"), settings, settings, {},
                          this);
}

void VoipSetupPage::editVoIPPassword1Enter() {
    if (!context().HelpDeskMode)
        maskOnEnter(editVoIPPassword1);
}

void VoipSetupPage::editVoIPPassword1Exit() {
    if (!context().HelpDeskMode)
        maskOnExit(editVoIPPassword1);
}

void VoipSetupPage::editVoIPPassword2Enter() {
    if (!context().HelpDeskMode)
        maskOnEnter(editVoIPPassword2);
}

void VoipSetupPage::editVoIPPassword2Exit() {
    if (!context().HelpDeskMode)
        maskOnExit(editVoIPPassword2);
}

void VoipSetupPage::btnWhatsThisClick() {
    if (!context().HelpDeskMode)
        context().presenter->showWhatsThisOfMessage(AppMessage::AskSetUpVoip);
}
