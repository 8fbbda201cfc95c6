/*
 * Checks how network adapters are listed, turned into a table of records and read again one by
 * one, with a scripted backend in place of the real adapters. The list is flat: each adapter gives
 * its description, followed by "/@" and its connection name. BuildNetworkCardTable() walks that
 * list and makes the records, and ReadNetworkCardInfo() later reads one adapter by its description
 * and takes the connection name from the table. The description is thus the key that ties list,
 * table and backend together.
 */
#include "pc/networkcards.h"
#include "tests/support/scriptednetworkbackend.h"

#include <QTest>

using Adapter = ScriptedNetworkBackend::Adapter;

// Needed so that both types can be test data columns; it has to stand at global scope and before
// the first addColumn() or QFETCH that uses them.
Q_DECLARE_METATYPE(NetworkAdapterFacts)
Q_DECLARE_METATYPE(TNetworkCardInfo)

namespace {

const QString kCard = QStringLiteral("Intel Corporation 82574L Gigabit Network Connection (eth0)");

// Holds two IP addresses and two gateways on purpose, so that the expected record can show which
// of them is taken.
NetworkAdapterFacts fixedAddressFacts() {
    NetworkAdapterFacts facts;
    facts.description = kCard;
    facts.linkState = NetworkLinkState::Connected;
    facts.macAddress = QStringLiteral("52:54:00:12:34:56");
    facts.configured = true;
    facts.ipv4Addresses = {QStringLiteral("192.168.1.10"), QStringLiteral("192.168.1.11")};
    facts.dnsServers = {QStringLiteral("192.168.1.254"), QStringLiteral("9.9.9.9")};
    facts.gateways = {QStringLiteral("192.168.1.254"), QStringLiteral("192.168.1.1")};
    return facts;
}

// The record that goes with fixedAddressFacts(): the first of the two addresses and the first
// gateway are kept, both DNS servers are, and a connected link becomes 2. Without DHCP the server
// reads "N/A" instead of being empty.
TNetworkCardInfo fixedAddressCard() {
    TNetworkCardInfo card;
    card.Description = kCard;
    card.ConnectionName = QStringLiteral("Office LAN");
    card.ConnectionStatus = 2;
    card.IPAddress = QStringLiteral("192.168.1.10");
    card.DHCPServer = QStringLiteral("N/A");
    card.MACAddress = QStringLiteral("52:54:00:12:34:56");
    card.DNSServer1 = QStringLiteral("192.168.1.254");
    card.DNSServer2 = QStringLiteral("9.9.9.9");
    card.DefaultGateway = QStringLiteral("192.168.1.254");
    card.ConfigurationFound = true;
    return card;
}

} // namespace

class TestNetworkCards : public QObject {
    Q_OBJECT

private slots:
    void listLeavesOutDescriptionsOfOtherKinds_data();
    void listLeavesOutDescriptionsOfOtherKinds();
    void listGivesPairsWithTheConnectionName();
    void recordRules_data();
    void recordRules();
    void unknownAdapterKeepsOnlyTheConnectionName();
    void buildingTwiceGivesTheSameTable();
    void connectionNameComesFromTheLastRecordWithTheDescription();
};

void TestNetworkCards::listLeavesOutDescriptionsOfOtherKinds_data() {
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("listed");
    QTest::newRow("wired") << kCard << true;
    QTest::newRow("wireless") << QStringLiteral("Intel Wireless-AC 9560 (eth1)") << false;
    QTest::newRow("firewire") << QStringLiteral("IEEE 1394 Net Adapter (eth2)") << false;
    QTest::newRow("3g") << QStringLiteral("Huawei 3G Modem (eth3)") << false;
    QTest::newRow("mobile") << QStringLiteral("Mobile Broadband (wwan0)") << false;
    QTest::newRow("usb anywhere") << QStringLiteral("ASIX AX88179 USB 3.0 Ethernet (eth4)")
                                  << false;
    // Lower-case "usb" does not count as "USB", so this adapter stays in the list.
    QTest::newRow("case counts") << QStringLiteral("Realtek usb-like NIC (eth5)") << true;
}

