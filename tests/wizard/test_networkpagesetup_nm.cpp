/*
 * Runs the wizard's network page against a live NetworkManager and reads the outcome from
 * messages, recorded sleeps, labels and wizard state. The rig, the backend and the router
 * simulator last for the whole run, while the kit and the thread's stay in the PC's namespace are
 * renewed for each test. A test adds a connection profile, starts the wizard, queues the answer to
 * the reconfigure question and clicks the setup button. The answer has to be queued first, because
 * the click does not return until the setup has ended.
 */
#include "pc/networkcards.h"
#include "platform/appmessages.h"
#include "platform/networkmanagerbackend.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/support/nmrig.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/test_networkpagesetup_fixture.h"

#include <QTest>

namespace {} // namespace

// The wizard's network page on a real NetworkManager: the PC's adapter is one end of a cable
// whose far end holds the router, with dnsmasq as its DHCP server and rv650sim on its address.
// The test's own thread is the PC: it lives in the PC's network namespace.
class TestNetworkPageSetupNm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fixedAddressTakesTheRoutersLeaseAndTheWizardReachesTheRouter();
    void disconnectedAdapterIsSwitchedOnAndLeased();
    void pulledCableIsToldAtEachPassThenTheSetUpFails();
    void foreignDhcpServerPollsToTheEndAndTheSetUpFails();

private:
    void addFixedProfile(bool up);
    std::unique_ptr<RoutewiseRun> startWizard();
    QWidget* progressWindow(RoutewiseRun& run) const;

    // The rig is declared first and so destroyed last: the backend uses its bus, and the simulator
    // listens on an address inside its router namespace.
    std::unique_ptr<NetworkManagerRig> m_rig;
    std::unique_ptr<NetworkManagerBackend> m_backend;
    std::unique_ptr<SimThread> m_sim;
    std::unique_ptr<EnteredNamespace> m_pc;
    std::unique_ptr<RunFixture> m_run;
};

void TestNetworkPageSetupNm::initTestCase() {
    m_rig = std::make_unique<NetworkManagerRig>(QStringLiteral("ns16w"));
    // A skip in initTestCase() makes Qt Test leave out the test functions as well, so a machine
    // that cannot build the rig reports a skip and no failures.
    if (!m_rig->start())
        QSKIP(qPrintable(m_rig->skippedBecause()));
    m_backend =
        std::make_unique<NetworkManagerBackend>(m_rig->bus(), NetworkManagerBackend::Options{true});
    // The router's thread is made inside the router's namespace and stays there.
    EnteredNamespace router(m_rig->routerNamespace());
    // On Linux a new thread starts in the network namespace of the thread that creates it, so the
    // simulator has to start while `router` is in scope.
    QVERIFY(router.isEntered());
    m_sim = std::make_unique<SimThread>();
    SimConfig config;
    config.listenAddress = m_rig->routerAddress();
    config.port = 23;
    QVERIFY2(m_sim->start(config), qPrintable(m_sim->errorString()));
}

void TestNetworkPageSetupNm::cleanupTestCase() {
    // Users go before what they use. After a skipped start the pointers are empty, and resetting
    // an empty unique_ptr does nothing.
    m_sim.reset();
    m_backend.reset();
    m_rig.reset();
}

void TestNetworkPageSetupNm::init() {
    // Puts back what the pulled-cable test leaves behind, a cable that is out and an unmanaged
    // adapter, since cleanup() restores neither.
    QVERIFY(m_rig->setCablePlugged(true));
    QVERIFY(m_rig->nmcli({"device", "set", m_rig->pcInterface(), "managed", "yes"}));
    // The result goes unchecked because the profile need not exist, as before the first test.
    m_rig->nmcli({"connection", "delete", "pc-eth"});
    // From here until cleanup() the sockets opened on this thread belong to the PC's namespace,
    // which is how the wizard reaches the router over the cable.
    m_pc = std::make_unique<EnteredNamespace>(m_rig->pcNamespace());
    QVERIFY(m_pc->isEntered());
    m_run = std::make_unique<RunFixture>();
    // chopped(1) drops the last character, the host digit 1, and leaves the network prefix with
    // its dot as the range.
    prepareNetworkPageKit(m_run->kit, m_rig->routerAddress(), m_rig->address(1).chopped(1));
}

void TestNetworkPageSetupNm::cleanup() {
    // The kit goes while the thread is still in the PC's namespace. Qt Test calls cleanup() after
    // a failed test too, so the router's DHCP server is back for the next one.
    m_run.reset();
    m_pc.reset();
    m_rig->stopForeignDhcp();
    m_rig->startRouterDhcp();
}

