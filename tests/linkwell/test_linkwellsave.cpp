/*
 * Runs the whole save against a simulated router and checks three things: the commands the router
 * received, the state it kept, and what the user and the PC's network cards were told. Each test
 * starts from a logged-on router with an old site link. It then sets a fault, a card or a way of
 * giving up, runs the save and compares the outcome with the transcript. The expected transcript
 * is put together from blocks in a fixed order: the commands up to the LAN move, a logon at the
 * new address, DHCP with save and restart, another logon, and the read-back.
 */
#include "linkwell/routerreading.h"
#include "linkwell/routerstatenotes.h"
#include "linkwell/savereadback.h"
#include "linkwell/savesequence.h"
#include "pc/networksetup.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"

#include <QJsonArray>
#include <QTest>

namespace {

// The new LAN is on loopback, so this PC reaches the router there without changing anything.
const QString kNewLan = QStringLiteral("127.0.0.0/24");
const QString kNewRouter = QStringLiteral("127.0.0.2");

// What the user reads, as the configurator words it, of a router moving to 127.0.0.2.
const QString kWillExit = QStringLiteral("This application will now exit.");
// Ends in a line break because more text usually follows it. Where it closes a message, the
// expected text takes chopped(2), which drops just that "\r\n".
const QString kCardBack =
    QStringLiteral("This PC's network card is back on automatic addressing.\r\n");
// Takes the place of kCardBack when the list of cards is empty: with no card touched, none can be
// said to be back.
const QString kNoCardMoved =
    QStringLiteral("No network card of this PC was moved into the new range.\r\n");
// Belongs to the ends reached after the LAN address was sent but before "system config save". The
// move is then only in the running state, so switching the router off undoes it.
const QString kSentNotSaved =
    QStringLiteral("The router was sent the new settings, which move it to 127.0.0.2, but they "
                   "are not saved: switch the router off and on again to return to its earlier "
                   "settings.\r\n");
// Used where the save command was sent but its result is unknown. Unlike kSentNotSaved it can't
// promise that switching off brings the old settings back.
const QString kCheckAgain =
    QStringLiteral("Please wait a few minutes, then check whether the router answers at 127.0.0.2 "
                   "with the new settings, and run this application again if it does not.\r\n");
// Built from the strings above while the program starts, in the order they are defined, so it must
// stay below them. It has no kWillExit: the messages expected here for a NotSaved outcome end
// without that line.
const QString kRefusedAtTheNewAddress =
    QStringLiteral("The router did not accept the logon at its new address 127.0.0.2.\r\n") +
    kSentNotSaved + kCardBack.chopped(2);
// For a router that answered the save command, even with an error, and was then not seen at the
// new address. It goes with SavedUnconfirmed, not with NotSaved.
const QString kNotBack =
    QStringLiteral("The router did not answer at its new address 127.0.0.2 after its restart, "
                   "so this application cannot tell whether it kept the new settings.\r\n") +
    kCheckAgain + kCardBack + kWillExit;
// For a save command that got no answer, whether the router hung or dropped the session; both
// tests expect this same text.
const QString kSaveUnanswered = QStringLiteral("The router did not answer the save of the new "
                                               "settings, so they may not be kept.\r\n") +
                                kCheckAgain + kCardBack + kWillExit;

// One route as the simulator stores it. The number in the name matters: the save deletes and adds
// routes by name, so linkwellRoute(1, ...) is the one that "ip delete route linkwell1" removes.
QJsonObject linkwellRoute(int k, const QString& destination, const QString& netmask) {
    return {{QStringLiteral("name"), QStringLiteral("linkwell%1").arg(k)},
            {QStringLiteral("destination"), destination},
            {QStringLiteral("netmask"), netmask},
            {QStringLiteral("interface"), QStringLiteral("ipwanLinkwell")}};
}

// A router that already has a site link and two linkwell routes.
QJsonObject siteRouter() {
    // The old user name differs from the one the save writes, so a site account that was never
    // written can't pass for the new one.
    QJsonObject state = patchOf(
        {{QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("old-site")},
         {QStringLiteral("interfaces/ipwanLinkwell/attach"), QStringLiteral("wanlinkLinkwell")}});
    state.insert(
        QStringLiteral("routes"),
        QJsonArray{linkwellRoute(0, QStringLiteral("10.20.0.0"), QStringLiteral("255.255.0.0")),
                   linkwellRoute(1, QStringLiteral("10.0.0.0"), QStringLiteral("255.0.0.0"))});
    return state;
}

// Takes the router's address at the time of the call, so it has to be called once the router has
// started and before the save moves it.
SaveSettings settingsFor(const LinkwellRouter& router) {
    SaveSettings s = siteMoveSettings(router.address(), kNewLan);
    s.sites << QStringLiteral("10.20.0.0/16");
    // Matches the two routes of siteRouter(). The expected commands delete linkwell0 and linkwell1
    // and no others before the four new ones are added; change the two places together.
    s.RouteCount = 2;
    return s;
}

// An accepted logon leaves three lines in the transcript. A refused one leaves only the name and
// the password, which is why the tests with a refused password build their own list.
QStringList logon() {
    return {QStringLiteral("admin"), QStringLiteral("kelpy"), QStringLiteral("system info")};
}

// Every command up to the router's LAN address, in order, as the router receives them.
QStringList commandsUpToTheMove() {
    // The order is part of what is tested. Each link is torn down, built again and left disabled,
    // and old routes go before new ones take their names. The LAN address comes last because the
    // session to the old address is of no use after it: whatever follows needs a new logon.
    const QString wan = QStringLiteral("pppoe set transport wanlink ");
    const QString site = QStringLiteral("pppoe set transport wanlinkLinkwell ");
    return {
        QString(),
        wan + QStringLiteral("enabled"),
        QStringLiteral("ip delete interface ipwan"),
        QString(),
        QStringLiteral("transports delete wanlink"),
        QString(),
        QStringLiteral("rfc1483 add transport @wanlink a1 8 35 llc bridged"),
        QStringLiteral("bridge add interface ipwan"),
        QStringLiteral("bridge attach ipwan @wanlink"),
        QStringLiteral("pppoe add transport wanlink dialout eth 1 pppoe"),
        wan + QStringLiteral("username joe@isp.example"),
        wan + QStringLiteral("password joe-pass"),
        wan + QStringLiteral("createroute enabled"),
        wan + QStringLiteral("autoconnect disabled"),
        wan + QStringLiteral("idletimeout 0"),
        QStringLiteral("ip add interface ipwan"),
        QStringLiteral("ip attach ipwan wanlink"),
        wan + QStringLiteral("disabled"),
        site + QStringLiteral("enabled"),
        QStringLiteral("ip delete interface ipwanLinkwell"),
        QStringLiteral("transports delete wanlinkLinkwell"),
        QStringLiteral("pppoe add transport wanlinkLinkwell dialout eth 2 pppoe"),
        site + QStringLiteral("username site7@linkwell"),
        site + QStringLiteral("password site-pass"),
        site + QStringLiteral("welogin auto"),
        site + QStringLiteral("createroute disabled"),
        site + QStringLiteral("autoconnect disabled"),
        site + QStringLiteral("idletimeout 0"),
        site + QStringLiteral("discoverdns primary disabled"),
        site + QStringLiteral("discoverdns secondary disabled"),
        site + QStringLiteral("autoDNS disabled"),
        QStringLiteral("ip add interface ipwanLinkwell"),
        QStringLiteral("ip attach ipwanLinkwell wanlinkLinkwell"),
        site + QStringLiteral("disabled"),
        QStringLiteral("ip delete route linkwell0"),
        QStringLiteral("ip delete route linkwell1"),
        QStringLiteral("ip add route linkwell0 10.0.0.0 255.0.0.0 interface ipwanLinkwell"),
        QStringLiteral("ip add route linkwell1 172.16.0.0 255.240.0.0 interface ipwanLinkwell"),
        QStringLiteral("ip add route linkwell2 192.168.0.0 255.255.0.0 interface ipwanLinkwell"),
        QStringLiteral("ip add route linkwell3 10.20.0.0 255.255.0.0 interface ipwanLinkwell"),
        QStringLiteral("security add interface ipwan external"),
        QStringLiteral("nat enable ipwan ipwan internal"),
        QStringLiteral("dhcpserver set bootp disabled"),
        QStringLiteral("dhcpserver subnet 1 delete iprange 1"),
        QStringLiteral("ip set interface iplan ipaddress 127.0.0.2 255.255.255.0")};
}

// The second half, sent over the logon at the new address. It enables both links, which the first
// half left disabled, before the save, so that the enabled state is what gets kept. The save has
// to come before the restart, since the router comes back with its saved state.
QStringList dhcpSaveAndRestart() {
    return {QStringLiteral("dhcpserver enable"),
            QString(),
            QStringLiteral("dhcpserver subnet 1 add iprange 127.0.0.100 127.0.0.199"),
            QStringLiteral("pppoe set transport wanlink enabled"),
            QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
            QStringLiteral("system config save"),
            QStringLiteral("system restart")};
}

// What the save reads back from the router that came back after its restart.
// With the server off, its range is not looked for.
QStringList readBack(bool dhcpOn = true) {
    // Goes through the same things that checkSavedSettings() can name as not kept: the LAN
    // address, the Internet account, the site account, the DHCP server and, last, the routes.
    QStringList lines = {
        QStringLiteral("ip show interface iplan"), QStringLiteral("pppoe show transport wanlink"),
        QStringLiteral("pppoe show transport wanlinkLinkwell"), QStringLiteral("dhcpserver show")};
    if (dhcpOn)
        lines << QStringLiteral("dhcpserver subnet 1 list ipranges");
    return lines << QStringLiteral("ip list routes") << QString();
}

QStringList fixedAddress() {
    return {QStringLiteral("127.0.0.199"), QString(), QStringLiteral("255.255.255.0"),
            LinkwellRouter::kAdapter};
}

// Has the same four places as fixedAddress(). The adapter name must stay last in both, because the
// test with several cards swaps in another card by assigning to last().
QStringList automaticAddressing() {
    return {QString(), QString(), QString(), LinkwellRouter::kAdapter};
}

} // namespace

