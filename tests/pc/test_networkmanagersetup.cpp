/*
 * Runs the set-up functions for address, DNS and switching on against a NetworkManager in a test
 * rig, and checks each outcome from two sides. read() gives the card as the backend sees it live,
 * while profileValue() asks nmcli what the stored profile holds. The rig, the backend and the
 * card's description are made once in initTestCase and shared by the cases; init() puts cable,
 * device and profile back before each of them. Live state follows a change with a delay, so cases
 * go through waitFor() before they read it, whereas profile values are compared straight after the
 * call.
 */
#include "pc/networkcards.h"
#include "pc/networksetup.h"
#include "platform/networkmanagerbackend.h"
#include "tests/support/nmrig.h"
#include "tests/support/recordingpacer.h"

#include <memory>

#include <QProcess>
#include <QTest>

// The adapter set-up operations against a real NetworkManager, with dnsmasq as the router's
// DHCP server on the far end of the adapter's cable.
class TestNetworkManagerSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void fixedAddressSwitchedToAutomaticTakesTheRoutersLease_data();
    void fixedAddressSwitchedToAutomaticTakesTheRoutersLease();
    void fixedAddressWithoutMaskTakesTwentyFourBits();
    void dnsServersNoneOneOrTwo_data();
    void dnsServersNoneOneOrTwo();
    void disconnectedAdapterIsSwitchedOn();
    void unmanagedAdapterWithoutCableComesOnUnplugged();
    void adapterWithoutProfileGetsOne();
    void invalidValuesChangeNothing_data();
    void invalidValuesChangeNothing();
    void filterMatchingNoAdapterChangesNothing();
    void changeKeepsThePasswordOfTheProfile();

private:
    TNetworkCardInfo read();
    QString profileValue(const QString& field);
    QStringList connectionNames();
    bool waitFor(const std::function<bool(const TNetworkCardInfo&)>& done);
    void bringUpFixedProfile();

    // Members are destroyed in reverse order, so the backend goes before the rig whose bus it was
    // given. Keep the rig declared first.
    std::unique_ptr<NetworkManagerRig> m_rig;
    std::unique_ptr<NetworkManagerBackend> m_backend;
    QString m_card;
};

void TestNetworkManagerSetup::initTestCase() {
    m_rig = std::make_unique<NetworkManagerRig>(QStringLiteral("ns16s"));
    if (!m_rig->start())
        QSKIP(qPrintable(m_rig->skippedBecause()));
    m_backend =
        std::make_unique<NetworkManagerBackend>(m_rig->bus(), NetworkManagerBackend::Options{true});
    const QStringList cards = ListNetworkCards(*m_backend);
    // One adapter gives two entries: its description first, then an entry for its connection,
    // which adapterWithoutProfileGetsOne looks at.
    QCOMPARE(cards.size(), 2);
    m_card = cards.first();
    QCOMPARE(m_card, QStringLiteral("veth Ethernet adapter (%1)").arg(m_rig->pcInterface()));
}

// Every case starts from the same PC: one profile with a fixed address, up, cable in.
void TestNetworkManagerSetup::init() {
    // Cable and managed state come first, since earlier cases may have pulled the one and switched
    // off the other, and the profile could not come up without them.
    QVERIFY(m_rig->setCablePlugged(true));
    QVERIFY(m_rig->nmcli({QStringLiteral("device"), QStringLiteral("set"), m_rig->pcInterface(),
                          QStringLiteral("managed"), QStringLiteral("yes")}));
    // The results of both deletions are ignored on purpose: a profile that is not there makes
    // nmcli fail, and that is the normal case on the first run.
    m_rig->nmcli(
        {QStringLiteral("connection"), QStringLiteral("delete"), QStringLiteral("pc-eth")});
    // This is the profile that comes into being when the adapter is switched on without one. Left
    // behind, it would spoil the count of connections in other cases.
    m_rig->nmcli({QStringLiteral("connection"), QStringLiteral("delete"),
                  QStringLiteral("Wired connection ") + m_rig->pcInterface()});
    // A failed QVERIFY returns from the helper alone, not from init(), so this call stays last and
    // nothing runs on after a failure.
    bringUpFixedProfile();
}

