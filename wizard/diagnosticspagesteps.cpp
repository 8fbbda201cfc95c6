// The diagnostics page's router steps.
#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/diagnosisrun.h"
#include "wizard/diagnosticstestpage.h"
#include "wizard/pagehost.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"

#include <QPushButton>

namespace {

QString checkName(DiagnosisTest test) {
    switch (test) {
    case DiagnosisTest::AdslLine:
        return QStringLiteral("the check of the phone line");
    case DiagnosisTest::PppLink:
        return QStringLiteral("the check of the Internet link");
    case DiagnosisTest::Internet:
        return QStringLiteral("the check of the Internet connection");
    case DiagnosisTest::Logon:
    case DiagnosisTest::None:
        break;
    }
    return QStringLiteral("the diagnosis");
}

} // namespace

void DiagnosticsTestPage::connectSteps() {}

void DiagnosticsTestPage::btnDiagnoseClick() {
    AppContext& app = context();
    if (app.HelpDeskMode)
        return;
    WaitCursor hourglass;
    btnDiagnose->setEnabled(false);
    DiagnosisOutcome outcome;
    {
        // A close while the checks run waits for them; a user who left ends them.
        const WizardBusy busy(m_host);
        DiagnosisRun diagnosis(app, m_host.session(), m_host.RouterLogonResult());
        diagnosis.setRowChanged([this](int row, TestRowState state) {
            runTestList->setLineState(row, static_cast<int>(state));
        });
        outcome = diagnosis.run(readDiagnosisSettings(app.setupIni));
    }
    if (m_host.leaving())
        return;
    MessagePresenter& presenter = *app.presenter;
    if (outcome.logonRefused) {
        hourglass.restore();
        presenter.showAppMessage(AppMessage::WizardPasswordRefused);
        m_host.endProgram(0);
        return;
    }
    if (outcome.failedTest != DiagnosisTest::None) {
        hourglass.restore();
        // The Internet check gives Diagnose back only after its message.
        const bool enableFirst = outcome.failedTest != DiagnosisTest::Internet;
        btnDiagnose->setEnabled(enableFirst);
        if (outcome.routerStoppedAnswering)
            presenter.showProgramMessage(
                app.AppTitle, silentRouterText(checkName(outcome.failedTest), btnDiagnose->text()),
                true);
        else
            presenter.showAppMessage(outcome.message);
        btnDiagnose->setEnabled(true);
        return;
    }
    btnDiagnose->setEnabled(true);
    if (!outcome.passed)
        return;
    m_host.state.DiagnosticsPassed = true;
    presenter.showAppMessage(AppMessage::DiagnosisPassed);
    hourglass.restore();
    setComplete(true);
    m_host.goNext();
}

// The explanation buttons of help-desk mode show what each failure would say.
void DiagnosticsTestPage::sb1Click() {
    context().presenter->showAppMessage(AppMessage::NoRouterLogon);
}

void DiagnosticsTestPage::sb2Click() {
    context().presenter->showAppMessage(AppMessage::LineNotSynchronised);
}

void DiagnosticsTestPage::sb3Click() {
    context().presenter->showAppMessage(AppMessage::PppLinkNotUp);
}

void DiagnosticsTestPage::sb4Click() {
    context().presenter->showAppMessage(AppMessage::InternetNotReachableFromRouter);
}