// Qt Test runs each private slot below as a test of its own, except init() and cleanup(), which it
// runs before and after every one of them.
class TestLinkwellSave : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void wholeSaveMovesTheRouterAndThePc();
    void disabledDhcpEndsOnceTheRouterIsBack();
    void everyAdapterThatLeadsToTheRouterMoves();
    void adapterWithThePcsOwnAddressMoves();
    void logonAtTheNewAddressIsBounded();
    void cancelAtTheNewAddressReleasesTheAdapter();
    void cancelAfterTheRestartClaimsNoSave();
    void unansweredPingsReleaseTheAdapter();
    void adapterThatCannotBeSetStopsTheSave();
    void internetAccountAlone();
    void withNoCardMovedTheRestGoesOverTheNewAddress();
    void withNoCardMovedAnUnreachableRouterIsTold();
    void aRouterThatHangsAtTheSaveIsNotCalledSaved();
    void aRefusedSaveIsNotCalledSaved();
    void aSaveCutShortIsNotCalledSaved();
    void readBackNamesWhatWasNotKept();
    void aRangeTheRouterRefusedIsNotCalledSaved();

private:
    // The loop exit comes from the test, since it decides how long the save goes on trying to log
    // on. Messages end up in m_messages, the rest is read from m_router.
    SaveOutcome save(const SaveSettings& settings, LogonLoopExit& exit);

    // A pointer, so that a test can put another router in place when it needs a setting made
    // before start(). The new router is constructed before the old one is destroyed, so two exist
    // for a moment.
    std::unique_ptr<LinkwellRouter> m_router;
    RecordingMessages m_messages;
};

