/*
 * Feeds short texts to the parsers for resolv.conf, a networkd lease and dhclient's lease file,
 * and compares the servers they return. The parsers take the text itself, so the cases need no
 * files and no network.
 */
#include "platform/dhcplease.h"
#include "platform/resolverconfig.h"

#include <QTest>

// The files the fallback backend reads besides sysfs: resolv.conf and DHCP client leases.
class TestPcNetworkFiles : public QObject {
    Q_OBJECT

private slots:
    void resolverNameservers_data();
    void resolverNameservers();
    void networkdLease();
    void dhclientTakesTheLastLeaseOfTheInterface();
};

void TestPcNetworkFiles::resolverNameservers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("servers");
    QTest::newRow("two") << "nameserver 192.168.1.254\nnameserver 9.9.9.9\n"
                         << QStringList{"192.168.1.254", "9.9.9.9"};
    // One address is left of five lines. It stands between spaces and a tab, so white space around
    // the keyword and the value must not matter, while fe80::1 is dropped for being IPv6.
    QTest::newRow("comments, options and IPv6 left out")
        << "# generated\nsearch lan\nnameserver fe80::1\n  nameserver\t10.0.0.1  \noptions edns0\n"
        << QStringList{"10.0.0.1"};
    QTest::newRow("no servers") << "search lan\n" << QStringList{};
    // A host name after "nameserver" is skipped, not returned as text.
    QTest::newRow("not an address") << "nameserver router.lan\n" << QStringList{};
}

void TestPcNetworkFiles::resolverNameservers() {
    QFETCH(QString, text);
    QFETCH(QStringList, servers);
    QCOMPARE(parseResolverNameservers(text), servers);
}

void TestPcNetworkFiles::networkdLease() {
    // The comment line has to be passed over, and DNS holds several addresses parted by spaces,
    // where dhclient uses commas.
    const DhcpLease lease = parseNetworkdLease(QStringLiteral(
        "# This is private data.\nADDRESS=192.168.1.64\nNETMASK=255.255.255.0\n"
        "ROUTER=192.168.1.254\nSERVER_ADDRESS=192.168.1.254\nDNS=192.168.1.254 9.9.9.9\n"));
    QVERIFY(lease.found);
    QCOMPARE(lease.server, QStringLiteral("192.168.1.254"));
    QCOMPARE(lease.dnsServers, (QStringList{"192.168.1.254", "9.9.9.9"}));
    // An empty text gives found == false, which tells "no lease" from a lease with empty fields.
    QVERIFY(!parseNetworkdLease(QString()).found);
}

void TestPcNetworkFiles::dhclientTakesTheLastLeaseOfTheInterface() {
    // dhclient appends leases, so the newest stands last. eth0 has two blocks with a block of eth1
    // between them: the parser must neither stop at the first match nor take the other card's
    // server.
    const QString leases = QStringLiteral(
        "lease {\n  interface \"eth0\";\n  fixed-address 10.0.0.9;\n"
        "  option dhcp-server-identifier 10.0.0.1;\n}\n"
        "lease {\n  interface \"eth1\";\n  option dhcp-server-identifier 172.16.0.1;\n}\n"
        "lease {\n  interface \"eth0\";\n  fixed-address 10.0.0.12;\n"
        "  option dhcp-server-identifier 10.0.0.254;\n"
        "  option domain-name-servers 10.0.0.254, 9.9.9.9;\n}\n");
    const DhcpLease eth0 = parseDhclientLeases(leases, QStringLiteral("eth0"));
    QVERIFY(eth0.found);
    QCOMPARE(eth0.server, QStringLiteral("10.0.0.254"));
    QCOMPARE(eth0.dnsServers, (QStringList{"10.0.0.254", "9.9.9.9"}));
    // An interface that no block names gives no lease, even though the file has others.
    QVERIFY(!parseDhclientLeases(leases, QStringLiteral("eth2")).found);
}

QTEST_GUILESS_MAIN(TestPcNetworkFiles)
#include "test_pcnetworkfiles.moc"
