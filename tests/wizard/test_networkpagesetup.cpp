/*
 * Runs the wizard's network page against a scripted PC network and checks what it shows, which
 * messages appear and when the user may go on. Each test starts with a fresh run already standing
 * on the page, with one card that has a fixed address. A test then queues its answers, scripts how
 * the network reacts to a change and clicks the set-up button. The set-up runs inside that click,
 * so answers and hooks have to be in place before it. Sleeps go through a recording pacer, which
 * lets the waits be checked as numbers.
 */
#include "platform/appmessages.h"
#include "platform/networkmanagerbackend.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/test_networkpagesetup_fixture.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

// Used as the adapter's name and inside the expected change text, so both sides of the comparisons
// follow from this constant.
const QString kCard = QStringLiteral("Realtek RTL8111 Gigabit Ethernet (enp3s0)");
const QString kRouter = QStringLiteral("192.168.1.254");

NetworkAdapterFacts fixedAddress() {
    return ScriptedNetworkBackend::fixedAddressFacts(kCard);
}

// The state a successful set-up must end in, with the lease given by kRouter itself.
NetworkAdapterFacts routerLease() {
    return ScriptedNetworkBackend::routerLeaseFacts(kCard, kRouter);
}

} // namespace

// The network page's adapter list and set-up button on the wizard window, with the PC's network
// scripted.
class TestNetworkPageSetup : public QObject {
    Q_OBJECT

private slots:
    // QTest calls init before and cleanup after each test function, so no test sees another's
    // network or messages.
    void init();
    void cleanup();
    void pageShowsTheChosenAdapterInColour();
    void setupToTheRoutersLeaseCompletesTheStep();
    void failedSetupShowsPresentValuesAndTellsOfIt();
    void routerAddressWithAPortIsLeasedByItsHost();
    void unmanagedNetworkLetsTheUserGoOnByHand();
    void aSilentNetworkServiceIsSaidOnThePageOnce();
    void aCloseWhileTheCardsAreReadWaitsForThem();

private:
    void startAt(const QString& routerIp);

    // The run is built from the fixture, so it is declared second and therefore destroyed first.
    std::unique_ptr<RunFixture> m_run;
    std::unique_ptr<RoutewiseRun> m_routewise;
};

void TestNetworkPageSetup::init() {
    startAt(kRouter);
}

