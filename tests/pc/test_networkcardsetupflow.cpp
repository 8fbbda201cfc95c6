/*
 * Drives the network-card set-up through a fake page, with a scripted backend, message presenter,
 * pacer and progress display in place of the real ones. Most cases pick a card with choose(),
 * queue the user's answer, hook in what the network does after a change, and then run the whole
 * set-up in one click(). The results are read from the logs of changes, sleeps, messages and
 * checkpoints, and from the page's own state. Answers and hooks must be in place before click(),
 * as the set-up has run to its end when it returns. The last case uses the sysfs backend on a
 * temporary directory instead.
 */
#include "pc/networkcards.h"
#include "pc/networkcardsetupflow.h"
#include "pc/networksetup.h"
#include "platform/appmessages.h"
#include "platform/sysfsnetworkbackend.h"
#include "tests/pc/fakenetworkcardpage.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/scriptednetworkbackend.h"
#include "tests/support/scriptedpresenter.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using ValueLabel = NetworkCardPage::ValueLabel;
using Colour = NetworkCardPage::Colour;

namespace {

const QString kCard = QStringLiteral("Realtek RTL8111 Gigabit Ethernet (enp3s0)");
const QString kConnection = QStringLiteral("Wired connection 1");
// The address the set-up is told is the router's. An automatic address counts as the wanted lease
// when its DHCP server equals this one; kOtherRouter only has to differ from it.
const QString kRouter = QStringLiteral("192.168.1.254");
const QString kOtherRouter = QStringLiteral("10.0.0.138");

NetworkAdapterFacts fixedAddress() {
    return ScriptedNetworkBackend::fixedAddressFacts(kCard);
}

// The server given here serves as the gateway too, so a case that wants the two to differ must
// overwrite gateways afterwards.
NetworkAdapterFacts routerLease(const QString& server = kRouter) {
    return ScriptedNetworkBackend::routerLeaseFacts(kCard, server);
}

} // namespace

class TestNetworkCardSetupFlow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of a function that has a
    // _data twin, so no row sees what an earlier one left behind.
    void init();
    void labelsShowTheChosenAdapter_data();
    void labelsShowTheChosenAdapter();
    void nothingChosenDisablesTheButtonOnly();
    void automaticAddressWithAnotherGatewayStopsAtFiftyOne();
    void automaticAddressFromTheRouterGoesStraightToFortyOne();
    void declinedEndsTheProgram();
    void otherAnswerTellsTheSetUpFailedAndChangesNothing();
    void fixedAddressSwitchedToTheRoutersLease();
    void fixedAddressWithoutRouterLeasePollsElevenTimes();
    void changesRunInsideACheckpoint_data();
    void changesRunInsideACheckpoint();
    void automaticAddressFromAnotherServerPollsTwentyOneTimes();
    void switchedOffAdapterIsSwitchedOnAndLeased();
    void cableUnpluggedIsToldAtEachPassThenTheSetUpFails();
    void refusedSwitchOnWaitsNoPasses();
    void unmanagedNetworkEndsWithTheSetUpFailedAndANoteOnThePage_data();
    void unmanagedNetworkEndsWithTheSetUpFailedAndANoteOnThePage();
    void helpDeskModeChangesNothing();
    void readOnlyFallbackRefusesEveryChange();

private:
    void choose(const NetworkAdapterFacts& facts);
    // Runs the set-up synchronously. Its waits go through the recording pacer, so the hooks set on
    // the pacer and the backend are the way to change the network while it runs.
    void click() { SetUpChosenNetworkCard(m_f->page, m_f->setup); }
    // From the pass `pass` of the pacer on, counted from now, reads give `facts`.
    void changeAtPass(int pass, const NetworkAdapterFacts& facts);

    // The order of the members matters: setup is built from the ones above it and goes on using
    // them, so it must be declared last, to be constructed last and destroyed first.
    struct Fixture {
        ScriptedNetworkBackend backend;
        RecordingPacer pacer{1000};
        RecordingProgress progress;
        ScriptedPresenter presenter;
        NetworkCardTable table;
        TNetworkCardInfo selected;
        FakeNetworkCardPage page;
        NetworkCardSetup setup{backend, pacer, progress, presenter, table, selected, kRouter};
    };
    // Replaced as a whole by init(), which empties every log and drops every hook at once.
    std::unique_ptr<Fixture> m_f;
};

