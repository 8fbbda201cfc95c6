// IPv4 addresses between dotted text and number: the forms the system's files and the network
// settings hold, and what is not one.

#include "platform/ipv4text.h"

#include <QTest>

class TestIpv4Text final : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("number");
        QTest::newRow("router") << QStringLiteral("192.168.1.254") << quint32(0xC0A801FE);
        QTest::newRow("mask") << QStringLiteral("255.255.255.0") << quint32(0xFFFFFF00);
        QTest::newRow("zero") << QStringLiteral("0.0.0.0") << quint32(0);
        QTest::newRow("all ones") << QStringLiteral("255.255.255.255") << quint32(0xFFFFFFFF);
    }
    void roundTrip() {
        QFETCH(QString, text);
        QFETCH(quint32, number);
        QCOMPARE(ipv4Number(text), std::optional<quint32>(number));
        QCOMPARE(ipv4Text(number), text);
    }

    void notAnAddress_data() {
        QTest::addColumn<QString>("text");
        for (const char* text : {"", "::1", "fe80::1", "router.home", "256.1.1.1", "1.2.3",
                                 "1.2.3.4.5", " 1.2.3.4", "1.2.3.4 ", "1.2.3.4/24"})
            QTest::newRow(text) << QString::fromLatin1(text);
    }
    void notAnAddress() {
        QFETCH(QString, text);
        QCOMPARE(ipv4Number(text), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestIpv4Text)
#include "test_ipv4text.moc"
