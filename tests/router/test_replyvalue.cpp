#include "router/replyvalue.h"

#include <QTest>

class TestReplyValue : public QObject {
    Q_OBJECT

private slots:
    void blankTrimming_data();
    void blankTrimming();
};

void TestReplyValue::blankTrimming_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("passes");
    QTest::addColumn<QString>("value");

    const QChar colon(u':');
    const QChar equals(u'=');
    QTest::newRow("one blank") << "MAC address: 00:0A:1B:2C:3D:4E" << colon << 1
                               << "00:0A:1B:2C:3D:4E";
    QTest::newRow("two blanks keep one")
        << "MAC address:  00:0A:1B:2C:3D:4E" << colon << 1 << " 00:0A:1B:2C:3D:4E";
    QTest::newRow("two blanks, two passes") << "MAC address:  00:0A" << colon << 2 << "00:0A";
    QTest::newRow("no blank unchanged") << "ssid=HomeNet" << equals << 1 << "HomeNet";
    QTest::newRow("inner blank cuts away text") << "ssid=Home Net" << equals << 1 << "Home";
    QTest::newRow("inner blank after leading blank kept")
        << "Dialout username: john smith" << colon << 1 << "john smith";
    QTest::newRow("second pass cuts at inner blank")
        << "Dialout username: john smith" << colon << 2 << "johnh";
    QTest::newRow("first separator only") << "time: 12:30" << colon << 1 << "12:30";
    QTest::newRow("empty value") << "wpa_psk=" << equals << 1 << "";
    QTest::newRow("blank only") << "wpa_psk= " << equals << 1 << "";
    QTest::newRow("no separator gives nothing") << "admin>" << colon << 1 << "";
    QTest::newRow("tab is no blank") << "key:\tvalue" << colon << 1 << "\tvalue";
}

void TestReplyValue::blankTrimming() {
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    QFETCH(int, passes);
    QFETCH(QString, value);
    QCOMPARE(ReplyValue(line, separator, passes), value);
}

QTEST_GUILESS_MAIN(TestReplyValue)
#include "test_replyvalue.moc"