void TestNetworkCardSetupFlow::init() {
    m_f = std::make_unique<Fixture>();
}

// Follows the page's own order: the adapter must be in the backend before the table is built from
// it, and the table must be filled before the chosen card can be looked up and shown. The last
// call reads the adapter, so a case that counts reads has to take its starting count after
// choose().
void TestNetworkCardSetupFlow::choose(const NetworkAdapterFacts& facts) {
    m_f->backend.addAdapter({{kCard, kConnection}, facts});
    BuildNetworkCardTable(m_f->backend, ListNetworkCards(m_f->backend), m_f->table);
    m_f->page.chosen = kCard;
    ShowChosenNetworkCard(m_f->page, m_f->setup);
}

void TestNetworkCardSetupFlow::changeAtPass(int pass, const NetworkAdapterFacts& facts) {
    // Counting starts at this call and not at the start of the test. Called from a change hook,
    // pass 1 is therefore the first pass after that change.
    const int start = m_f->pacer.processCount();
    // The facts are captured by value because callers hand in temporaries, and the hook runs long
    // after this function has returned.
    m_f->pacer.setBeforeProcessing([this, start, pass, facts] {
        // With >= the new facts hold from that pass on, not for that pass alone. They go to the
        // first adapter, the one choose() added.
        if (m_f->pacer.processCount() - start >= pass)
            m_f->backend.adapters()[0].facts = facts;
    });
}

void TestNetworkCardSetupFlow::labelsShowTheChosenAdapter_data() {
    QTest::addColumn<NetworkLinkState>("link");
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<QString>("status");
    QTest::addColumn<Colour>("statusColour");
    QTest::addColumn<QString>("address");
    QTest::newRow("off") << NetworkLinkState::Disabled << false << "Disabled" << Colour::Red
                         << "0.0.0.0";
    QTest::newRow("on") << NetworkLinkState::Connected << true << "Enabled" << Colour::Green
                        << "10.1.1.5";
    QTest::newRow("no cable") << NetworkLinkState::CableUnplugged << false
                              << "No network cable connected." << Colour::Red << "10.1.1.5";
    // Connecting has no text of its own, so the label keeps the N/A that the test puts there
    // beforehand.
    QTest::newRow("connecting keeps the label")
        << NetworkLinkState::Connecting << true << "N/A" << Colour::Unchanged << "10.1.1.5";
}

void TestNetworkCardSetupFlow::labelsShowTheChosenAdapter() {
    QFETCH(NetworkLinkState, link);
    QFETCH(bool, dhcp);
    QFETCH(QString, status);
    QFETCH(Colour, statusColour);
    QFETCH(QString, address);
    // Gives the status label a known content first. Without it the connecting row could not tell a
    // label left alone from one that was never filled.
    m_f->page.values[ValueLabel::CardStatus] = {QStringLiteral("N/A"), Colour::Unchanged};
    NetworkAdapterFacts facts = fixedAddress();
    facts.linkState = link;
    facts.dhcp = dhcp;
    // Without DHCP the server is empty, and the page must show N/A for it rather than a blank.
    facts.dhcpServer = dhcp ? kRouter : QString();
    choose(facts);
    QVERIFY(m_f->page.setupButtonEnabled);
    QCOMPARE(m_f->page.text(ValueLabel::ConnectionName), kConnection);
    QCOMPARE(m_f->page.text(ValueLabel::CardStatus), status);
    QCOMPARE(m_f->page.colour(ValueLabel::CardStatus), statusColour);
    QCOMPARE(m_f->page.text(ValueLabel::CardIPAddress), address);
    QCOMPARE(m_f->page.text(ValueLabel::DHCPStatus), dhcp ? "Enabled" : "Disabled");
    QCOMPARE(m_f->page.colour(ValueLabel::DHCPStatus), dhcp ? Colour::Green : Colour::Red);
    QCOMPARE(m_f->page.text(ValueLabel::DHCPServer), dhcp ? kRouter : QStringLiteral("N/A"));
    // Showing a card also copies its row into the selected record that the set-up shares with the
    // page.
    QCOMPARE(m_f->selected.Description, kCard);
}