// Can be called again inside a test to replace the run made by init with one for another router
// address.
void TestNetworkPageSetup::startAt(const QString& routerIp) {
    // The old run has to go before its fixture is replaced in the next line.
    m_routewise.reset();
    m_run = std::make_unique<RunFixture>();
    prepareNetworkPageKit(m_run->kit, routerIp, QStringLiteral("192.168.1."));
    // The card must be in the scripted network before the run starts and the page lists the cards.
    m_run->network.addAdapter({{kCard, QStringLiteral("Wired connection 1")}, fixedAddress()});
    m_routewise = m_run->makeRun();
    // nullopt stands for a start without an exit code, so the run goes on and the wizard can be
    // used.
    QCOMPARE(m_routewise->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    openNetworkPage(*m_routewise->wizard());
    QCOMPARE(m_routewise->wizard()->currentPageName(), WizardPages::NetworkConnectionSetup);
    // Drops the messages and sleeps of the start, so that the tests count just what they cause
    // themselves.
    m_run->presenter.clear();
    m_run->pacer.clear();
}

// Same order as in startAt, the run before the fixture it was made from.
void TestNetworkPageSetup::cleanup() {
    m_routewise.reset();
    m_run.reset();
}

// Checks the page before any set-up: the card is chosen and its facts are shown, green for enabled
// and red for disabled, but Next stays locked.
void TestNetworkPageSetup::pageShowsTheChosenAdapterInColour() {
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    QCOMPARE(page.cbListCards->currentText(), kCard);
    QVERIFY(page.btnSetupNetworkCard->isEnabled());
    QCOMPARE(page.labConnectionName->text(), QStringLiteral("Wired connection 1"));
    QCOMPARE(page.labCardStatus->text(), QStringLiteral("Enabled"));
    QCOMPARE(colourName(page.labCardStatus), QStringLiteral("#008000"));
    QCOMPARE(page.labCardIPAddress->text(), QStringLiteral("10.1.1.5"));
    QCOMPARE(page.labDHCPStatus->text(), QStringLiteral("Disabled"));
    QCOMPARE(colourName(page.labDHCPStatus), QStringLiteral("#ff0000"));
    QCOMPARE(page.labDHCPServer->text(), QStringLiteral("N/A"));
    QVERIFY(!m_routewise->wizard()->btnNext->isEnabled());
    QCOMPARE(m_routewise->wizard()->SelectedNetworkCard.Description, kCard);
    saveScreenshot(m_routewise->wizard(), QStringLiteral("wizard_network_page_fixed_address"));
}

// The successful case: the router's lease arrives during the wait, the step is marked done and the
// controls are released again.
void TestNetworkPageSetup::setupToTheRoutersLeaseCompletesTheStep() {
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    TfrmWizzard& wizard = *m_routewise->wizard();
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    QList<bool> heldDuringWaits;
    // Runs whenever the set-up lets events through. It notes whether the controls are locked at
    // that moment and then plays the DHCP server.
    m_run->pacer.setBeforeProcessing([&] {
        heldDuringWaits.append(!page.cbListCards->isEnabled() && !wizard.btnPrevious->isEnabled() &&
                               !wizard.btnCancel->isEnabled() &&
                               !page.btnSetupNetworkCard->isEnabled());
        // The third change is the switch to automatic addressing, so the lease appears only after
        // the set-up has made its changes, as on a real network.
        if (m_run->network.changes().size() == 3)
            m_run->network.adapters()[0].facts = routerLease();
    });
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    // value(2) is the third change and gives an empty string if there were fewer, so the test
    // fails here instead of reading past the end.
    QCOMPARE(m_run->network.changes().value(2), QStringLiteral("automaticAddress ") + kCard);
    QCOMPARE(m_run->pacer.sleeps(), (QList<int>{2000, 1000, 1000}));
    // One entry means one pass of event processing, and true means that the list and the buttons
    // were locked during it.
    QCOMPARE(heldDuringWaits, QList<bool>{true});
    QCOMPARE(m_run->progress.texts(), QStringList{"Waiting for DHCP server..."});
    QVERIFY(page.panelDetecting->isVisible());
    QCOMPARE(page.panelDetecting->text(),
             "Congratulations, your network connection was configured successfully.");
    QVERIFY(wizard.btnNext->isEnabled());
    QVERIFY(wizard.btnPrevious->isEnabled());
    QVERIFY(wizard.btnCancel->isEnabled());
    QVERIFY(page.cbListCards->isEnabled());
    QVERIFY(page.btnSetupNetworkCard->isEnabled());
    QVERIFY(wizard.state.NetworkStepDone);
    // No override cursor is left over from the set-up.
    QVERIFY(QApplication::overrideCursor() == nullptr);
    saveScreenshot(&wizard, QStringLiteral("wizard_network_page_configured"));
}

void TestNetworkPageSetup::failedSetupShowsPresentValuesAndTellsOfIt() {
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    // The set-up switches to automatic addressing; the lease that comes is not the router's.
    m_run->network.setOnChange([&](const QString& change) {
        if (!change.startsWith(QLatin1String("automaticAddress")))
            return;
        // Starts from the good lease and changes the server alone, so nothing else can be the
        // reason for the failure.
        NetworkAdapterFacts foreign = routerLease();
        foreign.dhcpServer = QStringLiteral("192.168.1.1");
        m_run->network.adapters()[0].facts = foreign;
    });
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    // Twelve one-second sleeps against two in the successful case, because the awaited lease never
    // comes and the set-up waits to its end.
    QCOMPARE(m_run->pacer.countOf(1000), 1 + 11);
    QCOMPARE(page.labDHCPStatus->text(), QStringLiteral("Enabled"));
    QCOMPARE(colourName(page.labDHCPStatus), QStringLiteral("#008000"));
    QCOMPARE(page.labDHCPServer->text(), QStringLiteral("192.168.1.1"));
    QCOMPARE(page.labCardIPAddress->text(), QStringLiteral("192.168.1.64"));
    QVERIFY(m_routewise->wizard()->btnNext->isEnabled());
    // Next is open, but the step does not count as done.
    QVERIFY(!m_routewise->wizard()->state.NetworkStepDone);
    QVERIFY(page.btnSetupNetworkCard->isEnabled());
    QVERIFY(!page.panelDetecting->isVisible());
    saveScreenshot(m_routewise->wizard(), QStringLiteral("wizard_network_page_foreign_lease"));
}

// The router on a port of its own: the card leased by the router and routed through it passes.
void TestNetworkPageSetup::routerAddressWithAPortIsLeasedByItsHost() {
    // Replaces the run that init made. The DHCP server in the facts is the bare host, so the port
    // has to be left out when the two are compared.
    startAt(kRouter + QStringLiteral(":2323"));
    m_run->network.adapters()[0].facts = routerLease();
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    // The facts were changed after the page had read them, so the change handler is called
    // directly to show the card anew.
    page.cbListCardsChange();
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    page.btnSetupNetworkCard->click();
    // Just the question was shown; a failed comparison would have added the message about the
    // incomplete set-up.
    QCOMPARE(m_run->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    QVERIFY(m_routewise->wizard()->state.NetworkStepDone);
}

// Without NetworkManager: one message from the catalogue, the reason on the page, and Next
// takes a user who set the card up by hand on to the diagnosis.
void TestNetworkPageSetup::unmanagedNetworkLetsTheUserGoOnByHand() {
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    TfrmWizzard& wizard = *m_routewise->wizard();
    m_run->network.setChangeOutcome(NetworkChangeOutcome::Unsupported);
    // Two attempts, to show that the message box comes back each time while the note on the page
    // is written once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        m_run->presenter.queueAnswer(MessageAnswer::Yes);
        page.btnSetupNetworkCard->click();
    }
    QCOMPARE(m_run->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete,
                         AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    QVERIFY(m_run->presenter.systemTexts().isEmpty());
    const QString note = QStringLiteral("This PC's network is not managed by NetworkManager");
    QCOMPARE(page.infoMemoNetCard->toPlainText().count(note), 1);
    saveScreenshot(&wizard, QStringLiteral("wizard_network_page_unmanaged"));
    QVERIFY(wizard.btnNext->isEnabled());
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QCOMPARE(wizard.currentPageName(), WizardPages::DiagnosticsTest);
    // Going on by hand does not mark the step as done.
    QVERIFY(!wizard.state.NetworkStepDone);
}

// A NetworkManager that stopped answering while the cards were read: said on the page when
// it shows them, without a message box, and once however often the page is entered or the
// set-up refused.
void TestNetworkPageSetup::aSilentNetworkServiceIsSaidOnThePageOnce() {
    NetworkConnectionSetupPage& page = networkPage(*m_routewise);
    TfrmWizzard& wizard = *m_routewise->wizard();
    const QString words = NetworkManagerBackend::silenceText();
    // The same words are given for reading the cards and for changing one, so the page gets the
    // reason twice and must still write it once.
    m_run->network.setServiceSilence(words);
    m_run->network.setChangeOutcome(NetworkChangeOutcome::Unsupported, words);
    const QString told = QStringLiteral("This PC's NetworkManager does not answer, so its "
                                        "network card cannot be set up from here.");
    // The silence was set after init had opened the page, so the page is opened again to read the
    // cards under it.
    openNetworkPage(wizard);
    QCOMPARE(wizard.currentPageName(), WizardPages::NetworkConnectionSetup);
    QVERIFY(m_run->presenter.shownNumbers().isEmpty());
    QVERIFY(m_run->presenter.systemTexts().isEmpty());
    QCOMPARE(page.infoMemoNetCard->toPlainText().count(told), 1);
    openNetworkPage(wizard);
    QCOMPARE(page.infoMemoNetCard->toPlainText().count(told), 1);
    m_run->presenter.queueAnswer(MessageAnswer::Yes);
    page.btnSetupNetworkCard->click();
    QCOMPARE(m_run->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    // The refused set-up shows its usual message box but adds no second copy of the note.
    QCOMPARE(page.infoMemoNetCard->toPlainText().count(told), 1);
    saveScreenshot(&wizard, QStringLiteral("wizard_network_page_silent_service"));
}

// The window closed (Alt+F4) while the page reads the cards: it goes once they are read, and
// the page does nothing more.
void TestNetworkPageSetup::aCloseWhileTheCardsAreReadWaitsForThem() {
    TfrmWizzard& wizard = *m_routewise->wizard();
    bool openWhileReading = false;
    m_run->network.setOnList([&] {
        m_run->network.setOnList({});
        wizard.close();
        // Still visible straight after close, which shows that the window put the closing off
        // while the cards were being read.
        openWhileReading = wizard.isVisible();
    });
    openNetworkPage(wizard);
    QVERIFY(openWhileReading);
    // The window goes in a later pass of the event loop, so the check is repeated until it holds
    // or its time runs out.
    QTRY_VERIFY(!wizard.isVisible());
    QVERIFY(m_run->presenter.shownNumbers().isEmpty());
}

// The page and the wizard window are widgets, so the main made here has to create a QApplication.
QTEST_MAIN(TestNetworkPageSetup)
#include "test_networkpagesetup.moc"
