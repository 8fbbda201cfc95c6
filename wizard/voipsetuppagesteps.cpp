// The VoIP page's router step and its custom SIP settings.
#include "config/appcontext.h"
#include "messages/plaininput.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/routersettingsstate.h"
#include "router/commands/tfrmcustomvoipsettings.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/voipsetuppage.h"
#include "wizard/voipsubmit.h"
#include "wizard/wizardbusy.h"

#include <functional>
#include <tuple>

#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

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

void VoipSetupPage::connectSteps() {
    new FocusHandlers(
        editVoIPPassword1, [this] { editVoIPPassword1Enter(); },
        [this] { editVoIPPassword1Exit(); });
    new FocusHandlers(
        editVoIPPassword2, [this] { editVoIPPassword2Enter(); },
        [this] { editVoIPPassword2Exit(); });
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
