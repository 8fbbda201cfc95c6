// The network page's connect through a local firewall, for real: a network namespace of the
// test's own with a prohibit route to the address the adapter leads to.

#include "platform/appmessages.h"
#include "router/routersession.h"
#include "tests/support/netnamespace.h"
#include "tests/wizard/wizardfixture.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace WP = WizardPages;

namespace {

// This one address is the target of the prohibit route, the adapter's address and the first
// RouterIP. They have to agree, or the connect would not meet the route.
const QString kBlocked = QStringLiteral("10.9.9.9");

} // namespace

class TestWizardFirewall final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void retryThatConnectsMovesOnToTheDiagnosis();
    void cancelledPromptShowsMessage14();

private:
    // A wizard whose network page leads to the blocked address.
    TfrmWizzard* startAtTheDiagram(WizardFixture& fixture);

    // Made in initTestCase and dropped in cleanupTestCase, which QTest runs once each, so both
    // tests share one namespace and its route.
    std::unique_ptr<ScopedNetworkNamespace> m_namespace;
};

void TestWizardFirewall::initTestCase() {
    m_namespace = std::make_unique<ScopedNetworkNamespace>();
    // A skip in initTestCase skips the whole class, so a machine that cannot make a namespace
    // reports no failure.
    if (!m_namespace->isReady())
        QSKIP(qPrintable(m_namespace->skippedBecause()));
    // A prohibit route makes the kernel refuse the connect at once instead of letting it time out.
    // The /32 limits it to this single address, which leaves the simulated router within reach.
    QVERIFY2(m_namespace->run(QStringLiteral("ip"),
                              {QStringLiteral("route"), QStringLiteral("add"),
                               QStringLiteral("prohibit"), kBlocked + QStringLiteral("/32")}),
             qPrintable(m_namespace->lastError()));
}

void TestWizardFirewall::cleanupTestCase() {
    m_namespace.reset();
}

// Returns with the installation diagram showing, so the caller's next click on Next enters the
// network page. The result is null when the router or the wizard did not start, and callers check
// it first.
TfrmWizzard* TestWizardFirewall::startAtTheDiagram(WizardFixture& fixture) {
    if (!fixture.startRouter())
        return nullptr;
    fixture.enableOnly({WP::InstallationDiagram, WP::NetworkConnectionSetup, WP::DiagnosticsTest});
    fixture.setIni(QStringLiteral("MAIN"), QStringLiteral("RouterIP"), kBlocked);
    fixture.network().addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("Onboard Ethernet"), kBlocked));
    TfrmWizzard* wizard = fixture.startWizard();
    if (wizard != nullptr)
        QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    return wizard;
}

// The prompt's Retry reads [MAIN] RouterIP again; the user has mended it meanwhile.
void TestWizardFirewall::retryThatConnectsMovesOnToTheDiagnosis() {
    WizardFixture fixture;
    TfrmWizzard* wizard = startAtTheDiagram(fixture);
    QVERIFY(wizard != nullptr);
    bool mended = false;
    // Runs while the wizard is busy inside the click. It waits until a prompt has been recorded,
    // so the first attempt still meets the blocked address, and the flag lets it write the setting
    // once.
    fixture.pacer().setBeforeProcessing([&] {
        if (mended || fixture.presenter().promptTexts().isEmpty())
            return;
        mended = true;
        fixture.setIni(QStringLiteral("MAIN"), QStringLiteral("RouterIP"),
                       fixture.base.sim.address());
    });
    // The answer has to be queued before the click, because the prompt comes up and is answered
    // within it.
    fixture.presenter().queueRetry(true);
    QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    QCOMPARE(fixture.presenter().promptTexts().size(), 1);
    QVERIFY(fixture.presenter().shownNumbers().isEmpty());
    QCOMPARE(wizard->currentPageName(), WP::DiagnosticsTest);
    QVERIFY(wizard->state.NetworkStepDone);
    QVERIFY(wizard->session().RouterConnected());
    QVERIFY(!wizard->imageDone[3]->isHidden());
}

void TestWizardFirewall::cancelledPromptShowsMessage14() {
    WizardFixture fixture;
    TfrmWizzard* wizard = startAtTheDiagram(fixture);
    QVERIFY(wizard != nullptr);
    fixture.presenter().queueRetry(false);
    QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
    QCOMPARE(fixture.presenter().promptTexts().size(), 1);
    QCOMPARE(fixture.presenter().shownNumbers(),
             QList<int>{AppMessage::RouterPagesRouterNotReachable});
    // Giving up leads back to the page before the network page, and the step stays undone.
    QCOMPARE(wizard->currentPageName(), WP::InstallationDiagram);
    QVERIFY(!wizard->state.NetworkStepDone);
}

QTEST_MAIN(TestWizardFirewall)
#include "test_wizardfirewall.moc"
