#include "tests/support/cutoffcontrols.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/wizardfixture.h"
#include "wizard/pagetable.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace WP = WizardPages;

// Every page of the demo kit with all pages enabled, reached with Next from the welcome page as
// a user would, in normal and in help-desk mode: nothing cut off, and a screenshot of each.
class TestWizardScreens final : public QObject {
    Q_OBJECT

private slots:
    void everyPage_data();
    void everyPage();
};

void TestWizardScreens::everyPage_data() {
    QTest::addColumn<bool>("helpDesk");
    QTest::newRow("normal") << false;
    QTest::newRow("help desk") << true;
}

void TestWizardScreens::everyPage() {
    QFETCH(bool, helpDesk);
    WizardFixture fixture;
    QVERIFY(fixture.startRouter());
    fixture.enableOnly(WP::stepOrder());
    if (helpDesk)
        fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    fixture.setIni(
        WP::LineVerification, QStringLiteral("URL"),
        QUrl::fromLocalFile(fixture.base.run.kit.path(QStringLiteral("LineCheck/line-check.html")))
            .toString());
    fixture.network().addAdapter(ScriptedNetworkBackend::connectedAdapter(
        QStringLiteral("Onboard Ethernet"), QStringLiteral("10.9.9.1")));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    QVERIFY(fixture.logOn());
    wizard->state.DiagnosticsPassed = true;
    wizard->state.IspAccountSubmitted = true;
    wizard->state.IspTestPassed = true;
    const QString prefix =
        helpDesk ? QStringLiteral("wizard_helpdesk_") : QStringLiteral("wizard_");
    QStringList walked;
    for (int page = 1; page <= 12; ++page) {
        const QString name = wizard->currentPageName();
        walked.append(name);
        saveScreenshot(wizard, prefix + QStringLiteral("%1_").arg(page, 2, 10, QLatin1Char('0')) +
                                   name.toLower());
        QStringList clipped = cutOffControls(wizard);
        // A step label is bold while its page is current.
        for (QLabel* step : wizard->labSide) {
            QFont bold = step != nullptr ? step->font() : QFont();
            bold.setBold(true);
            if (step != nullptr && !step->isHidden() &&
                QFontMetrics(bold).horizontalAdvance(step->text()) > step->width())
                clipped.append(step->objectName());
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(name + QStringLiteral(": ") + clipped.join(u',')));
        if (name == WP::ManagementSecurity)
            break;
        // The network page waits for the adapter's set-up; Shift+F12 lets the walk go on.
        if (!wizard->btnNext->isEnabled())
            QTest::keyClick(wizard->btnNext, Qt::Key_F12, Qt::ShiftModifier);
        QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    }
    QCOMPARE(walked.size(), 12);
    QCOMPARE(walked.last(), WP::ManagementSecurity);
}

QTEST_MAIN(TestWizardScreens)
#include "test_wizardscreens.moc"
