#include "wizard/diagnosticstestpage.h"

#include "config/appcontext.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/pagehost.h"
#include "wizard/testlistpage.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

constexpr int kDiagnosticsHelp = 15;
constexpr int kDiagnoseHelp = 13;
constexpr int kFirstRowHelp = 53;
constexpr int kListTop = 60;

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
    connectSteps();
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
