#include "tests/wizard/wizardstepsfixture.h"

#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>

MessageAnswer WatchedPresenter::showAppMessage(int number) {
    if (onMessage)
        onMessage(number);
    return m_answers.showAppMessage(number);
}

WizardStepsFixture::WizardStepsFixture() = default;

TfrmWizzard* WizardStepsFixture::startWizard() {
    RoutewiseEnvironment environment = base.run.environment();
    environment.presenter = &watched;
    base.routewise = std::make_unique<RoutewiseRun>(environment);
    if (base.routewise->start({QStringLiteral("/WIZZARD")}).has_value())
        return nullptr;
    wizard = base.routewise->wizard();
    if (wizard == nullptr || !wizard->isVisible())
        return nullptr;
    wizard->programEnd = [this](int code) { programEnds.append(code); };
    wizard->setBrowserStartPage = [this](const QString& address) {
        browserPages.append(address);
        return browserResults.isEmpty() ? ProfileWriteResult::Written : browserResults.takeFirst();
    };
    wizard->openQuestionnaire = [this] { ++questionnaires; };
    wizard->activateWindow();
    // Focus events reach the boxes only in an active window. In help-desk mode the hints window
    // that comes up with the wizard keeps the activation: waiting on for the wizard is in vain.
    for (QDeadlineTimer deadline(5000);
         QApplication::activeWindow() == nullptr && !deadline.hasExpired();)
        QTest::qWait(5);
    markRouterLines();
    return wizard;
}

bool WizardStepsFixture::logOn() {
    TTestResults result;
    RouterLogon(base.routewise->session(), QStringLiteral("kelpy"),
                parseRouterAddress(base.sim.address()), result);
    base.routewise->RouterLogonResult() = result;
    markRouterLines();
    return result.logonOk;
}

// The package page first, as the way there does: it brings the title bar, the step list and the
// main background back after the welcome page.
void WizardStepsFixture::openPage(const QString& name) {
    if (wizard->panelTitel->isHidden())
        wizard->openPage(WizardPages::PackageContent);
    wizard->openPage(name);
    base.sim.waitUntilCaughtUp(10000);
    markRouterLines();
    presenter().clear();
    pacer().clear();
}

QStringList WizardStepsFixture::routerLines() const {
    base.sim.waitUntilCaughtUp(10000);
    return base.sim.transcript().mid(m_mark);
}

void WizardStepsFixture::markRouterLines() {
    m_mark = base.sim.transcript().size();
}
