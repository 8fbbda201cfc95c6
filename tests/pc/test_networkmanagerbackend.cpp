/*
 * Reads wired adapters from a mocked NetworkManager and compares the card list and table with
 * fixed values. The start-up brings up a private bus, then the mock on it, then runs a script that
 * prepares the scene, and only then reads everything once through the backend. The test functions
 * merely look at that stored result, so they don't depend on one another but all depend on the
 * start-up having finished.
 */
#include "pc/networkcards.h"
#include "platform/networkmanagerbackend.h"
#include "tests/support/privatebus.h"
#include "tests/support/testpaths.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QThread>

// The NetworkManager form against python3-dbusmock's NetworkManager template, on a private bus.
class TestNetworkManagerBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void listsWiredAdaptersWithTheirConnections();
    void readsTheActiveConfiguration();
    void readsTheProfileOfAnAdapterWithoutCable();

private:
    // The bus must outlive the mock that is connected to it, so they are started in this order and
    // stopped in the reverse one.
    QProcess m_bus;
    QProcess m_mock;
    QString m_address;
    // Filled once at start-up and only read afterwards; they stay usable after the backend and its
    // connection are gone.
    NetworkCardTable m_table;
    QStringList m_cards;
};

void TestNetworkManagerBackend::initTestCase() {
    const QString python = QStringLiteral("/usr/bin/python3");
    // execute() gives a negative value when Python itself cannot be started, so a missing
    // interpreter skips the test just as a missing module does.
    if (QProcess::execute(python, {QStringLiteral("-c"), QStringLiteral("import dbusmock")}) != 0)
        QSKIP("needs python3-dbusmock");
    m_address = startPrivateBus(m_bus);
    if (m_bus.state() != QProcess::Running)
        QSKIP("needs dbus-daemon");
    // A bus that runs but gives no address is a failure and not a reason to skip.
    QVERIFY(!m_address.isEmpty());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both addresses lead to the private bus, so the mock cannot end up on the machine's own
    // system or session bus.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_address);
    m_mock.setProcessEnvironment(environment);
    m_mock.start(python, {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                          QStringLiteral("--template"), QStringLiteral("networkmanager")});
    QVERIFY(m_mock.waitForStarted(5000));
    QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("nm-mock"));
    QVERIFY(bus.isConnected());
    // A started process has not yet claimed its name on the bus, so the service is polled for up
    // to 15 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(NetworkManagerBackend::isRunning(bus), 15000);
    // Must end before the first read, because the list and the table are not read again later.
    QCOMPARE(QProcess::execute(python,
                               {sourcePath(QStringLiteral("tests/pc/nmmock_scene.py")), m_address}),
             0);

    NetworkManagerBackend backend(bus);
    m_cards = ListNetworkCards(backend);
    BuildNetworkCardTable(backend, m_cards, m_table);
}

void TestNetworkManagerBackend::cleanupTestCase() {
    QDBusConnection::disconnectFromBus(QStringLiteral("nm-mock"));
    // The mock goes first, while its bus is still there. Each process gets five seconds to end by
    // itself before it is killed.
    for (QProcess* process : {&m_mock, &m_bus}) {
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
}

void TestNetworkManagerBackend::listsWiredAdaptersWithTheirConnections() {
    // The list is flat: each card is followed by its connection, marked with /@. These four
    // entries become the two rows of the table.
    QCOMPARE(m_cards, (QStringList{QStringLiteral("82574L Gigabit Network Connection (eth0)"),
                                   QStringLiteral("/@Office LAN"),
                                   QStringLiteral("dbusmock Ethernet adapter (eth2)"),
                                   QStringLiteral("/@Fixed")}));
}

void TestNetworkManagerBackend::readsTheActiveConfiguration() {
    // QCOMPARE leaves the function when it fails, so a table that is too short is never indexed
    // below.
    QCOMPARE(m_table.size(), 2);
    const TNetworkCardInfo& card = m_table[0];
    QCOMPARE(card.Description, QStringLiteral("82574L Gigabit Network Connection (eth0)"));
    QCOMPARE(card.ConnectionName, QStringLiteral("Office LAN"));
    QCOMPARE(card.ConnectionStatus, 2);
    QCOMPARE(card.IPAddress, QStringLiteral("192.168.1.10"));
    QVERIFY(card.DHCPEnabled);
    QCOMPARE(card.DHCPServer, QStringLiteral("192.168.1.254"));
    QCOMPARE(card.MACAddress, QStringLiteral("78:DD:08:D2:3D:43"));
    QCOMPARE(card.DNSServer1, QStringLiteral("192.168.1.254"));
    QCOMPARE(card.DNSServer2, QStringLiteral("9.9.9.9"));
    QCOMPARE(card.DefaultGateway, QStringLiteral("192.168.1.254"));
    QVERIFY(card.ConfigurationFound);
}

void TestNetworkManagerBackend::readsTheProfileOfAnAdapterWithoutCable() {
    QCOMPARE(m_table.size(), 2);
    const TNetworkCardInfo& card = m_table[1];
    QCOMPARE(card.ConnectionName, QStringLiteral("Fixed"));
    QCOMPARE(card.ConnectionStatus, 7);
    QCOMPARE(card.IPAddress, QStringLiteral("10.0.0.5"));
    QVERIFY(!card.DHCPEnabled);
    // With a fixed address there is no server to name, and the row holds N/A. A missing second DNS
    // server stays an empty string instead.
    QCOMPARE(card.DHCPServer, QStringLiteral("N/A"));
    QCOMPARE(card.DNSServer1, QStringLiteral("10.0.0.1"));
    QCOMPARE(card.DNSServer2, QString());
    QCOMPARE(card.DefaultGateway, QStringLiteral("10.0.0.1"));
    QVERIFY(card.ConfigurationFound);
}

QTEST_GUILESS_MAIN(TestNetworkManagerBackend)
#include "test_networkmanagerbackend.moc"
