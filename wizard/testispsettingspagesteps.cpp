// The ISP test page's router steps.
#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/diagnosisrun.h"
#include "wizard/isptestrun.h"
#include "wizard/pagehost.h"
#include "wizard/testispsettingspage.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"

#include <QPushButton>

void TestIspSettingsPage::connectSteps() {}

// No connection of its own: the test runs on the one the diagnosis logged on with.
void TestIspSettingsPage::btnTestISPClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    btnTestISP->setEnabled(false);
    WaitCursor hourglass;
    IspTestOutcome outcome;
    {
        // A close while the checks run waits for them; a user who left ends them.
        const WizardBusy busy(m_host);
        IspTestRun test(app, m_host.session(), m_host.RouterLogonResult());
        test.setRowChanged([this](int row, TestRowState state) {
            runISPTestList->setLineState(row, static_cast<int>(state));
        });
        outcome = test.run(readIspTestSettings(app.setupIni));
    }
    if (m_host.leaving())
        return;
    MessagePresenter& presenter = *app.presenter;
    if (outcome.failedTest != IspTest::None) {
        hourglass.restore();
        const QString check = outcome.failedTest == IspTest::PppLink
                                  ? QStringLiteral("the check of the Internet link")
                                  : QStringLiteral("the check of the Internet connection");
        if (outcome.routerStoppedAnswering)
            presenter.showProgramMessage(app.AppTitle, silentRouterText(check, btnTestISP->text()),
                                         true);
        else
            presenter.showAppMessage(outcome.message);
        btnTestISP->setEnabled(true);
        return;
    }
    btnTestISP->setEnabled(true);
    if (!outcome.passed)
        return;
    presenter.showAppMessage(AppMessage::InternetTestPassed);
    hourglass.restore();
    m_host.state.IspTestPassed = true;
    setComplete(true);
    m_host.goNext();
}

void TestIspSettingsPage::sb5Click() {
    context().presenter->showAppMessage(AppMessage::InternetTestPppLinkNotUp);
}

void TestIspSettingsPage::sb6Click() {
    context().presenter->showAppMessage(AppMessage::InternetNotReachableFromRouter);
}