void TestNetworkManagerSetup::bringUpFixedProfile() {
    // Autoconnect is off so that the profile comes up when a case asks for it and not by itself,
    // for instance after a disconnect or when the cable goes back in.
    QVERIFY2(m_rig->nmcli({"connection", "add", "type", "ethernet", "ifname", m_rig->pcInterface(),
                           "con-name", "pc-eth", "ipv4.method", "manual", "ipv4.addresses",
                           m_rig->address(51) + "/24", "ipv4.gateway", m_rig->address(1),
                           "ipv6.method", "disabled", "connection.autoconnect", "no"}),
             qPrintable(m_rig->lastError()));
    // nmcli waits up to 30 seconds for the activation to finish, so a failure is reported here
    // with its own error text.
    QVERIFY2(m_rig->nmcli({"--wait", "30", "connection", "up", "pc-eth"}),
             qPrintable(m_rig->lastError()));
    // Status 2 is the connected state in these cases; 0 stands for disconnected or switched off,
    // and 7 for switched on without a cable.
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 2; }));
}

TNetworkCardInfo TestNetworkManagerSetup::read() {
    return ReadNetworkCardInfo(*m_backend, {}, m_card);
}

// What NetworkManager keeps in the profile, as nmcli prints it.
QString TestNetworkManagerSetup::profileValue(const QString& field) {
    return m_rig->nmcliOutput({QStringLiteral("-g"), field, QStringLiteral("connection"),
                               QStringLiteral("show"), QStringLiteral("pc-eth")});
}

// Empty parts are skipped, so no profiles at all give an empty list and not a list with one empty
// name.
QStringList TestNetworkManagerSetup::connectionNames() {
    return m_rig->nmcliOutput({"-g", "NAME", "connection", "show"})
        .split(u'\n', Qt::SkipEmptyParts);
}

// Until NetworkManager has done what was asked: a lease takes some tens of milliseconds.
bool TestNetworkManagerSetup::waitFor(const std::function<bool(const TNetworkCardInfo&)>& done) {
    // Up to 300 tries with 20 ms between them give about 6 seconds, plus the time the reads take.
    // The condition is tested before the first pause, so a state already reached costs no wait.
    for (int i = 0; i < 300; ++i) {
        if (done(read()))
            return true;
        // qWait keeps the event loop running during the pause, which a plain sleep would not.
        QTest::qWait(20);
    }
    // Only a timeout gets here; the log tells why NetworkManager did not reach the state, which
    // the failing QVERIFY cannot.
    qWarning("%s", qPrintable(m_rig->networkManagerLog()));
    return false;
}

// Three spellings of the same request: the word in either letter case, and no address at all.
void TestNetworkManagerSetup::fixedAddressSwitchedToAutomaticTakesTheRoutersLease_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("DHCP") << QStringLiteral("DHCP");
    QTest::newRow("dhcp in lower case") << QStringLiteral("dhcp");
    QTest::newRow("empty") << QString();
}

