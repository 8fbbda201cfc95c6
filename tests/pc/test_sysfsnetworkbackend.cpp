/*
 * Tries a network reader on real kernel devices. initTestCase() builds a network namespace with
 * the veth pair rwa and rwb, and probe() runs a helper program inside it and turns its output into
 * a map. The tests share that one namespace, so those that change a link or an address take the
 * reading, put the state back and only then compare: a failed QCOMPARE returns at once and would
 * leave the change to the tests after it. Without root or the ip tool they are skipped.
 */
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

// The fallback backend for real: a veth pair in a network namespace of the test's own, read by
// a probe that runs inside it.
class TestSysfsNetworkBackend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void connectedAdapterReadsAddressGatewayMacAndDns();
    void cableUnpluggedReadsStatusSeven();
    void switchedOffReadsStatusZeroWithoutAddress();
    void leasedAddressReadsAsDhcp();
    void virtualDevicesAreNoWiredAdapters();

private:
    bool ip(const QStringList& args);
    QMap<QString, QString> probe(const QStringList& extra = {});

    QString m_namespace;
    QTemporaryFile m_resolv;
    bool m_ready = false;
};

// False also covers a tool that does not start or needs more than 10 seconds.
bool TestSysfsNetworkBackend::ip(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral("ip"), args);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Returns the probe's key=value lines. If the program does not run, the map is empty and value()
// gives an empty string.
QMap<QString, QString> TestSysfsNetworkBackend::probe(const QStringList& extra) {
    QProcess process;
    process.start(QStringLiteral("ip"),
                  QStringList{QStringLiteral("netns"), QStringLiteral("exec"), m_namespace,
                              QStringLiteral(NETCARDPROBE), QStringLiteral("--resolv"),
                              m_resolv.fileName()} +
                      extra);
    process.waitForFinished(10000);
    // The list, then the record of "rwa", the end the tests configure.
    QMap<QString, QString> values;
    QString card;
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        // The first equals sign splits the line, so a value may contain more of them. Lines
        // without one, or with an empty key, are dropped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0)
            continue;
        const QString key = line.left(equals);
        if (key == QLatin1String("card"))
            card = line.mid(equals + 1);
        // Lines ahead of the first card line, such as cards, are kept; after that only those of
        // rwa are. With rwb listed first, its IPAddress line is dropped, because `card` names rwb
        // until the next card line.
        if (card.isEmpty() || card == QLatin1String("Ethernet adapter (rwa)"))
            values.insert(key, line.mid(equals + 1));
    }
    return values;
}

void TestSysfsNetworkBackend::initTestCase() {
    if (geteuid() != 0)
        QSKIP("needs root to make a network namespace and a veth pair");
    if (QStandardPaths::findExecutable(QStringLiteral("ip")).isEmpty())
        QSKIP("needs the ip tool (iproute2)");
    // The process id keeps two runs at the same time from using one name.
    m_namespace = QStringLiteral("rwcards-") + QString::number(getpid());
    if (!ip({QStringLiteral("netns"), QStringLiteral("add"), m_namespace}))
        QSKIP("this system does not allow network namespaces here");
    // Set as soon as the namespace exists, so that cleanupTestCase() removes it even if a step
    // below fails.
    m_ready = true;
    const QString ns = m_namespace;
    QVERIFY(ip({"-n", ns, "link", "add", "rwa", "type", "veth", "peer", "name", "rwb"}));
    QVERIFY(ip({"-n", ns, "link", "set", "rwa", "address", "02:00:5e:10:00:01"}));
    QVERIFY(ip({"-n", ns, "addr", "add", "10.200.7.2/24", "dev", "rwa"}));
    QVERIFY(ip({"-n", ns, "link", "set", "rwa", "up"}));
    // The peer must be up too: a veth end has a carrier only while both ends are up.
    QVERIFY(ip({"-n", ns, "link", "set", "rwb", "up"}));
    QVERIFY(ip({"-n", ns, "route", "add", "default", "via", "10.200.7.1", "dev", "rwa"}));
    QVERIFY(m_resolv.open());
    // The IPv6 entry stands in the middle to show that it is passed over: the second server read
    // must be 10.200.7.53.
    m_resolv.write(
        "# test resolver\nnameserver 10.200.7.1\nnameserver ::1\nnameserver 10.200.7.53\n");
    // The probe is another process and opens the file by name, so the text has to leave the buffer
    // first.
    m_resolv.flush();
}

void TestSysfsNetworkBackend::cleanupTestCase() {
    if (m_ready)
        ip({QStringLiteral("netns"), QStringLiteral("del"), m_namespace});
}

