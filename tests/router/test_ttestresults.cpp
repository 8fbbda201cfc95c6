#include "router/ttestresults.h"

#include <type_traits>

#include <QTest>

class TestTTestResults : public QObject {
    Q_OBJECT

private slots:
    void freshRecordIsEmpty();
    void fieldsInOrder();
    void copyTakesEveryField();
};

void TestTTestResults::freshRecordIsEmpty() {
    const TTestResults record;
    const auto& [logonOk, line, ppp, routerPing, pcPing, refused, mac, localSnr, remoteSnr,
                 localAttn, remoteAttn] = record;
    for (const bool flag : {logonOk, line, ppp, routerPing, pcPing, refused})
        QVERIFY(!flag);
    for (const QString* text : {&mac, &localSnr, &remoteSnr, &localAttn, &remoteAttn})
        QVERIFY(text->isEmpty());
}

// The record's layout is its contract: six one-byte flags, then the five texts, in this order.
void TestTTestResults::fieldsInOrder() {
    TTestResults record;
    auto& [logonOk, line, ppp, routerPing, pcPing, refused, mac, localSnr, remoteSnr, localAttn,
           remoteAttn] = record;
    static_assert(std::is_same_v<decltype(logonOk), bool> && sizeof(bool) == 1);
    static_assert(std::is_same_v<decltype(refused), bool>);
    static_assert(std::is_same_v<decltype(mac), QString>);
    QCOMPARE(&logonOk, &record.logonOk);
    QCOMPARE(&line, &record.lineSynchronised);
    QCOMPARE(&ppp, &record.pppOpen);
    QCOMPARE(&routerPing, &record.routerPingOk);
    QCOMPARE(&pcPing, &record.pcPingOk);
    QCOMPARE(&refused, &record.logonRefused);
    QCOMPARE(&mac, &record.macAddress);
    QCOMPARE(&localSnr, &record.localSnrMargin);
    QCOMPARE(&remoteSnr, &record.remoteSnrMargin);
    QCOMPARE(&localAttn, &record.localLineAttenuation);
    QCOMPARE(&remoteAttn, &record.remoteLineAttenuation);
}

void TestTTestResults::copyTakesEveryField() {
    TTestResults record;
    record.pppOpen = true;
    record.logonRefused = true;
    record.macAddress = QStringLiteral("00:0A:1B:2C:3D:4E");
    record.remoteLineAttenuation = QStringLiteral("31.5 dB");
    const TTestResults copy = record;
    QVERIFY(copy.pppOpen && copy.logonRefused);
    QVERIFY(!copy.logonOk && !copy.lineSynchronised);
    QCOMPARE(copy.macAddress, record.macAddress);
    QCOMPARE(copy.remoteLineAttenuation, record.remoteLineAttenuation);
}

QTEST_GUILESS_MAIN(TestTTestResults)
#include "test_ttestresults.moc"