void TestNetworkManagerSetup::fixedAddressSwitchedToAutomaticTakesTheRoutersLease() {
    QFETCH(QString, address);
    const TNetworkCardInfo before = read();
    // The starting values are checked so that the later differences prove a change: a fixed
    // address, no DHCP, and "N/A" where no lease names a server.
    QCOMPARE(before.IPAddress, m_rig->address(51));
    QVERIFY(!before.DHCPEnabled);
    QCOMPARE(before.DHCPServer, QStringLiteral("N/A"));

    RecordingPacer pacer;
    // DNS is set to automatic before the address. Without servers of its own the profile takes
    // those of the lease, which is why the router is expected as DNS server further down.
    QCOMPARE(SetNetworkCardDns(*m_backend, m_card, {}, {}, &pacer), kNetworkSetupSuccess);
    QCOMPARE(SetNetworkCardAddress(*m_backend, address, {}, {}, m_card, &pacer),
             kNetworkSetupSuccess);
    // Both calls share one pacer, so the list holds the pauses of the two together, in the order
    // they were asked for.
    QCOMPARE(pacer.sleeps(), (QList<int>{2000, 1000}));

    const QString router = m_rig->routerAddress();
    // NetworkManager may name the lease's server a moment before the address is on, and the
    // gateway a moment after it.
    const QString subnet = m_rig->address(1).chopped(1);
    // All four values have to be right in the same reading. Waiting for the server alone could end
    // while the address or gateway is still on its way, and the checks below would then fail now
    // and then.
    QVERIFY(waitFor([&](const TNetworkCardInfo& card) {
        return card.DHCPServer == router && card.IPAddress.startsWith(subnet) &&
               card.DefaultGateway == router && card.DNSServer1 == router;
    }));
    const TNetworkCardInfo after = read();
    QVERIFY(after.DHCPEnabled);
    QCOMPARE(after.ConnectionStatus, 2);
    // The lease has to bring another address than the fixed one, or the old address could pass for
    // a leased one.
    QVERIFY(after.IPAddress != m_rig->address(51));
    QCOMPARE(after.DefaultGateway, router);
    QCOMPARE(after.DNSServer1, router);
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("auto"));
    // The fixed address is gone from the profile too; left in, it would stay on the card beside
    // the leased one.
    QCOMPARE(profileValue(QStringLiteral("ipv4.addresses")), QString());
}

void TestNetworkManagerSetup::fixedAddressWithoutMaskTakesTwentyFourBits() {
    const QString address = m_rig->address(60);
    QCOMPARE(SetNetworkCardAddress(*m_backend, address, m_rig->address(2), {}, m_card),
             kNetworkSetupSuccess);
    QVERIFY(waitFor([&](const TNetworkCardInfo& card) { return card.IPAddress == address; }));
    const TNetworkCardInfo card = read();
    QVERIFY(!card.DHCPEnabled);
    QCOMPARE(card.DefaultGateway, m_rig->address(2));
    QCOMPARE(profileValue(QStringLiteral("ipv4.addresses")), address + QStringLiteral("/24"));

    QCOMPARE(SetNetworkCardAddress(*m_backend, m_rig->address(61), {}, "255.255.0.0", m_card),
             kNetworkSetupSuccess);
    QCOMPARE(profileValue(QStringLiteral("ipv4.addresses")), m_rig->address(61) + "/16");
    // The first call stored a gateway ending in .2; the second passes none. The empty field shows
    // that an empty argument clears the old gateway and does not keep it.
    QCOMPARE(profileValue(QStringLiteral("ipv4.gateway")), QString());
}

// The third column is the list as the profile stores it, joined by commas. With the first server
// empty, the second moves up and leaves no gap.
void TestNetworkManagerSetup::dnsServersNoneOneOrTwo_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("profile");
    QTest::newRow("one") << "192.168.77.53"
                         << ""
                         << "192.168.77.53";
    QTest::newRow("two") << "192.168.77.53"
                         << "9.9.9.9"
                         << "192.168.77.53,9.9.9.9";
    QTest::newRow("second only") << ""
                                 << "9.9.9.9"
                                 << "9.9.9.9";
    QTest::newRow("none") << ""
                          << ""
                          << "";
}