// A fixed address in the router's range, without a gateway: nothing leads to the router yet.
void TestNetworkPageSetupNm::addFixedProfile(bool up) {
    // With autoconnect off, NetworkManager does not raise the profile by itself; `up` decides
    // whether the test begins with address 51 in use.
    QVERIFY2(m_rig->nmcli({"connection", "add", "type", "ethernet", "ifname", m_rig->pcInterface(),
                           "con-name", "pc-eth", "ipv4.method", "manual", "ipv4.addresses",
                           m_rig->address(51) + "/24", "ipv6.method", "disabled",
                           "connection.autoconnect", "no"}),
             qPrintable(m_rig->lastError()));
    // nmcli waits up to 30 seconds for the activation, so the address is on before the wizard
    // reads the adapter.
    if (up)
        QVERIFY2(m_rig->nmcli({"--wait", "30", "connection", "up", "pc-eth"}),
                 qPrintable(m_rig->lastError()));
}

// The wizard with the real progress window, on its network page.
std::unique_ptr<RoutewiseRun> TestNetworkPageSetupNm::startWizard() {
    RoutewiseEnvironment environment = m_run->environment();
    environment.networkBackend = m_backend.get();
    environment.progress = nullptr;
    auto run = std::make_unique<RoutewiseRun>(environment);
    // Drops a hook left by an earlier run. The one in the fixed-address test refers to that test's
    // `run`, which is already reset when the second wizard starts.
    m_run->pacer.setBeforeProcessing({});
    // A value here means that the program ended instead of showing a wizard; the null result fails
    // the caller's QVERIFY(run).
    if (run->start({QStringLiteral("/WIZZARD")}) != std::nullopt)
        return nullptr;
    openNetworkPage(*run->wizard());
    // Messages and sleeps from the start and from opening the page are dropped, so the tests count
    // just what follows.
    m_run->presenter.clear();
    m_run->pacer.clear();
    return run;
}

// The cast gives null when there is no progress object or when it is not a widget, so the hook
// that polls it checks for null.
QWidget* TestNetworkPageSetupNm::progressWindow(RoutewiseRun& run) const {
    return dynamic_cast<QWidget*>(run.context().progress);
}

void TestNetworkPageSetupNm::fixedAddressTakesTheRoutersLeaseAndTheWizardReachesTheRouter() {
    addFixedProfile(true);
    std::unique_ptr<RoutewiseRun> run = startWizard();
    QVERIFY(run);
    TfrmWizzard& wizard = *run->wizard();
    NetworkConnectionSetupPage& page = networkPage(*run);
    QCOMPARE(wizard.currentPageName(), WizardPages::NetworkConnectionSetup);
    QCOMPARE(page.labCardIPAddress->text(), m_rig->address(51));
    QCOMPARE(page.labDHCPStatus->text(), QStringLiteral("Disabled"));
    QCOMPARE(page.labConnectionName->text(), QStringLiteral("pc-eth"));
    saveScreenshot(&wizard, QStringLiteral("wizard_network_nm_1_fixed_address"));

    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    bool progressShot = false;
    // The hook runs within the click, before the pacer processes events, and so catches the
    // progress window, which is hidden again when click() returns. `progressShot` limits it to one
    // pair of pictures.
    m_run->pacer.setBeforeProcessing([&] {
        QWidget* progress = progressWindow(*run);
        if (progressShot || progress == nullptr || !progress->isVisible())
            return;
        progressShot = true;
        saveScreenshot(&wizard, QStringLiteral("wizard_network_nm_2_waiting"));
        saveScreenshot(progress, QStringLiteral("wizard_network_nm_2_waiting_progress"));
    });
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    QVERIFY(wizard.state.NetworkStepDone);
    QVERIFY(wizard.btnNext->isEnabled());
    QCOMPARE(page.panelDetecting->text(),
             "Congratulations, your network connection was configured successfully.");
    QCOMPARE(wizard.SelectedNetworkCard.DHCPServer, m_rig->routerAddress());
    QVERIFY(wizard.SelectedNetworkCard.DHCPEnabled);
    QVERIFY(progressShot);
    QVERIFY(!progressWindow(*run)->isVisible());
    // The DNS change, the address change, then one-second polls until the lease is there.
    QCOMPARE(m_run->pacer.sleeps().mid(0, 2), (QList<int>{2000, 1000}));
    // One sleep of 1000 follows the address change and at least one more is a poll; the speed of
    // the lease sets the exact number.
    QVERIFY(m_run->pacer.countOf(1000) >= 2);
    saveScreenshot(&wizard, QStringLiteral("wizard_network_nm_3_configured"));
    wizard.btnNextClick();
    QCOMPARE(wizard.currentPageName(), WizardPages::DiagnosticsTest);
    run.reset();

    // The next wizard run finds the leased adapter and connects to the router through it, once
    // the address that comes with the lease is on.
    const QString card = QStringLiteral("veth Ethernet adapter (%1)").arg(m_rig->pcInterface());
    QTRY_VERIFY(ReadNetworkCardInfo(*m_backend, {}, card)
                    .IPAddress.startsWith(m_rig->address(1).chopped(1)));
    // Taken before the second run, so that the later check sees the session this run adds. That
    // check retries because the simulator works on its own thread.
    const int sessionsBefore = m_sim->sessionCount();
    std::unique_ptr<RoutewiseRun> again = startWizard();
    QVERIFY(again);
    // startWizard() asked for the network page, but an adapter that already holds the router's
    // lease takes the wizard on to the diagnostics.
    QCOMPARE(again->wizard()->currentPageName(), WizardPages::DiagnosticsTest);
    QVERIFY(again->wizard()->state.NetworkStepDone);
    QVERIFY(again->session().RouterConnected());
    QTRY_VERIFY(m_sim->sessionCount() > sessionsBefore);
    QVERIFY(m_run->presenter.shownNumbers().isEmpty());
    saveScreenshot(again->wizard(), QStringLiteral("wizard_network_nm_4_diagnostics"));
}

