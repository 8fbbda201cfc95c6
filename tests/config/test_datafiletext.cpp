#include "config/datafiletext.h"

#include <QTest>

class TestDataFileText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
};

void TestDataFileText::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << QByteArray("RouterName=RV") << QStringLiteral("RouterName=RV");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
    QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("x");
    QTest::newRow("windows-1252 e acute") << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9");
    QTest::newRow("windows-1252 euro and quotes")
        << QByteArray("\x80 \x93hi\x94") << QStringLiteral("\u20AC \u201Chi\u201D");
}

void TestDataFileText::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeDataFileText(bytes), expected);
}

QTEST_GUILESS_MAIN(TestDataFileText)
#include "test_datafiletext.moc"
