#include "tests/wizard/wizardfixture.h"

#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/support/closedport.h"
#include "wizard/pagetable.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QTest>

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
    base.routewise = base.run.makeRun();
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
    m_startLines = base.sim.transcript().size();
    return wizard;
}

bool WizardFixture::logOn() {
    TTestResults result;
    RouterLogon(base.routewise->session(), QStringLiteral("kelpy"),
                parseRouterAddress(base.sim.address()), result);
    m_startLines = base.sim.transcript().size();
    return result.logonOk;
}