// choose() is left out on purpose, since it would set page.chosen. The button starts enabled and
// the status label filled, so that the first is seen to change and the second to stay; the backend
// is not read at all.
void TestNetworkCardSetupFlow::nothingChosenDisablesTheButtonOnly() {
    m_f->backend.addAdapter({{kCard, kConnection}, fixedAddress()});
    m_f->page.setupButtonEnabled = true;
    m_f->page.values[ValueLabel::CardStatus] = {QStringLiteral("Enabled"), Colour::Green};
    ShowChosenNetworkCard(m_f->page, m_f->setup);
    QVERIFY(!m_f->page.setupButtonEnabled);
    QCOMPARE(m_f->page.text(ValueLabel::CardStatus), QStringLiteral("Enabled"));
    QVERIFY(m_f->backend.reads().isEmpty());
}

void TestNetworkCardSetupFlow::automaticAddressWithAnotherGatewayStopsAtFiftyOne() {
    choose(routerLease(kOtherRouter));
    // The Yes is there so that a set-up that wrongly went on to its question would get an answer
    // and make changes, which the checks below would notice.
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    click();
    QCOMPARE(m_f->presenter.shownNumbers(), QList<int>{AppMessage::GatewayNotRouter});
    QVERIFY(m_f->backend.changes().isEmpty());
    QVERIFY(m_f->page.setupButtonEnabled);
    QVERIFY(m_f->page.busyChanges.isEmpty());
}

// The gateway equals the router, so the gateway message is skipped and the question comes first.
// The lease is there from the beginning and no hook is needed for the step to succeed.
void TestNetworkCardSetupFlow::automaticAddressFromTheRouterGoesStraightToFortyOne() {
    choose(routerLease());
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    click();
    QCOMPARE(m_f->presenter.shownNumbers().value(0), AppMessage::AskReconfigureAdapter);
    QVERIFY(m_f->page.networkStepDone);
}

void TestNetworkCardSetupFlow::declinedEndsTheProgram() {
    choose(fixedAddress());
    m_f->presenter.queueAnswer(MessageAnswer::No);
    click();
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupDeclined}));
    QVERIFY(m_f->page.programEnded);
    QVERIFY(m_f->backend.changes().isEmpty());
    // The checkpoint is made only after a Yes, so a refusal leaves nothing to destroy.
    QVERIFY(m_f->backend.checkpoints().isEmpty());
}

// Ok stands for an answer that is neither Yes nor No. It is treated as a failed set-up and not as
// a refusal: the program goes on and the button can be pressed again.
void TestNetworkCardSetupFlow::otherAnswerTellsTheSetUpFailedAndChangesNothing() {
    choose(fixedAddress());
    const qsizetype readsBefore = m_f->backend.reads().size();
    m_f->presenter.queueAnswer(MessageAnswer::Ok);
    click();
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    QVERIFY(m_f->backend.changes().isEmpty());
    QVERIFY(!m_f->page.programEnded);
    // The present values are shown again.
    QCOMPARE(m_f->backend.reads().size(), readsBefore + 1);
    QVERIFY(m_f->page.setupButtonEnabled);
}

