#include "wizard/testispsettingspage.h"

#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/diagnosisrun.h"
#include "wizard/isptestrun.h"
#include "wizard/pagehost.h"
#include "wizard/testlistpage.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kIspTestHelp = 30;
constexpr int kTestButtonHelp = 29;
constexpr int kListTop = 60;

} // namespace

TestIspSettingsPage::TestIspSettingsPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    labTestHeading = new QLabel(
        QStringLiteral("Press the button to check that your router logs on to your Internet "
                       "account and reaches the Internet."),
        this);
    labTestHeading->setObjectName(QStringLiteral("labTestHeading"));
    labTestHeading->setWordWrap(true);
    labTestHeading->setGeometry(20, 12, kWidth - 40, 36);
    runISPTestList = WizardTestList::create(this, "runISPTestList", kListTop, kRows);
    s5 = WizardTestList::hoverArea(host, runISPTestList, 0, "s5", 57);
    s6 = WizardTestList::hoverArea(host, runISPTestList, 1, "s6", 58);
    sb5 = WizardTestList::explanationButton(host, runISPTestList, 0, "sb5");
    sb6 = WizardTestList::explanationButton(host, runISPTestList, 1, "sb6");
    connect(sb5, &QToolButton::clicked, this, &TestIspSettingsPage::sb5Click);
    connect(sb6, &QToolButton::clicked, this, &TestIspSettingsPage::sb6Click);
    btnTestISP = new QPushButton(QStringLiteral("Test Entered ISP Settings"), this);
    btnTestISP->setObjectName(QStringLiteral("btnTestISP"));
    btnTestISP->setGeometry(kWidth - 180, kHeight - 40, 160, 25);
    m_host.watchHelp(btnTestISP, kTestButtonHelp);
    m_host.watchNextKeys(btnTestISP);
    connect(btnTestISP, &QPushButton::clicked, this, &TestIspSettingsPage::btnTestISPClick);
}

void TestIspSettingsPage::showTestPictures(const QList<QPixmap>& pictures) {
    runISPTestList->setPictures(pictures);
}

void TestIspSettingsPage::enterPage() {
    const bool helpDesk = context().HelpDeskMode;
    if (helpDesk) {
        for (QWidget* control : {static_cast<QWidget*>(sb5), static_cast<QWidget*>(sb6), s5, s6})
            control->show();
    }
    m_host.showHelpTopic(kIspTestHelp);
    showTitle();
    runISPTestList->setLines({});
    if (!m_host.state.IspTestPassed) {
        if (helpDesk)
            m_host.state.IspTestPassed = true;
        else
            setComplete(false);
    }
    QStringList rows;
    if (readFlag(QStringLiteral("PPPConnectionTest")))
        rows.append(readValue(QStringLiteral("PPPConnectionTitle")));
    if (readFlag(QStringLiteral("InternetConnectionTest")))
        rows.append(readValue(QStringLiteral("InternetConnectionTitle")) + QStringLiteral("   ") +
                    readValue(QStringLiteral("InternetConnectionTestPingAaddres")));
    runISPTestList->setLines(rows);
    btnTestISP->setFocus();
}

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
