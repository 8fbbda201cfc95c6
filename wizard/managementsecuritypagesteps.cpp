// The security page's router step.
#include "config/appcontext.h"
#include "messages/plaininput.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/wifiqrcode.h"
#include "widgets/wirelesskeyfilter.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/securityapply.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// editSSIDKeyPress on the network name and the key: typed punctuation that the router's
// console would misread is dropped. Pasted text is checked on Apply instead.
class NetworkKeyFilter final : public QObject {
public:
    NetworkKeyFilter(const AppContext& context, QObject* parent)
        : QObject(parent)
        , m_context(context) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || m_context.HelpDeskMode)
            return QObject::eventFilter(watched, event);
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        return typed.size() == 1 && isDroppedNetworkKey(typed.front());
    }

private:
    const AppContext& m_context;
};

} // namespace

// What the router took is kept for the closing's check; what it did not is said plainly.
void ManagementSecurityPage::tellSecurityStores(const SecurityApplyResult& applied,
                                                const SecurityInput& input) {
    AppContext& app = context();
    recordSecurityStores(m_host.state.routerChanges, applied, input);
    if (applied.wirelessSent && !applied.wireless)
        app.presenter->showProgramMessage(
            app.AppTitle,
            routerResultText(applied.wireless.outcome,
                             QStringLiteral("The wireless network name and key")),
            true);
    if (applied.adminPassword)
        return;
    app.presenter->showProgramMessage(
        app.AppTitle,
        routerResultText(applied.adminPassword.outcome,
                         QStringLiteral("The new administrator password")),
        true);
}

void ManagementSecurityPage::connectSteps() {
    auto* filter = new NetworkKeyFilter(context(), this);
    editSSID->installEventFilter(filter);
    editSecurityKey->installEventFilter(filter);
}

void ManagementSecurityPage::btnUpdateAdminPasswordClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    const SecurityInput input{editNewPassword->text(), ediConfirmPassword->text(), editSSID->text(),
                              editSecurityKey->text()};
    const TWirelessInfo& wireless = m_host.records.WirelessSettings;
    const QList<std::pair<SecurityFocus, QLineEdit*>> boxes = {
        {SecurityFocus::NewPassword, editNewPassword},
        {SecurityFocus::Confirmation, ediConfirmPassword},
        {SecurityFocus::NetworkName, editSSID},
        {SecurityFocus::Key, editSecurityKey}};
    const SecurityFocus refused = CheckSecurityInput(*app.presenter, wireless, input);
    for (const auto& [focus, box] : boxes) {
        if (focus == refused) {
            box->setFocus();
            return;
        }
    }
    const QList<std::pair<QLineEdit*, QString>> sent = {
        {editNewPassword, QStringLiteral("new password")},
        {editSSID, QStringLiteral("wireless network name")},
        {editSecurityKey, QStringLiteral("wireless key")}};
    for (const auto& [box, name] : sent) {
        if (!checkPlainInput(app, box->text(), name)) {
            box->setFocus();
            return;
        }
    }
    btnUpdateAdminPassword->setEnabled(false);
    setButtonShown(WizardButton::Cancel, false);
    WaitCursor hourglass;
    SecurityApplyResult applied;
    {
        const WizardBusy busy(m_host);
        applied = ApplySecurity(app, m_host.session(), *app.progress, wireless, input, this);
    }
    hourglass.restore();
    if (m_host.leaving())
        return;
    tellSecurityStores(applied, input);
    if (!applied.adminPassword) {
        btnUpdateAdminPassword->setEnabled(true);
        setButtonShown(WizardButton::Cancel, true);
        return;
    }
    qrCode->setHeld(input.networkName,
                    wireless.wpaEnabled && wireless.wpa1Enabled ? input.key : QString());
    app.presenter->showAppMessage(AppMessage::AdminPasswordChanged);
    m_host.state.AdminPasswordApplied = true;
    setButtonShown(WizardButton::Cancel, true);
    m_host.FinishWizard();
}