void TestNetworkPageSetupNm::disconnectedAdapterIsSwitchedOnAndLeased() {
    addFixedProfile(false);
    std::unique_ptr<RoutewiseRun> run = startWizard();
    QVERIFY(run);
    NetworkConnectionSetupPage& page = networkPage(*run);
    QCOMPARE(page.labCardStatus->text(), QStringLiteral("Disabled"));
    QCOMPARE(colourName(page.labCardStatus), QStringLiteral("#ff0000"));
    QCOMPARE(page.labCardIPAddress->text(), QStringLiteral("0.0.0.0"));
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    // NetworkManager's speed sets the number of 2500 ms passes, so a range is tested; 11 is where
    // the pulled-cable test sees the setup give up.
    const int passes = m_run->pacer.countOf(2500);
    QVERIFY2(passes >= 1 && passes <= 11, qPrintable(QString::number(passes)));
    QVERIFY(run->wizard()->state.NetworkStepDone);
    QCOMPARE(run->wizard()->SelectedNetworkCard.DHCPServer, m_rig->routerAddress());
}

void TestNetworkPageSetupNm::pulledCableIsToldAtEachPassThenTheSetUpFails() {
    addFixedProfile(false);
    QVERIFY(m_rig->nmcli({"device", "set", m_rig->pcInterface(), "managed", "no"}));
    QVERIFY(m_rig->setCablePlugged(false));
    std::unique_ptr<RoutewiseRun> run = startWizard();
    QVERIFY(run);
    NetworkConnectionSetupPage& page = networkPage(*run);
    QCOMPARE(page.labCardStatus->text(), QStringLiteral("Disabled"));
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    page.btnSetupNetworkCard->click();
    // Eleven passes give eleven cable messages and eleven sleeps of 2500, framed by the question
    // and the final failure: 13 messages. The sleeps of 2000 and 1000 are absent, so the address
    // change is not reached.
    QList<int> expected{AppMessage::AskReconfigureAdapter};
    expected += QList<int>(11, AppMessage::CableUnplugged);
    expected.append(AppMessage::AdapterSetupIncomplete);
    QCOMPARE(m_run->presenter.shownNumbers(), expected);
    QCOMPARE(m_run->pacer.sleeps(), QList<int>(11, 2500));
    QCOMPARE(page.labCardStatus->text(), QStringLiteral("No network cable connected."));
    QCOMPARE(colourName(page.labCardStatus), QStringLiteral("#ff0000"));
    QVERIFY(!run->wizard()->state.NetworkStepDone);
    QVERIFY(page.btnSetupNetworkCard->isEnabled());
    saveScreenshot(run->wizard(), QStringLiteral("wizard_network_nm_no_cable"));
}

void TestNetworkPageSetupNm::foreignDhcpServerPollsToTheEndAndTheSetUpFails() {
    // The router's server stops first, so the foreign one at address 2 is left alone to answer.
    QVERIFY(m_rig->stopRouterDhcp());
    QVERIFY2(m_rig->startForeignDhcp(2), qPrintable(m_rig->lastError()));
    addFixedProfile(true);
    std::unique_ptr<RoutewiseRun> run = startWizard();
    QVERIFY(run);
    NetworkConnectionSetupPage& page = networkPage(*run);
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    // One sleep after the address change plus eleven polls. A lease does arrive, but its server is
    // not the router, so the polls run out and the step stays undone.
    QCOMPARE(m_run->pacer.countOf(1000), 1 + 11);
    QCOMPARE(page.labDHCPServer->text(), m_rig->address(2));
    QCOMPARE(page.labDHCPStatus->text(), QStringLiteral("Enabled"));
    QVERIFY(run->wizard()->btnNext->isEnabled());
    QVERIFY(!run->wizard()->state.NetworkStepDone);
}

// The Q_OBJECT class is defined in a .cpp file, so moc's output has to be included after it;
// without it the program does not link.
QTEST_MAIN(TestNetworkPageSetupNm)
#include "test_networkpagesetup_nm.moc"