void TestNetworkCardSetupFlow::fixedAddressSwitchedToTheRoutersLease() {
    choose(fixedAddress());
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    // The lease is there at the third poll.
    m_f->backend.setOnChange([this](const QString& change) {
        if (change.startsWith(QLatin1String("automaticAddress")))
            changeAtPass(3, routerLease());
    });
    click();
    QCOMPARE(m_f->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    QCOMPARE(m_f->backend.changes(),
             (QStringList{"automaticDnsOf " + kConnection, "dns " + kCard + " ",
                          "automaticAddress " + kCard}));
    // 2000 follows the DNS change and the first 1000 the switch to automatic addressing. The other
    // three are the polls, the third of which finds the lease.
    QCOMPARE(m_f->pacer.sleeps(), (QList<int>{2000, 1000, 1000, 1000, 1000}));
    QCOMPARE(m_f->progress.texts(), QStringList{"Waiting for DHCP server..."});
    QCOMPARE(m_f->progress.maximums(), QList<int>{20});
    // The position is the number of the poll counted from zero, so success at the third poll
    // leaves it at 2. The maximum is 20 here too, although a card that had a fixed address is
    // polled 11 times at most.
    QCOMPARE(m_f->progress.position(), 2);
    QCOMPARE(m_f->progress.closeCount(), 1);
    QVERIFY(m_f->page.nextEnabled);
    QVERIFY(m_f->page.networkStepDone);
    QCOMPARE(m_f->page.coveringText,
             "Congratulations, your network connection was configured successfully.");
    QCOMPARE(m_f->page.busyChanges, (QList<bool>{true, false}));
    QVERIFY(m_f->page.setupButtonEnabled);
    QCOMPARE(m_f->selected.DHCPServer, kRouter);
}

void TestNetworkCardSetupFlow::fixedAddressWithoutRouterLeasePollsElevenTimes() {
    choose(fixedAddress());
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    click();
    // One second for the switch to automatic addressing and one for each of the 11 polls, numbered
    // 0 to 10, which is why the position ends at 10.
    QCOMPARE(m_f->pacer.countOf(1000), 1 + 11);
    QCOMPARE(m_f->pacer.countOf(2000), 1);
    QCOMPARE(m_f->progress.position(), 10);
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    QVERIFY(!m_f->page.networkStepDone);
    // The user may set the card up by hand and go on.
    QVERIFY(m_f->page.nextEnabled);
    // The page must leave its busy state after a failure as well, or the user could not try again.
    QCOMPARE(m_f->page.busyChanges, (QList<bool>{true, false}));
    QVERIFY(m_f->page.setupButtonEnabled);
    QVERIFY(!m_f->progress.isShown());
    QVERIFY(m_f->presenter.systemTexts().isEmpty());
    QVERIFY(m_f->page.notes.isEmpty());
}

void TestNetworkCardSetupFlow::changesRunInsideACheckpoint_data() {
    QTest::addColumn<bool>("leased");
    QTest::newRow("leased by the router") << true;
    QTest::newRow("no lease") << false;
}

// Made before the first change and destroyed when the set-up ends, so that what it did stays.
void TestNetworkCardSetupFlow::changesRunInsideACheckpoint() {
    QFETCH(bool, leased);
    choose(fixedAddress());
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    QList<qsizetype> checkpointsAtChanges;
    m_f->backend.setOnChange([&](const QString& change) {
        // Notes how long the checkpoint log is at the moment of each change, which shows the order
        // of the two logs to one another.
        checkpointsAtChanges.append(m_f->backend.checkpoints().size());
        if (leased && change.startsWith(QLatin1String("automaticAddress")))
            changeAtPass(1, routerLease());
    });
    click();
    QCOMPARE(m_f->page.networkStepDone, leased);
    // Three elements of value 1, not the list 3, 1. Each of the three changes saw just the create
    // entry, so the checkpoint was there before the first and not yet destroyed at the last.
    QCOMPARE(checkpointsAtChanges, QList<qsizetype>(3, 1));
    QCOMPARE(m_f->backend.checkpoints(), (QStringList{"create " + kCard + " 30", "destroy"}));
}

void TestNetworkCardSetupFlow::automaticAddressFromAnotherServerPollsTwentyOneTimes() {
    NetworkAdapterFacts facts = routerLease(kOtherRouter);
    facts.gateways = {kRouter}; // passes the gateway check; the lease is not the router's
    choose(facts);
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    click();
    QCOMPARE(m_f->backend.changes(),
             (QStringList{"automaticDnsOf " + kConnection, "dns " + kCard + " "}));
    QCOMPARE(m_f->pacer.sleeps().first(), 2000);
    QCOMPARE(m_f->pacer.countOf(1000), 21);
    QCOMPARE(m_f->progress.position(), 20);
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    // The page still shows the server that really gave the address after the failure.
    QCOMPARE(m_f->page.text(ValueLabel::DHCPServer), kOtherRouter);
}

void TestNetworkCardSetupFlow::switchedOffAdapterIsSwitchedOnAndLeased() {
    NetworkAdapterFacts off = routerLease();
    off.linkState = NetworkLinkState::Disabled;
    // With the server cleared, the lease can only come from the facts that the hook puts in later.
    off.dhcpServer.clear();
    choose(off);
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    m_f->backend.setOnChange([this](const QString& change) {
        if (change.startsWith(QLatin1String("switchOn")))
            changeAtPass(2, routerLease());
    });
    click();
    // The connection's DNS is changed before the card is switched on and the card's own DNS after
    // it. No address change follows, since the facts have DHCP on already.
    QCOMPARE(m_f->backend.changes(), (QStringList{"automaticDnsOf " + kConnection,
                                                  "switchOn " + kCard, "dns " + kCard + " "}));
    // Two passes to come on, the DNS change, then the lease at the first poll.
    QCOMPARE(m_f->pacer.sleeps(), (QList<int>{2500, 2500, 2000, 1000}));
    QCOMPARE(m_f->presenter.shownNumbers(), QList<int>{AppMessage::AskReconfigureAdapter});
    QVERIFY(m_f->page.networkStepDone);
}

void TestNetworkCardSetupFlow::cableUnpluggedIsToldAtEachPassThenTheSetUpFails() {
    NetworkAdapterFacts off = fixedAddress();
    off.linkState = NetworkLinkState::Disabled;
    choose(off);
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    NetworkAdapterFacts unplugged = fixedAddress();
    unplugged.linkState = NetworkLinkState::CableUnplugged;
    m_f->backend.setOnChange([&](const QString& change) {
        // From the first pass on the card is on but has no cable, so all 11 passes of 2500 tell
        // the user about it.
        if (change.startsWith(QLatin1String("switchOn")))
            changeAtPass(1, unplugged);
    });
    click();
    QCOMPARE(m_f->pacer.sleeps(), QList<int>(11, 2500));
    QList<int> expected{AppMessage::AskReconfigureAdapter};
    expected += QList<int>(11, AppMessage::CableUnplugged);
    expected.append(AppMessage::AdapterSetupIncomplete);
    QCOMPARE(m_f->presenter.shownNumbers(), expected);
    // The wait for the DHCP server is never reached, as the card did not come on in time.
    QVERIFY(m_f->progress.texts().isEmpty());
    QCOMPARE(m_f->page.text(ValueLabel::CardStatus), QStringLiteral("No network cable connected."));
}

void TestNetworkCardSetupFlow::refusedSwitchOnWaitsNoPasses() {
    NetworkAdapterFacts off = fixedAddress();
    off.linkState = NetworkLinkState::Disabled;
    choose(off);
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    // Holds for every change from here on. The refused switch-on ends the set-up at once: neither
    // the passes of 2500 nor the later waits for DNS and addressing are seen.
    m_f->backend.setChangeOutcome(NetworkChangeOutcome::Refused,
                                  QStringLiteral("Not authorized to control networking."));
    click();
    QVERIFY(m_f->pacer.sleeps().isEmpty());
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    QVERIFY(m_f->presenter.systemTexts().isEmpty());
    // The backend's reason is put into the note on the page, while the presenter gets only the two
    // numbered messages and no system text.
    QCOMPARE(m_f->page.notes,
             QStringList{"This PC did not allow its network card to be set up: Not authorized to "
                         "control networking. Set the card up by hand as described above, then "
                         "press Next."});
    QVERIFY(m_f->page.nextEnabled);
}

void TestNetworkCardSetupFlow::unmanagedNetworkEndsWithTheSetUpFailedAndANoteOnThePage_data() {
    QTest::addColumn<bool>("dhcp");
    QTest::addColumn<int>("polls");
    QTest::newRow("fixed address") << false << 0;
    // A card that is automatic already needs no switch that could fail, so the failed DNS change
    // does not stop it and it is polled the full 21 times.
    QTest::newRow("automatic address already") << true << 21;
}

void TestNetworkCardSetupFlow::unmanagedNetworkEndsWithTheSetUpFailedAndANoteOnThePage() {
    QFETCH(bool, dhcp);
    QFETCH(int, polls);
    // The empty server keeps the polls from ever matching the router.
    NetworkAdapterFacts facts = dhcp ? routerLease(QString()) : fixedAddress();
    // Lets the automatic row pass the gateway check; otherwise it would stop there before asking
    // anything.
    facts.gateways = {kRouter};
    choose(facts);
    m_f->presenter.queueAnswer(MessageAnswer::Yes);
    m_f->backend.setChangeOutcome(NetworkChangeOutcome::Unsupported);
    click();
    // The switch to automatic addressing is given its second even when it fails.
    QCOMPARE(m_f->pacer.countOf(1000), dhcp ? polls : 1);
    QCOMPARE(m_f->presenter.shownNumbers(),
             (QList<int>{AppMessage::AskReconfigureAdapter, AppMessage::AdapterSetupIncomplete}));
    QVERIFY(m_f->presenter.systemTexts().isEmpty());
    QCOMPARE(m_f->page.notes,
             QStringList{"This PC's network is not managed by NetworkManager, so its network card "
                         "cannot be set up from here. Set the card up by hand as described above, "
                         "then press Next."});
    QVERIFY(m_f->page.nextEnabled);
}

void TestNetworkCardSetupFlow::helpDeskModeChangesNothing() {
    choose(fixedAddress());
    // Set after choose(), so the card is shown as usual and only the click is affected. No answer
    // is queued because no question may come.
    m_f->setup.helpDeskMode = true;
    click();
    QVERIFY(m_f->presenter.shownNumbers().isEmpty());
    QVERIFY(m_f->backend.changes().isEmpty());
}

// Without NetworkManager: an adapter in a sysfs of the test's own, and no change is made.
void TestNetworkCardSetupFlow::readOnlyFallbackRefusesEveryChange() {
    QTemporaryDir sysfs;
    QVERIFY(QDir(sysfs.path()).mkpath(QStringLiteral("eth9")));
    QFile type(sysfs.filePath(QStringLiteral("eth9/type")));
    QVERIFY(type.open(QIODevice::WriteOnly));
    type.write("1\n");
    // Closed before the backend looks, as QFile buffers its writes and the type could otherwise
    // still be missing from the disk.
    type.close();
    SysfsNetworkBackend::Options options;
    // Points the backend at the temporary directory, so that the adapters of the machine running
    // the test cannot show up in the list.
    options.sysfsNetDir = sysfs.path();
    SysfsNetworkBackend backend(options);
    const QString card = QStringLiteral("Ethernet adapter (eth9)");
    QCOMPARE(ListNetworkCards(backend).value(0), card);
    RecordingPacer pacer(1000);
    QCOMPARE(EnableNetworkCard(backend, card), kNetworkSetupUnsupported);
    QVERIFY(!EnableConnectionByShell(backend, QStringLiteral("eth9")));
    QCOMPARE(SetNetworkCardAddress(backend, QStringLiteral("DHCP"), {}, {}, card, &pacer),
             kNetworkSetupUnsupported);
    // No pacer is passed here, so this call adds nothing to the recorded sleeps.
    QCOMPARE(SetNetworkCardAddress(backend, QStringLiteral("10.0.0.5"), {}, {}, card),
             kNetworkSetupUnsupported);
    QCOMPARE(SetNetworkCardDns(backend, card, QStringLiteral("10.0.0.1"), {}, &pacer),
             kNetworkSetupUnsupported);
    // The 1000 comes from the DHCP call and the 2000 from the DNS call: both wait even though the
    // change was not supported.
    QCOMPARE(pacer.sleeps(), (QList<int>{1000, 2000}));
    QVERIFY(!backend.lastChangeFailure().isEmpty());
}

// Needs no display, as the page is a fake. The moc include below is required because the Q_OBJECT
// class is defined in a source file.
QTEST_GUILESS_MAIN(TestNetworkCardSetupFlow)
#include "test_networkcardsetupflow.moc"