void TestNetworkCards::listLeavesOutDescriptionsOfOtherKinds() {
    QFETCH(QString, description);
    QFETCH(bool, listed);
    ScriptedNetworkBackend backend;
    // Listing needs only the description and the connection name, so no facts are given.
    backend.addAdapter({{description, QStringLiteral("Wired")}, std::nullopt});
    // One listed adapter gives two strings, so the size is 2 and not 1.
    QCOMPARE(ListNetworkCards(backend).size(), listed ? 2 : 0);
}

void TestNetworkCards::listGivesPairsWithTheConnectionName() {
    ScriptedNetworkBackend backend;
    backend.addAdapter({{kCard, QStringLiteral("Office LAN")}, std::nullopt});
    backend.addAdapter(
        {{QStringLiteral("Intel Wireless-AC (wlan0)"), QStringLiteral("Home")}, std::nullopt});
    // An adapter without a connection name still gives a bare "/@", which keeps the list in pairs.
    // The wireless one before it must drop out with both its strings.
    backend.addAdapter({{QStringLiteral("Realtek RTL8111 (eth1)"), QString()}, std::nullopt});
    QCOMPARE(ListNetworkCards(backend),
             (QStringList{kCard, QStringLiteral("/@Office LAN"),
                          QStringLiteral("Realtek RTL8111 (eth1)"), QStringLiteral("/@")}));
}

void TestNetworkCards::recordRules_data() {
    QTest::addColumn<NetworkAdapterFacts>("facts");
    QTest::addColumn<TNetworkCardInfo>("expected");

    QTest::newRow("fixed address: no DHCP server") << fixedAddressFacts() << fixedAddressCard();

    // Each row below starts again from the matching pair of facts and record and changes only what
    // its rule is about. Both have to be reset together, or changes from the row before would
    // carry over.
    NetworkAdapterFacts facts = fixedAddressFacts();
    TNetworkCardInfo card = fixedAddressCard();
    facts.dhcp = true;
    facts.dhcpServer = QStringLiteral("192.168.1.254");
    card.DHCPEnabled = true;
    card.DHCPServer = QStringLiteral("192.168.1.254");
    QTest::newRow("DHCP") << facts << card;

    facts = fixedAddressFacts();
    card = fixedAddressCard();
    // The facts still hold two addresses, but a disabled link gives status 0 and the address
    // 0.0.0.0. DNS servers and gateway are kept.
    facts.linkState = NetworkLinkState::Disabled;
    card.ConnectionStatus = 0;
    card.IPAddress = QStringLiteral("0.0.0.0");
    QTest::newRow("switched off keeps no address") << facts << card;

    facts = fixedAddressFacts();
    card = fixedAddressCard();
    // Unlike a disabled link, a missing cable changes only the status, to 7; the address stays
    // 192.168.1.10.
    facts.linkState = NetworkLinkState::CableUnplugged;
    card.ConnectionStatus = 7;
    QTest::newRow("no cable") << facts << card;

    facts = fixedAddressFacts();
    card = fixedAddressCard();
    facts.dnsServers = {QStringLiteral("192.168.1.254")};
    // A missing second DNS server is left empty, whereas a missing hardware address in the next
    // row becomes "N/A".
    card.DNSServer2.clear();
    QTest::newRow("one DNS server") << facts << card;

    facts = fixedAddressFacts();
    card = fixedAddressCard();
    facts.macAddress.clear();
    card.MACAddress = QStringLiteral("N/A");
    QTest::newRow("no hardware address") << facts << card;

    facts = fixedAddressFacts();
    card = fixedAddressCard();
    facts.dhcp = true;
    facts.ipv4Addresses.clear();
    facts.gateways.clear();
    card.DHCPEnabled = true;
    card.IPAddress = QStringLiteral("0.0.0.0");
    card.DefaultGateway.clear();
    QTest::newRow("DHCP still asking") << facts << card;

    facts = fixedAddressFacts();
    // The addresses are still in the facts but must be ignored. Only description, connection name,
    // link status and hardware address are filled in; the other fields keep their defaults.
    facts.configured = false;
    card = TNetworkCardInfo{};
    card.Description = kCard;
    card.ConnectionName = QStringLiteral("Office LAN");
    card.ConnectionStatus = 2;
    card.MACAddress = QStringLiteral("52:54:00:12:34:56");
    QTest::newRow("no IP configuration") << facts << card;
}