// If a check fails here, Qt Test skips the test function, so no test runs against a router that
// did not start or took no logon. The logon made here comes before any fault is set, and
// m_messages outlives a test, so it is emptied each time.
void TestLinkwellSave::init() {
    m_router = std::make_unique<LinkwellRouter>();
    QVERIFY2(m_router->start(siteRouter()), qPrintable(m_router->sim.errorString()));
    QVERIFY(m_router->logOn());
    m_messages.clear();
}

// Destroys the router after each test, also after a failed one, so its state and session don't
// reach the next test.
void TestLinkwellSave::cleanup() {
    m_router.reset();
}

SaveOutcome TestLinkwellSave::save(const SaveSettings& settings, LogonLoopExit& exit) {
    return SaveAllSettings(m_router->session, m_router->progress, m_messages, m_router->pc, exit,
                           settings);
}

// The reference run, with no fault and one card that leads to the router. It pins the full
// transcript, the saved state, the card's calls, the texts, the pauses and the cancel offers; the
// other tests check only where they differ.
void TestLinkwellSave::wholeSaveMovesTheRouterAndThePc() {
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::Saved);

    // The router that came back after its restart answered the last logon at its new address.
    QCOMPARE(m_router->transcript(),
             commandsUpToTheMove() + logon() + dhcpSaveAndRestart() + logon() + readBack());
    // The saved state is what lasts over a restart, while stateValue() reads the running state.
    // Checking the new address in both shows that the router kept it and came back with it.
    const QJsonObject saved = m_router->sim.savedState();
    QCOMPARE(m_router->sim.stateValue(QStringLiteral("interfaces/iplan/ipaddress")).toString(),
             kNewRouter);
    const QJsonObject pppoe = saved.value(QStringLiteral("pppoe")).toObject();
    const QJsonObject wan = pppoe.value(QStringLiteral("wanlink")).toObject();
    const QJsonObject site = pppoe.value(QStringLiteral("wanlinkLinkwell")).toObject();
    QCOMPARE(wan.value(QStringLiteral("username")).toString(), QStringLiteral("joe@isp.example"));
    QCOMPARE(wan.value(QStringLiteral("password")).toString(), QStringLiteral("joe-pass"));
    QCOMPARE(wan.value(QStringLiteral("enabled")).toBool(), true);
    QCOMPARE(site.value(QStringLiteral("username")).toString(), QStringLiteral("site7@linkwell"));
    QCOMPARE(site.value(QStringLiteral("password")).toString(), QStringLiteral("site-pass"));
    QCOMPARE(site.value(QStringLiteral("enabled")).toBool(), true);
    // Each route is flattened to "name destination netmask", so a single comparison covers their
    // number, order and content, and a leftover old route would fail it.
    QStringList routes;
    for (const QJsonValue& route : saved.value(QStringLiteral("routes")).toArray())
        routes.append(route[QStringLiteral("name")].toString() + QLatin1Char(' ') +
                      route[QStringLiteral("destination")].toString() + QLatin1Char(' ') +
                      route[QStringLiteral("netmask")].toString());
    QCOMPARE(routes, QStringList({QStringLiteral("linkwell0 10.0.0.0 255.0.0.0"),
                                  QStringLiteral("linkwell1 172.16.0.0 255.240.0.0"),
                                  QStringLiteral("linkwell2 192.168.0.0 255.255.0.0"),
                                  QStringLiteral("linkwell3 10.20.0.0 255.255.0.0")}));
    const QJsonObject lan = saved[QStringLiteral("interfaces")][QStringLiteral("iplan")].toObject();
    QCOMPARE(lan.value(QStringLiteral("ipaddress")).toString(), kNewRouter);
    QCOMPARE(lan.value(QStringLiteral("netmask")).toString(), QStringLiteral("255.255.255.0"));
    const QJsonObject dhcp = saved.value(QStringLiteral("dhcpServer")).toObject();
    QCOMPARE(dhcp.value(QStringLiteral("enabled")).toBool(), true);
    // Compares the whole list, so the range the router had before must be gone and not merely
    // joined by the new one.
    QCOMPARE(dhcp.value(QStringLiteral("ranges")).toArray(),
             QJsonArray({QJsonObject{{QStringLiteral("start"), QStringLiteral("127.0.0.100")},
                                     {QStringLiteral("end"), QStringLiteral("127.0.0.199")}}}));

    // The adapter got its fixed address in the new range and went back to automatic addressing.
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    // Exactly one message is expected. The list is compared as a whole, so a second message, even
    // a correct one, fails the test.
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The router has been successfully updated with the new "
                                        "settings.\r\nThis application will now exit.")});
    // The Linkwell text appears twice because the save comes back to the router after the card was
    // moved and the logon at the new address succeeded.
    QCOMPARE(m_router->progress.texts(),
             QStringList({QStringLiteral("Saving settings to modem."),
                          QStringLiteral("Saving Linkwell settings to modem."),
                          QStringLiteral("Retrieving network card info."),
                          QStringLiteral("Assigning static IP address."),
                          QStringLiteral("Testing connection."), QStringLiteral("Connecting."),
                          QStringLiteral("Saving Linkwell settings to modem."),
                          QStringLiteral("Release static IP address."),
                          QStringLiteral("Waiting for modem to reconnect.")}));
    QCOMPARE(m_router->progress.maximums().first(), 3000);
    // The pauses: three of 41 ticks of 40 ms, 11 + 11 of 200 ms, 51 + 51 of 100 ms, 51 of 50 ms;
    // and the read-back's route listing of ten passes of 100 ms.
    QCOMPARE(m_router->pacer.countOf(40), 3 * 41);
    // 2 * 51 + 10 = 112: the two long pauses and the ten passes of the route listing share the
    // same tick, so a change to either shows here.
    QCOMPARE(m_router->pacer.countOf(100), 2 * 51 + 10);
    QCOMPARE(m_router->pacer.countOf(50), 51);
    // A lower bound, unlike the counts above: 11 + 11 = 22 ticks belong to the fixed pauses, and
    // further ticks of this length are allowed.
    QVERIFY(m_router->pacer.countOf(200) >= 22);
    // Cancel is offered and withdrawn twice: once around the logon at the new address, once around
    // the wait for the router after its restart.
    QCOMPARE(exit.offers, QList<bool>({true, false, true, false}));
    QVERIFY(!m_router->progress.isShown());
}