void TestNetworkManagerSetup::dnsServersNoneOneOrTwo() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, profile);
    QCOMPARE(SetNetworkCardDns(*m_backend, m_card, first, second), kNetworkSetupSuccess);
    QCOMPARE(profileValue(QStringLiteral("ipv4.dns")), profile);
    // Servers given by hand replace those of a lease, so the lease's are ignored exactly when the
    // list is not empty.
    QCOMPARE(profileValue(QStringLiteral("ipv4.ignore-auto-dns")),
             profile.isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
    const QStringList servers = profile.split(u',', Qt::SkipEmptyParts);
    // Reapplied to the live device at once.
    QVERIFY(waitFor([&](const TNetworkCardInfo& card) {
        // value() gives an empty string past the end of the list, so with one server DNSServer2
        // must be empty, and with none both must be.
        return card.DNSServer1 == servers.value(0) && card.DNSServer2 == servers.value(1);
    }));
}

void TestNetworkManagerSetup::disconnectedAdapterIsSwitchedOn() {
    // A disconnect leaves the profile stored, so switching on can bring back the same fixed
    // address, ending in .51.
    QVERIFY(m_rig->nmcli(
        {QStringLiteral("device"), QStringLiteral("disconnect"), m_rig->pcInterface()}));
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 0; }));
    QCOMPARE(read().IPAddress, QStringLiteral("0.0.0.0"));

    QCOMPARE(EnableNetworkCard(*m_backend, m_card), kNetworkSetupSuccess);
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 2; }));
    QCOMPARE(read().IPAddress, m_rig->address(51));
    // Switching on what is on changes nothing.
    QCOMPARE(EnableNetworkCard(*m_backend, m_card), kNetworkSetupSuccess);
    QCOMPARE(read().ConnectionStatus, 2);
}

void TestNetworkManagerSetup::unmanagedAdapterWithoutCableComesOnUnplugged() {
    // Unmanaged, the adapter reads as switched off, status 0, although its profile still exists.
    // The cable is pulled as well, so that switching on later shows the unplugged state.
    QVERIFY(m_rig->nmcli({QStringLiteral("device"), QStringLiteral("set"), m_rig->pcInterface(),
                          QStringLiteral("managed"), QStringLiteral("no")}));
    QVERIFY(m_rig->setCablePlugged(false));
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 0; }));
    // Switched off, nothing takes a change.
    QCOMPARE(SetNetworkCardAddress(*m_backend, QStringLiteral("DHCP"), {}, {}, m_card),
             kNetworkSetupSuccess);
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("manual"));

    QCOMPARE(EnableNetworkCard(*m_backend, m_card), kNetworkSetupSuccess);
    // Switching on works without a cable: the card reaches 7 and not 2. It goes on to 2 by itself
    // once the cable is in, with no second call.
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 7; }));
    QVERIFY(m_rig->setCablePlugged(true));
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 2; }));
    // It came on with the profile it had; none was added.
    QCOMPARE(connectionNames(), QStringList{"pc-eth"});
}

// With its sole profile deleted the adapter has nothing to come up with, so switching it on has to
// create one. The lease from the router shows that the new profile uses DHCP.
void TestNetworkManagerSetup::adapterWithoutProfileGetsOne() {
    QVERIFY(m_rig->nmcli(
        {QStringLiteral("connection"), QStringLiteral("delete"), QStringLiteral("pc-eth")}));
    QVERIFY(waitFor([](const TNetworkCardInfo& card) { return card.ConnectionStatus == 0; }));
    QCOMPARE(read().IPAddress, QStringLiteral("0.0.0.0"));

    QCOMPARE(EnableNetworkCard(*m_backend, m_card), kNetworkSetupSuccess);
    const QString router = m_rig->routerAddress();
    QVERIFY(waitFor([&](const TNetworkCardInfo& card) { return card.DHCPServer == router; }));
    // The name reads as empty here, while the second entry of the card list carries it behind the
    // prefix "/@".
    QCOMPARE(read().ConnectionName, QString());
    QCOMPARE(ListNetworkCards(*m_backend).value(1),
             QStringLiteral("/@Wired connection ") + m_rig->pcInterface());
}

