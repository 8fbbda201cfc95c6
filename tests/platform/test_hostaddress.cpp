// The PC's own address as the VPN-site configurator looks it up: names through the system
// resolver (only names this machine knows itself, so that nothing leaves it).

#include "platform/hostaddress.h"

#include <QTest>

class TestHostAddress final : public QObject {
    Q_OBJECT

private slots:
    void lookUp_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("the loopback name")
            << QStringLiteral("localhost") << QStringLiteral("127.0.0.1");
        QTest::newRow("a dotted address")
            << QStringLiteral("192.0.2.10") << QStringLiteral("192.0.2.10");
        QTest::newRow("an IPv6 address, no IPv4 one") << QStringLiteral("::1") << QString();
        QTest::newRow("no name") << QString() << QString();
    }
    void lookUp() {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QCOMPARE(lastIpv4AddressOf(name), address);
    }
};

QTEST_GUILESS_MAIN(TestHostAddress)
#include "test_hostaddress.moc"