// Replaces the DHCP part of the second half and expects the PC to keep its fixed address, so the
// save ends without releasing the card.
void TestLinkwellSave::disabledDhcpEndsOnceTheRouterIsBack() {
    ScriptedLoopExit exit;
    SaveSettings settings = settingsFor(*m_router);
    settings.dhcpToBeDisabled = true;
    QCOMPARE(save(settings, exit), SaveOutcome::Saved);

    // Takes the place of dhcpSaveAndRestart(): no range is added, but the links are still enabled
    // and the save still comes before the restart.
    const QStringList dhcpOff = {QStringLiteral("dhcpserver clear"),
                                 QStringLiteral("dhcpserver disable"),
                                 QStringLiteral("pppoe set transport wanlink enabled"),
                                 QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
                                 QStringLiteral("system config save"),
                                 QStringLiteral("system restart")};
    // The PC keeps its address in the new range, so the router is seen back there.
    QCOMPARE(m_router->transcript(),
             commandsUpToTheMove() + logon() + dhcpOff + logon() + readBack(false));
    QCOMPARE(m_router->sim.savedState()[QStringLiteral("dhcpServer")][QStringLiteral("enabled")]
                 .toBool(),
             false);
    // The PC keeps its fixed address: no DHCP server will give it another. The save's end keeps
    // it for good, so no checkpoint of the adapter rolls it back later.
    QCOMPARE(m_router->addressCalls, QList<QStringList>{fixedAddress()});
    // Checks that the only thing done with the adapter's checkpoint is to destroy it. A rollback
    // would take away the fixed address the PC now depends on.
    QCOMPARE(m_router->backend.checkpoints(), QStringList{QStringLiteral("destroy")});
    QCOMPARE(m_messages.texts, QStringList{QStringLiteral("This application will now exit.")});
    // The reference run counts 51 ticks of 50 ms; with the DHCP server turned off that pause must
    // not happen at all.
    QCOMPARE(m_router->pacer.countOf(50), 0);
}