// Each row has one bad value, and its own result code tells which argument was refused. Where the
// gateway or mask is what is wrong, the address is a good one, so the address check cannot answer
// first.
void TestNetworkManagerSetup::invalidValuesChangeNothing_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("gateway");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("result");
    QTest::newRow("address") << "192.168.77.300"
                             << ""
                             << "" << kNetworkSetupInvalidAddress;
    QTest::newRow("host name") << "router.local"
                               << ""
                               << "" << kNetworkSetupInvalidAddress;
    QTest::newRow("mask with a gap") << "192.168.77.62"
                                     << ""
                                     << "255.0.255.0" << kNetworkSetupInvalidMask;
    // Three parts are refused, although the older inet_aton notation would read 192.168.62 as
    // 192.168.0.62. The gateway row below holds the same rule for gateways.
    QTest::newRow("short address") << "192.168.62"
                                   << ""
                                   << "" << kNetworkSetupInvalidAddress;
    QTest::newRow("gateway") << "192.168.77.62"
                             << "192.168.77"
                             << "" << kNetworkSetupInvalidGateway;
}

void TestNetworkManagerSetup::invalidValuesChangeNothing() {
    QFETCH(QString, address);
    QFETCH(QString, gateway);
    QFETCH(QString, mask);
    QFETCH(int, result);
    QCOMPARE(SetNetworkCardAddress(*m_backend, address, gateway, mask, m_card), result);
    // The old address must still be in the profile: the values are checked before the first write,
    // so a refused call leaves no half-made change.
    QCOMPARE(profileValue(QStringLiteral("ipv4.addresses")), m_rig->address(51) + "/24");
}

void TestNetworkManagerSetup::filterMatchingNoAdapterChangesNothing() {
    RecordingPacer pacer;
    // A filter that matches no adapter is no error: the calls succeed, ask for no pauses and leave
    // the profile alone.
    QCOMPARE(SetNetworkCardAddress(*m_backend, "DHCP", {}, {}, "Realtek", &pacer),
             kNetworkSetupSuccess);
    QCOMPARE(SetNetworkCardDns(*m_backend, "Realtek", {}, {}, &pacer), kNetworkSetupSuccess);
    QVERIFY(pacer.sleeps().isEmpty());
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("manual"));
    // The filter is a part of the description, in any letter case.
    QCOMPARE(SetNetworkCardAddress(*m_backend, "DHCP", {}, {}, "VETH ETHERNET", &pacer),
             kNetworkSetupSuccess);
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("auto"));
}

// A change rewrites the whole profile: an 802.1X password kept in it stays.
void TestNetworkManagerSetup::changeKeepsThePasswordOfTheProfile() {
    // The profile is taken down first, so the 802.1X settings are added while the card is not
    // using it and the DNS change meets a profile that is not active.
    QVERIFY(m_rig->nmcli({"connection", "down", "pc-eth"}));
    QVERIFY2(m_rig->nmcli({"connection", "modify", "pc-eth", "802-1x.eap", "md5", "802-1x.identity",
                           "office", "802-1x.password", "s3cret-word"}),
             qPrintable(m_rig->lastError()));
    QCOMPARE(SetNetworkCardDns(*m_backend, m_card, "192.168.77.53", {}), kNetworkSetupSuccess);
    QCOMPARE(profileValue(QStringLiteral("ipv4.dns")), QStringLiteral("192.168.77.53"));
    // profileValue() would not do here, because nmcli masks secrets unless told to show them; the
    // rig has its own way to read one.
    QCOMPARE(m_rig->profileSecret(QStringLiteral("pc-eth"), QStringLiteral("802-1x"),
                                  QStringLiteral("password")),
             QStringLiteral("s3cret-word"));
}

QTEST_GUILESS_MAIN(TestNetworkManagerSetup)
#include "test_networkmanagersetup.moc"
