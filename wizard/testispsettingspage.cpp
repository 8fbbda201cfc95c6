#include "wizard/testispsettingspage.h"

#include "config/appcontext.h"
#include "widgets/diagnostictestlist.h"
#include "wizard/pagehost.h"
#include "wizard/testlistpage.h"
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
    connectSteps();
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
