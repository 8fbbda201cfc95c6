// The ISP account page's router step.
#include "config/appcontext.h"
#include "messages/plaininput.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "router/commands/ispaccount.h"
#include "router/routerresult.h"
#include "wizard/pagehost.h"
#include "wizard/routerchangesrecord.h"
#include "wizard/routerconfigurationpage.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

void RouterConfigurationPage::connectSteps() {}

void RouterConfigurationPage::btnSubmitUsernamePasswordClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    MessagePresenter& presenter = *app.presenter;
    if (editUserName->text().isEmpty()) {
        presenter.showAppMessage(AppMessage::IspUserNameEmpty);
        editUserName->setFocus();
        return;
    }
    if (editPassword->text().isEmpty()) {
        presenter.showAppMessage(AppMessage::IspPasswordEmpty);
        editPassword->setFocus();
        return;
    }
    // The domain entry follows the name directly: "jane" and "@quokka.net" are one account.
    const QString accountName = readFlag(QStringLiteral("activeateUsenameList"))
                                    ? editUserName->text() + cbUserNameList->currentText()
                                    : editUserName->text();
    if (!checkPlainInput(app, accountName, QStringLiteral("user name"))) {
        editUserName->setFocus();
        return;
    }
    if (!checkPlainInput(app, editPassword->text(), QStringLiteral("password"))) {
        editPassword->setFocus();
        return;
    }
    btnSubmitUsernamePassword->setEnabled(false);
    setComplete(false);
    setButtonEnabled(WizardButton::Previous, false);
    WaitCursor hourglass;
    RouterResult stored;
    {
        const WizardBusy busy(m_host);
        stored = SaveISPInfo(m_host.session(), *app.progress, accountName, editPassword->text());
    }
    hourglass.restore();
    if (m_host.leaving())
        return;
    recordAccountStore(m_host.state.routerChanges, stored, accountName, editPassword->text());
    if (stored) {
        presenter.showAppMessage(AppMessage::IspAccountStored);
        setComplete(true);
        m_host.state.IspAccountSubmitted = true;
        m_host.goNext();
    } else {
        // The catalogue's message says the router did not take it; other causes are named.
        if (stored == RouterOutcome::NeverConfirmed)
            presenter.showAppMessage(AppMessage::IspAccountNotStored);
        else
            presenter.showProgramMessage(
                app.AppTitle, routerResultText(stored.outcome, QStringLiteral("The ISP account")),
                true);
    }
    btnSubmitUsernamePassword->setEnabled(true);
    setButtonEnabled(WizardButton::Previous, true);
}
