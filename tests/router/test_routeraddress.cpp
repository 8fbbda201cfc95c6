#include "router/routeraddress.h"

#include <QTest>

class TestRouterAddress : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestRouterAddress::parse_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");

    QTest::newRow("factory address") << "192.168.1.254" << true << "192.168.1.254" << 23;
    QTest::newRow("with port") << "127.0.0.1:2323" << true << "127.0.0.1" << 2323;
    QTest::newRow("blanks around") << " 10.0.0.2 " << true << "10.0.0.2" << 23;
    QTest::newRow("host name") << "router.lan:24" << true << "router.lan" << 24;
    QTest::newRow("bare IPv6") << "fe80::1" << true << "fe80::1" << 23;
    QTest::newRow("bracketed IPv6") << "[::1]:2323" << true << "::1" << 2323;
    QTest::newRow("bracketed IPv6 without port") << "[::1]" << true << "::1" << 23;
    QTest::newRow("port zero") << "10.0.0.2:0" << false << "10.0.0.2" << 23;
    QTest::newRow("port too big") << "10.0.0.2:65536" << false << "10.0.0.2" << 23;
    QTest::newRow("port in words") << "10.0.0.2:telnet" << false << "10.0.0.2" << 23;
    QTest::newRow("empty port") << "10.0.0.2:" << false << "10.0.0.2" << 23;
    QTest::newRow("no host") << ":23" << false << "" << 23;
    QTest::newRow("empty") << "" << false << "" << 23;
}

void TestRouterAddress::parse() {
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QFETCH(QString, host);
    QFETCH(int, port);
    const RouterAddress parsed = parseRouterAddress(address);
    QCOMPARE(parsed.valid, valid);
    QCOMPARE(parsed.text, address);
    QCOMPARE(parsed.hostOrText(), valid ? host : address);
    if (!valid)
        return;
    QCOMPARE(parsed.host, host);
    QCOMPARE(int(parsed.port), port);
}

QTEST_GUILESS_MAIN(TestRouterAddress)
#include "test_routeraddress.moc"