// Three cards are present: the fixture's own, one whose gateway is the router, and one whose
// gateway is 192.0.2.1. The last must not appear among the address calls.
void TestLinkwellSave::everyAdapterThatLeadsToTheRouterMoves() {
    const QString second = QStringLiteral("Realtek PCIe GbE Family Controller");
    const QString other = QStringLiteral("Broadcom NetXtreme");
    // Added between the two cards that do lead to the router, so the search has to pass over it
    // and go on, not stop at the first card that doesn't match.
    m_router->backend.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(other, QStringLiteral("192.0.2.1")));
    m_router->backend.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(second, LinkwellRouter::kLanAddress));
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::Saved);

    // The expected calls for the second card differ from the first card's only in the adapter
    // name, the last entry.
    QStringList fixedSecond = fixedAddress();
    fixedSecond.last() = second;
    QStringList automaticSecond = automaticAddressing();
    automaticSecond.last() = second;
    // Each in turn with its own connection test and logon; the last one goes back afterwards.
    QCOMPARE(m_router->addressCalls,
             QList<QStringList>({fixedAddress(), fixedSecond, automaticSecond}));
    QCOMPARE(m_router->transcript(), commandsUpToTheMove() + logon() + logon() +
                                         dhcpSaveAndRestart() + logon() + readBack());
}

// Covers the second way a card is chosen: by the PC's own address when its gateway doesn't point
// to the router.
void TestLinkwellSave::adapterWithThePcsOwnAddressMoves() {
    // Its gateway is another router's, but its address is the one the PC's name resolves to.
    m_router->backend.adapters().clear();
    m_router->backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(
        LinkwellRouter::kAdapter, QStringLiteral("192.0.2.1")));
    // Without this override the result would depend on what the name of the machine running the
    // test resolves to.
    m_router->pc.hostAddress = [] { return QStringLiteral("192.0.2.10"); };
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::Saved);
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
}

// Shows that the save gives up by itself when nobody cancels, and that it then puts the card back
// and leaves the router's saved state alone.
void TestLinkwellSave::logonAtTheNewAddressIsBounded() {
    SimFaults refusing;
    refusing.refusePassword = true;
    // Set after init() has logged on, so the first half of the save still runs over the open
    // session and only the logon at the new address is refused.
    m_router->sim.setFaults(refusing);
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::NotSaved);

    // Twelve tries of two lines each, 24 lines in all. "system info" is missing from each because
    // the router never lets the logon through.
    QStringList attempts;
    // Twelve logons, where the router never accepts one.
    for (int i = 0; i < 12; ++i)
        attempts << QStringLiteral("admin") << QStringLiteral("kelpy");
    QCOMPARE(m_router->transcript(), commandsUpToTheMove() + attempts);
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    QCOMPARE(m_messages.texts, QStringList{kRefusedAtTheNewAddress});
    // An error, since it is certain that nothing was saved. The tests that expect SavedUnconfirmed
    // and look at the kind expect a warning instead.
    QCOMPARE(m_messages.kinds, QList{LinkwellMessages::Kind::Error});
    // Nothing was saved: a restart brings the router back at its old address.
    QCOMPARE(m_router->sim
                 .savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                              [QStringLiteral("ipaddress")]
                 .toString(),
             LinkwellRouter::kLanAddress);
    QVERIFY(!m_router->progress.isShown());
}

