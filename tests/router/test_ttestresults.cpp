#include "router/ttestresults.h"

#include <QTest>

class TestTTestResults : public QObject {
    Q_OBJECT

private slots:
    void freshRecordIsEmpty();
};

void TestTTestResults::freshRecordIsEmpty() {
    const TTestResults record;
    const auto& [logonOk, line, ppp, routerPing, pcPing, refused, stoppedAnswering, mac, localSnr,
                 remoteSnr, localAttn, remoteAttn] = record;
    for (const bool flag : {logonOk, line, ppp, routerPing, pcPing, refused, stoppedAnswering})
        QVERIFY(!flag);
    for (const QString* text : {&mac, &localSnr, &remoteSnr, &localAttn, &remoteAttn})
        QVERIFY(text->isEmpty());
}

QTEST_GUILESS_MAIN(TestTTestResults)
#include "test_ttestresults.moc"
