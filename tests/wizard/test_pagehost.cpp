/*
 * Checks how the wizard hosts its pages: that each row of the page table yields a page, that the
 * table gives both page orders, and that a page's wishes change the wizard's buttons. Each test
 * gets a new fixture with a simulated router and a started wizard, so button changes do not carry
 * over. The router's lines, the messages and the program ends serve to show that plain display
 * sets nothing off.
 */
#include "tests/wizard/wizardfixture.h"
#include "wizard/pagetable.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QPushButton>
#include <QTest>

namespace WP = WizardPages;

// The wizard makes its pages from the page table and owns their buttons: a page states what
// it wants and the wizard applies it; any page can be shown without its entry actions.
class TestPageHost final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyRowMakesItsPage();
    void theTableGivesTheOrders();
    void everyPageShowsWithoutItsEntryActions();
    void wishesReachTheButtons();
    void unstatedPartsStayAsTheyWere();

private:
    std::unique_ptr<WizardFixture> m_fixture;
    // Not owned: the wizard comes from the fixture, so the pointer is good only while `m_fixture`
    // lives.
    TfrmWizzard* m_wizard = nullptr;
};

void TestPageHost::init() {
    m_fixture = std::make_unique<WizardFixture>();
    QVERIFY(m_fixture->startRouter());
    m_wizard = m_fixture->startWizard();
    QVERIFY(m_wizard != nullptr);
}

void TestPageHost::cleanup() {
    // Cleared before the fixture goes, so it does not dangle between tests.
    m_wizard = nullptr;
    m_fixture.reset();
}

void TestPageHost::everyRowMakesItsPage() {
    for (const PageRow& row : wizardPageTable()) {
        const WizardPage* page = m_wizard->page(row.name);
        QVERIFY2(page != nullptr, qPrintable(row.name));
        QCOMPARE(page->name(), row.name);
        QCOMPARE(page->section(), row.section);
        QVERIFY(m_wizard->pageIndex(row.name) >= 0);
    }
}

// The designed notebook order and the order the step list is assembled in.
void TestPageHost::theTableGivesTheOrders() {
    // The orders differ: the 13 designed pages include VideoWatch and Welcome, which are not among
    // the 11 steps. In the steps LineVerification comes before RouterConfiguration, and
    // TestIspSettings before VoipSetup.
    const QStringList designed = {WP::VideoWatch,          WP::Welcome,
                                  WP::PackageContent,      WP::HardwareInstallation,
                                  WP::InstallationDiagram, WP::NetworkConnectionSetup,
                                  WP::DiagnosticsTest,     WP::RouterConfiguration,
                                  WP::VoipSetup,           WP::TestIspSettings,
                                  WP::LineVerification,    WP::EmailSetup,
                                  WP::ManagementSecurity};
    QCOMPARE(WP::designedOrder(), designed);
    const QStringList steps = {WP::PackageContent,      WP::HardwareInstallation,
                               WP::InstallationDiagram, WP::NetworkConnectionSetup,
                               WP::DiagnosticsTest,     WP::LineVerification,
                               WP::RouterConfiguration, WP::TestIspSettings,
                               WP::VoipSetup,           WP::EmailSetup,
                               WP::ManagementSecurity};
    QCOMPARE(WP::stepOrder(), steps);
}

// Shown this way, a router page sends nothing and asks nothing: its entry actions do not run.
void TestPageHost::everyPageShowsWithoutItsEntryActions() {
    // The start may already have shown messages, so the test compares with this list and not with
    // an empty one.
    const QList<int> shownBefore = m_fixture->presenter().shownNumbers();
    for (const PageRow& row : wizardPageTable()) {
        m_wizard->showPageWithoutEntering(row.name);
        QCOMPARE(m_wizard->currentPageName(), row.name);
        QVERIFY(m_wizard->page(row.name)->isVisible());
    }
    QCOMPARE(m_fixture->routerLines(), QStringList());
    QCOMPARE(m_fixture->presenter().shownNumbers(), shownBefore);
    QVERIFY(m_fixture->programEnds.isEmpty());
}

void TestPageHost::wishesReachTheButtons() {
    // The test does not open the page; its wishes reach the wizard's buttons all the same.
    // Completeness acts on Next.
    WizardPage* page = m_wizard->page(WP::EmailSetup);
    page->setComplete(false);
    QVERIFY(!m_wizard->btnNext->isEnabled());
    page->setComplete(true);
    QVERIFY(m_wizard->btnNext->isEnabled());
    page->setButtonText(WizardButton::Cancel, QStringLiteral("Skip"));
    QCOMPARE(m_wizard->btnCancel->text(), QStringLiteral("Skip"));
    page->setButtonEnabled(WizardButton::Previous, false);
    QVERIFY(!m_wizard->btnPrevious->isEnabled());
    page->setButtonShown(WizardButton::Previous, false);
    // isHidden() reads the button's own flag, whereas isVisible() would also depend on its parents
    // being shown.
    QVERIFY(m_wizard->btnPrevious->isHidden());
    QCOMPARE(page->buttonWish(WizardButton::Cancel).caption, QStringLiteral("Skip"));
    QCOMPARE(page->buttonWish(WizardButton::Previous).enabled, false);
}

// A wish changes only what it names; what the wizard set since stays.
void TestPageHost::unstatedPartsStayAsTheyWere() {
    WizardPage* page = m_wizard->page(WP::EmailSetup);
    // The page's wish still says hidden when show() overrides the button. The text wish that
    // follows must set the caption alone; applying the whole wish again would hide the button.
    page->setButtonShown(WizardButton::Previous, false);
    m_wizard->btnPrevious->show();
    page->setButtonText(WizardButton::Previous, QStringLiteral("Back"));
    QVERIFY(!m_wizard->btnPrevious->isHidden());
    QCOMPARE(m_wizard->btnPrevious->text(), QStringLiteral("Back"));
}

QTEST_MAIN(TestPageHost)
#include "test_pagehost.moc"