// The same refusal as in the test above, but the user gives up early: the message and the release
// of the card must be the same as when the tries run out.
void TestLinkwellSave::cancelAtTheNewAddressReleasesTheAdapter() {
    SimFaults refusing;
    refusing.refusePassword = true;
    m_router->sim.setFaults(refusing);
    // With 1, the loop ends after a single refused logon, so the transcript holds one name and one
    // password in place of twelve of each.
    ScriptedLoopExit exit(1);
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::NotSaved);

    const QStringList oneAttempt = {QStringLiteral("admin"), QStringLiteral("kelpy")};
    QCOMPARE(m_router->transcript(), commandsUpToTheMove() + oneAttempt);
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    QCOMPARE(m_messages.texts, QStringList{kRefusedAtTheNewAddress});
}

void TestLinkwellSave::cancelAfterTheRestartClaimsNoSave() {
    // A router that stays away after its restart.
    m_router = std::make_unique<LinkwellRouter>();
    // The second argument is how long the router stays away. It is large enough that the router
    // can't come back before the loop is cancelled.
    QVERIFY(m_router->start(siteRouter(), 600));
    QVERIFY(m_router->logOn());
    // The first loop stops at its first check (a logon got in), the second after three tries.
    class CancelSecondLoop final : public LogonLoopExit {
    public:
        // Each loop offers cancel once with true when it begins, so counting those offers tells
        // which loop is running; the withdrawal with false is not counted.
        void offerCancel(bool offered) override {
            if (offered)
                ++loops;
        }
        // The && keeps checks at 0 until the second loop. From there the calls count 1, 2, 3 and
        // give false, and the fourth gives true.
        bool cancelRequested() const override { return loops == 2 && ++checks > 3; }
        int loops = 0;
        // Mutable because cancelRequested() is const yet has to count its own calls.
        mutable int checks = 0;
    } exit;
    // The router did keep the settings, as the saved state below shows, but the save could not see
    // that, so the outcome must not be Saved.
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::SavedUnconfirmed);

    QCOMPARE(m_router->transcript(), commandsUpToTheMove() + logon() + dhcpSaveAndRestart());
    QCOMPARE(m_router->sim
                 .savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                              [QStringLiteral("ipaddress")]
                 .toString(),
             kNewRouter);
    // Saved and restarting, as it happens, but not seen back: no "saved" is said.
    QCOMPARE(m_messages.texts, QStringList{kNotBack});
    QCOMPARE(m_messages.kinds, QList{LinkwellMessages::Kind::Warning});
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
}

// The card gets its fixed address but the router doesn't answer there, so the save must stop
// before any logon and put the card back.
void TestLinkwellSave::unansweredPingsReleaseTheAdapter() {
    int pings = 0;
    // Counts pings to every address but fails only those to the new one, so any earlier check of
    // the old address would still pass.
    m_router->pc.ping = [&pings](const QString& address) {
        ++pings;
        return address != kNewRouter;
    };
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::NotSaved);

    // The number of tries is bounded: five pings in all, then the save gives up.
    QCOMPARE(pings, 5);
    QCOMPARE(m_router->transcript(), commandsUpToTheMove());
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The utility was unable to establish a connection to the "
                                        "router.")});
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    QCOMPARE(m_router->progress.texts().last(), QStringLiteral("Release static IP address."));
    QVERIFY(!m_router->progress.isShown());
    // Cancel belongs to the logon loops, and the save ends before it reaches the first of them.
    QVERIFY(exit.offers.isEmpty());
}

// The router has already been sent its new address when the card fails, so the message must give
// the reason and also how to get the router back.
void TestLinkwellSave::adapterThatCannotBeSetStopsTheSave() {
    // What the adapter set-up answers where this PC's network cannot be changed from here.
    m_router->setAddressResult = kNetworkSetupUnsupported;
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::NotSaved);

    QCOMPARE(m_router->transcript(), commandsUpToTheMove());
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The network card \"%1\" could not be given an "
                                        "address in the new range.\r\n"
                                        "This PC's network is not managed by NetworkManager, so "
                                        "its network card cannot be set up from here.\r\n")
                             .arg(LinkwellRouter::kAdapter) +
                         kSentNotSaved + kCardBack.chopped(2)});
    // The release is called even though setting the address failed, so the card is not left half
    // set up.
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    QVERIFY(!m_router->progress.isShown());
}