void TestNetworkCards::recordRules() {
    QFETCH(NetworkAdapterFacts, facts);
    QFETCH(TNetworkCardInfo, expected);
    ScriptedNetworkBackend backend;
    backend.addAdapter({{kCard, QStringLiteral("Office LAN")}, facts});
    NetworkCardTable table;
    BuildNetworkCardTable(backend, ListNetworkCards(backend), table);
    // Checked before table[0] is read, since an index past the end is not allowed.
    QCOMPARE(table.size(), 1);
    QCOMPARE(table[0], expected);
    // Re-reading one adapter gives a copy with the connection name from the table.
    QCOMPARE(ReadNetworkCardInfo(backend, table, kCard), expected);
}

void TestNetworkCards::unknownAdapterKeepsOnlyTheConnectionName() {
    // The backend knows no adapter, so the description finds nothing there. The result does not
    // even repeat the description; only the name comes over from the table.
    ScriptedNetworkBackend backend;
    NetworkCardTable table;
    TNetworkCardInfo listed;
    listed.Description = kCard;
    listed.ConnectionName = QStringLiteral("Office LAN");
    table.append(listed);
    TNetworkCardInfo expected;
    expected.ConnectionName = QStringLiteral("Office LAN");
    QCOMPARE(ReadNetworkCardInfo(backend, table, kCard), expected);
}

void TestNetworkCards::buildingTwiceGivesTheSameTable() {
    ScriptedNetworkBackend backend;
    backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(QStringLiteral("A (eth0)"),
                                                                QStringLiteral("192.0.2.1")));
    backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(QStringLiteral("B (eth1)"),
                                                                QStringLiteral("198.51.100.1")));
    NetworkCardTable table;
    BuildNetworkCardTable(backend, ListNetworkCards(backend), table);
    const NetworkCardTable first = table;
    // The table passed in is already filled. The build has to replace its records: appending would
    // give 4 instead of 2.
    BuildNetworkCardTable(backend, ListNetworkCards(backend), table);
    QCOMPARE(table.size(), 2);
    QCOMPARE(table, first);
    // Index 1 is adapter B, so the records follow the order in which the adapters were added, each
    // with its own gateway.
    QCOMPARE(table[1].DefaultGateway, QStringLiteral("198.51.100.1"));
    QCOMPARE(table[1].ConnectionName, QStringLiteral("Wired connection"));
}

void TestNetworkCards::connectionNameComesFromTheLastRecordWithTheDescription() {
    ScriptedNetworkBackend backend;
    // The backend gives no connection name, so the name in the result can only come from the
    // table.
    backend.addAdapter({{kCard, {}}, fixedAddressFacts()});
    // Two records share one description, and the search must settle on the one at index 1,
    // "newer".
    NetworkCardTable table(2);
    table[0].Description = kCard;
    table[0].ConnectionName = QStringLiteral("older");
    table[1].Description = kCard;
    table[1].ConnectionName = QStringLiteral("newer");
    QCOMPARE(ReadNetworkCardInfo(backend, table, kCard).ConnectionName, QStringLiteral("newer"));
    // A name text before any adapter text has no record to name and is passed over.
    BuildNetworkCardTable(backend, {QStringLiteral("/@stray"), kCard, QStringLiteral("/@x/@y")},
                          table);
    // The two earlier records are gone and the stray name has made none of its own.
    QCOMPARE(table.size(), 1);
    // Only the leading "/@" is taken off, so "/@x/@y" becomes "x/@y" and a name may itself contain
    // the marker.
    QCOMPARE(table[0].ConnectionName, QStringLiteral("x/@y"));
}

QTEST_GUILESS_MAIN(TestNetworkCards)
#include "test_networkcards.moc"
