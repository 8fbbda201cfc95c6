#include "tests/wizard/wizardfixture.h"

#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/support/closedport.h"
#include "wizard/pagetable.h"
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

WizardFixture::WizardFixture() {
    setIni(QStringLiteral("MAIN"), QStringLiteral("RouterIP"),
           QStringLiteral("127.0.0.1:%1").arg(closedPort()));
}

void WizardFixture::enableOnly(const QStringList& pages) {
    for (const QString& page : WizardPages::stepOrder())
        setIni(page, QStringLiteral("Enabled"),
               pages.contains(page) ? QStringLiteral("True") : QStringLiteral("False"));
}

TfrmWizzard* WizardFixture::startWizard() {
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
    markRouterLines();
    return wizard;
}

// In help-desk mode the hints window that comes up with the wizard keeps the activation:
// waiting on for the wizard is in vain.
TfrmWizzard* WizardFixture::startActiveWizard() {
    if (startWizard() == nullptr)
        return nullptr;
    wizard->activateWindow();
    for (QDeadlineTimer deadline(5000);
         QApplication::activeWindow() == nullptr && !deadline.hasExpired();)
        QTest::qWait(5);
    return wizard;
}

bool WizardFixture::logOn() {
    TTestResults result;
    RouterLogon(base.routewise->session(), QStringLiteral("kelpy"),
                parseRouterAddress(base.sim.address()), result);
    base.routewise->RouterLogonResult() = result;
    markRouterLines();
    return result.logonOk;
}

// The package page first, as the way there does: it brings the title bar, the step list and the
// main background back after the welcome page.
void WizardFixture::openPage(const QString& name) {
    if (wizard->panelTitel->isHidden())
        wizard->openPage(WizardPages::PackageContent);
    wizard->openPage(name);
    base.sim.waitUntilCaughtUp(10000);
    markRouterLines();
    presenter().clear();
    pacer().clear();
}

QStringList WizardFixture::routerLines() const {
    base.sim.waitUntilCaughtUp(10000);
    return base.sim.transcript().mid(m_mark);
}

void WizardFixture::markRouterLines() {
    m_mark = base.sim.transcript().size();
}