// Covers the short way that writes only the Internet account: no move and no new logon, just the
// account, the links, the save and the restart.
void TestLinkwellSave::internetAccountAlone() {
    SaveInternetAccountOnly(m_router->session, m_router->progress, settingsFor(*m_router));
    QStringList expected = {QStringLiteral("pppoe set transport wanlink username joe@isp.example"),
                            QStringLiteral("pppoe set transport wanlink password joe-pass")};
    const QStringList transcript = m_router->transcript();
    // More than 2 + 4 = 6 lines, so the two at the start and the four at the end can't overlap;
    // the lines between them are not pinned here.
    QVERIFY(transcript.size() > expected.size() + 4);
    QCOMPARE(transcript.mid(0, 2), expected);
    QCOMPARE(transcript.mid(transcript.size() - 4),
             QStringList({QStringLiteral("pppoe set transport wanlink enabled"),
                          QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
                          QStringLiteral("system config save"), QStringLiteral("system restart")}));
    // Read from the saved state, which shows that the account was written before the save command
    // and not after it.
    QCOMPARE(m_router->sim
                 .savedState()[QStringLiteral("pppoe")][QStringLiteral("wanlink")]
                              [QStringLiteral("username")]
                 .toString(),
             QStringLiteral("joe@isp.example"));
}

// No card of this PC leads to the router: the session of the old address goes silent with it
// (the router does not close it), so the rest of the save goes over a logon at the new address.
void TestLinkwellSave::withNoCardMovedTheRestGoesOverTheNewAddress() {
    // Emptied after the logon of init(), so the session to the old address exists and only the
    // search for a card to move comes up empty.
    m_router->backend.adapters().clear();
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::Saved);
    QCOMPARE(m_router->transcript(),
             commandsUpToTheMove() + logon() + dhcpSaveAndRestart() + logon() + readBack());
    // The range is set in the second half of the save, so finding it kept proves that those
    // commands got through over the new session.
    QCOMPARE(m_router->sim
                 .savedState()[QStringLiteral("dhcpServer")][QStringLiteral("ranges")][0]
                              [QStringLiteral("start")]
                 .toString(),
             QStringLiteral("127.0.0.100"));
    QVERIFY(m_router->addressCalls.isEmpty());
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The router has been successfully updated with the new "
                                        "settings.\r\n") +
                         kNoCardMoved + kWillExit});
}

// Nor can the PC reach the router at its new address: it is told so, and that no card of it
// was touched.
void TestLinkwellSave::withNoCardMovedAnUnreachableRouterIsTold() {
    m_router = std::make_unique<LinkwellRouter>();
    // Keeps the router from being reachable at its new address. It is set before start(), which is
    // why this test builds its own router.
    m_router->followLan = false;
    QVERIFY(m_router->start(siteRouter()));
    QVERIFY(m_router->logOn());
    m_router->backend.adapters().clear();
    // Gives up after a couple of tries, since the logon can't succeed here.
    ScriptedLoopExit exit(2);
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::NotSaved);
    // The save command must not go out at all: sent over the old session, it could keep an address
    // that this PC can't reach.
    QVERIFY(!m_router->transcript().contains(QStringLiteral("system config save")));
    QVERIFY(m_router->addressCalls.isEmpty());
    // No card was touched, so none is said to be back on automatic addressing.
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The router could not be reached at its new address "
                                        "127.0.0.2.\r\nNo network card of this PC leads to the "
                                        "router, so none was moved into the new range.\r\n") +
                         kSentNotSaved.chopped(2)});
}

// The router stops answering at "system config save": it neither saved nor restarted.
void TestLinkwellSave::aRouterThatHangsAtTheSaveIsNotCalledSaved() {
    SimFaults hang;
    // The fault is tied to the command's text, so everything up to it runs normally and the router
    // goes silent right at the save.
    hang.hangAtCommand = QStringLiteral("system config save");
    m_router->sim.setFaults(hang);
    ScriptedLoopExit exit;
    // Without an answer the save can't tell whether the settings were kept, so it reports neither
    // Saved nor NotSaved.
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::SavedUnconfirmed);
    QCOMPARE(m_messages.texts, QStringList{kSaveUnanswered});
    QCOMPARE(m_messages.kinds, QList{LinkwellMessages::Kind::Warning});
    // No wait for a restart that never came: the adapter went back and that was all.
    QCOMPARE(m_router->addressCalls, QList<QStringList>({fixedAddress(), automaticAddressing()}));
    QVERIFY(
        !m_router->progress.texts().contains(QStringLiteral("Waiting for modem to reconnect.")));
}

