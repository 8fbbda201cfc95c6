#include "wizard/diagnosticstestpage.h"

#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/diagnosisrun.h"
#include "wizard/pagehost.h"
#include "wizard/testlistpage.h"
#include "wizard/waitcursor.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kDiagnosticsHelp = 15;
constexpr int kDiagnoseHelp = 13;
constexpr int kFirstRowHelp = 53;
constexpr int kListTop = 60;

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

DiagnosticsTestPage::DiagnosticsTestPage(PageHost& host, const PageRow& pageRow, QWidget* notebook)
    : WizardPage(host, pageRow, notebook) {
    labDiagnoseHeading = new QLabel(
        QStringLiteral("Press Diagnose to test the connection to your router, the phone line, "
                       "your Internet account and the Internet."),
        this);
    labDiagnoseHeading->setObjectName(QStringLiteral("labDiagnoseHeading"));
    labDiagnoseHeading->setWordWrap(true);
    labDiagnoseHeading->setGeometry(20, 12, kWidth - 40, 36);
    runTestList = WizardTestList::create(this, "runTestList", kListTop, kRows);
    const std::array<const char*, kRows> buttons = {"sb1", "sb2", "sb3", "sb4"};
    const std::array<const char*, kRows> areas = {"s1", "s2", "s3", "s4"};
    const std::array<void (DiagnosticsTestPage::*)(), kRows> handlers = {
        &DiagnosticsTestPage::sb1Click, &DiagnosticsTestPage::sb2Click,
        &DiagnosticsTestPage::sb3Click, &DiagnosticsTestPage::sb4Click};
    for (int row = 0; row < kRows; ++row) {
        s[row] = WizardTestList::hoverArea(host, runTestList, row, areas[row], kFirstRowHelp + row);
        sb[row] = WizardTestList::explanationButton(host, runTestList, row, buttons[row]);
        connect(sb[row], &QToolButton::clicked, this, handlers[row]);
    }
    btnDiagnose = new QPushButton(QStringLiteral("Diagnose"), this);
    btnDiagnose->setObjectName(QStringLiteral("btnDiagnose"));
    btnDiagnose->setGeometry(kWidth - 95, kHeight - 40, 75, 25);
    m_host.watchHelp(btnDiagnose, kDiagnoseHelp);
    connect(btnDiagnose, &QPushButton::clicked, this, &DiagnosticsTestPage::btnDiagnoseClick);
}

void DiagnosticsTestPage::showTestPictures(const QList<QPixmap>& pictures) {
    runTestList->setPictures(pictures);
}

void DiagnosticsTestPage::enterPage() {
    btnDiagnose->setFocus();
    m_host.activateWizard();
    setButtonEnabled(WizardButton::Previous, true);
    setButtonEnabled(WizardButton::Cancel, true);
    if (context().HelpDeskMode) {
        for (int row = 0; row < kRows; ++row) {
            sb[row]->show();
            s[row]->show();
        }
    }
    m_host.showHelpTopic(kDiagnosticsHelp);
    showTitle();
    runTestList->setLines({});
    setComplete(m_host.state.DiagnosticsPassed || context().HelpDeskMode);
    QStringList rows;
    const QList<std::pair<const char*, const char*>> tests = {
        {"EtherNetLanTest", "EtherNetLanTestTitle"},
        {"ADSLSyncronizationTest", "ADSLSyncronizationTestTitle"},
        {"PPPConnectionTest", "PPPConnectionTitle"},
        {"InternetConnectionTest", "InternetConnectionTitle"}};
    for (const auto& [test, title] : tests) {
        if (readFlag(QString::fromLatin1(test)))
            rows.append(readValue(QString::fromLatin1(title), QStringLiteral("None")));
    }
    runTestList->setLines(rows);
}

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