void TestSysfsNetworkBackend::connectedAdapterReadsAddressGatewayMacAndDns() {
    // Both ends are virtual devices, which the probe lists only with this option.
    const auto card = probe({QStringLiteral("--virtual")});
    QCOMPARE(card.value("card"), QStringLiteral("Ethernet adapter (rwa)"));
    QCOMPARE(card.value("ConnectionName"), QStringLiteral("rwa"));
    QCOMPARE(card.value("ConnectionStatus"), QStringLiteral("2"));
    QCOMPARE(card.value("IPAddress"), QStringLiteral("10.200.7.2"));
    QCOMPARE(card.value("DHCPEnabled"), QStringLiteral("false"));
    QCOMPARE(card.value("DHCPServer"), QStringLiteral("N/A"));
    QCOMPARE(card.value("MACAddress"), QStringLiteral("02:00:5E:10:00:01"));
    QCOMPARE(card.value("DefaultGateway"), QStringLiteral("10.200.7.1"));
    QCOMPARE(card.value("DNSServer1"), QStringLiteral("10.200.7.1"));
    QCOMPARE(card.value("DNSServer2"), QStringLiteral("10.200.7.53"));
    QCOMPARE(card.value("ConfigurationFound"), QStringLiteral("true"));
}

void TestSysfsNetworkBackend::cableUnpluggedReadsStatusSeven() {
    // Taking the peer down removes the carrier from rwa, as pulling a cable would, while rwa keeps
    // its address.
    QVERIFY(ip({"-n", m_namespace, "link", "set", "rwb", "down"}));
    const auto card = probe({QStringLiteral("--virtual")});
    QVERIFY(ip({"-n", m_namespace, "link", "set", "rwb", "up"}));
    QCOMPARE(card.value("ConnectionStatus"), QStringLiteral("7"));
    QCOMPARE(card.value("IPAddress"), QStringLiteral("10.200.7.2"));
}

void TestSysfsNetworkBackend::switchedOffReadsStatusZeroWithoutAddress() {
    QVERIFY(ip({"-n", m_namespace, "link", "set", "rwa", "down"}));
    const auto card = probe({QStringLiteral("--virtual")});
    QVERIFY(ip({"-n", m_namespace, "link", "set", "rwa", "up"}));
    // The kernel dropped the routes of rwa when the link went down, so the default route must be
    // set again for later tests.
    QVERIFY(ip({"-n", m_namespace, "route", "replace", "default", "via", "10.200.7.1"}));
    QCOMPARE(card.value("ConnectionStatus"), QStringLiteral("0"));
    QCOMPARE(card.value("IPAddress"), QStringLiteral("0.0.0.0"));
    QCOMPARE(card.value("ConfigurationFound"), QStringLiteral("true"));
    QCOMPARE(card.value("DefaultGateway"), QString());
}

void TestSysfsNetworkBackend::leasedAddressReadsAsDhcp() {
    // What a DHCP client leaves: an address with a lease time, before the fixed one.
    QVERIFY(ip({"-n", m_namespace, "addr", "flush", "dev", "rwa"}));
    // The limited lifetime is what sets this address apart from the fixed one, which has none. The
    // preferred time may not exceed the valid one.
    QVERIFY(ip({"-n", m_namespace, "addr", "add", "10.200.8.5/24", "dev", "rwa", "valid_lft",
                "3600", "preferred_lft", "3600"}));
    const auto card = probe({QStringLiteral("--virtual")});
    QVERIFY(ip({"-n", m_namespace, "addr", "flush", "dev", "rwa"}));
    QVERIFY(ip({"-n", m_namespace, "addr", "add", "10.200.7.2/24", "dev", "rwa"}));
    // Flushing the last address also removed the routes through rwa.
    QVERIFY(ip({"-n", m_namespace, "route", "replace", "default", "via", "10.200.7.1"}));
    QCOMPARE(card.value("IPAddress"), QStringLiteral("10.200.8.5"));
    QCOMPARE(card.value("DHCPEnabled"), QStringLiteral("true"));
}

void TestSysfsNetworkBackend::virtualDevicesAreNoWiredAdapters() {
    const auto none = probe();
    // Listed in the order the kernel made them: the peer first.
    QCOMPARE(none.value("cards"), QString());
    // A new namespace has a loopback device as well; the exact comparison shows that it is not
    // listed.
    const auto both = probe({QStringLiteral("--virtual")});
    QCOMPARE(both.value("cards"),
             QStringLiteral("Ethernet adapter (rwb)|/@rwb|Ethernet adapter (rwa)|/@rwa"));
}

// Only processes are run and no widgets shown, so the test needs no display.
QTEST_GUILESS_MAIN(TestSysfsNetworkBackend)
#include "test_sysfsnetworkbackend.moc"