// The router answers the save with an error of its own (it could not write its configuration)
// and restarts with what it had: back at its old address, it is not seen at the new one.
void TestLinkwellSave::aRefusedSaveIsNotCalledSaved() {
    m_router = std::make_unique<LinkwellRouter>();
    // The folder doesn't exist, so writing the configuration fails and the router answers with an
    // error. Set before start(), hence the router of this test's own.
    m_router->stateFile = QStringLiteral("/nonexistent-folder/router.json");
    QVERIFY(m_router->start(siteRouter()));
    QVERIFY(m_router->logOn());
    // The router is back at its old address and will never answer at the new one, so the wait has
    // to be cut short, here with 4.
    ScriptedLoopExit exit(4);
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::SavedUnconfirmed);
    QCOMPARE(m_router->sim.stateValue(QStringLiteral("interfaces/iplan/ipaddress")).toString(),
             LinkwellRouter::kLanAddress);
    // Not kSaveUnanswered: the router did answer the save, so the save went on to wait for the
    // restart, and what it reports is the router missing at its new address.
    QCOMPARE(m_messages.texts, QStringList{kNotBack});
}

// The router drops the session as the save reaches it.
void TestLinkwellSave::aSaveCutShortIsNotCalledSaved() {
    SimFaults cut;
    // Unlike a hang, this closes the connection, so the save learns of it at once; the user is
    // still told the same thing.
    cut.closeAtCommand = QStringLiteral("system config save");
    m_router->sim.setFaults(cut);
    ScriptedLoopExit exit;
    QCOMPARE(save(settingsFor(*m_router), exit), SaveOutcome::SavedUnconfirmed);
    // The saved state still holds the old address, which is why the message may say only that the
    // settings may not be kept.
    QCOMPARE(m_router->sim
                 .savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                              [QStringLiteral("ipaddress")]
                 .toString(),
             LinkwellRouter::kLanAddress);
    QCOMPARE(m_messages.texts, QStringList{kSaveUnanswered});
}

// Calls the read-back directly, without a save, on a router that holds none of the new settings,
// so every check has to report its part.
void TestLinkwellSave::readBackNamesWhatWasNotKept() {
    SaveSettings settings = settingsFor(*m_router);
    // The check needs the new range as well as the router's address, which are set by hand here
    // because no save has run.
    settings.localRange = QStringLiteral("127.0.0.0/24");
    settings.LogonAddress = m_router->address();
    // The router as it stands: its LAN at 127.0.0.1, none of the new accounts, the default
    // DHCP range, two routes.
    const SavedSettingsCheck check = checkSavedSettings(m_router->session, settings);
    // Answered means that the router replied to the questions. It is separate from notKept, so
    // that a silent router is not taken for one that lost its settings.
    QVERIFY(check.answered);
    const QStringList& notKept = check.notKept;
    // The order is that of the read-back. The routes count as not kept because the router has two
    // and the settings ask for four.
    QCOMPARE(
        notKept,
        QStringList({QStringLiteral("its new LAN address"), QStringLiteral("the Internet account"),
                     QStringLiteral("the site account"), QStringLiteral("the DHCP server settings"),
                     QStringLiteral("the routes to the other sites")}));
    // mid(1, 2) picks the second and third entries, the two accounts, to check that two names are
    // joined by "and" in the sentence.
    QVERIFY(
        unconfirmedSaveNote(kNewRouter, SaveUnconfirmed::NotKept, notKept.mid(1, 2), false, false)
            .contains(QStringLiteral("but without the Internet account and the site account.")));
}

// A range the router answers with an error (the window refuses such a range before; this is
// the save's own guard): the router keeps no range, and the user hears so.
void TestLinkwellSave::aRangeTheRouterRefusedIsNotCalledSaved() {
    SaveSettings settings = settingsFor(*m_router);
    // Only the last part of the address is given in the settings, so "abc" becomes 127.0.0.abc in
    // the command the router refuses.
    settings.DhcpRangeStart = QStringLiteral("abc");
    ScriptedLoopExit exit;
    QCOMPARE(save(settings, exit), SaveOutcome::SavedUnconfirmed);
    QVERIFY(m_router->transcript().contains(
        QStringLiteral("dhcpserver subnet 1 add iprange 127.0.0.abc 127.0.0.199")));
    // The old range was deleted before the move and the new one was refused, so the list that gets
    // saved is empty.
    QVERIFY(m_router->sim.savedState()[QStringLiteral("dhcpServer")][QStringLiteral("ranges")]
                .toArray()
                .isEmpty());
    // The router is back and answering, so the message names the missing part and asks for another
    // run, without kCheckAgain and its wait of a few minutes.
    QCOMPARE(m_messages.texts,
             QStringList{QStringLiteral("The router came back at 127.0.0.2 after its restart, "
                                        "but without the DHCP server settings.\r\n"
                                        "Please run this application again to set them.\r\n") +
                         kCardBack + kWillExit});
}

// Runs the tests under a QCoreApplication, without a GUI. The .moc include has to follow the
// class, because Q_OBJECT is used here in a source file and not in a header.
QTEST_GUILESS_MAIN(TestLinkwellSave)
#include "test_linkwellsave.moc"
