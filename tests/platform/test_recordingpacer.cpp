#include "tests/support/recordingpacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

class TestRecordingPacer : public QObject {
    Q_OBJECT

private slots:
    void recordsEveryRequestedWait();
    void processesPendingEvents();
    void runsItsHookBeforeEveryPass();
};

void TestRecordingPacer::recordsEveryRequestedWait() {
    RecordingPacer pacer;
    for (int pass = 0; pass < 11; ++pass) {
        pacer.processMessages();
        pacer.sleep(1000);
    }
    pacer.sleep(16);
    QCOMPARE(pacer.processCount(), 11);
    QCOMPARE(pacer.countOf(1000), 11);
    QCOMPARE(pacer.sleeps().last(), 16);
    QCOMPARE(pacer.totalRequested(), 11016);
    pacer.clear();
    QVERIFY(pacer.sleeps().isEmpty());
}

void TestRecordingPacer::processesPendingEvents() {
    RecordingPacer pacer;
    bool fired = false;
    QTimer::singleShot(0, this, [&fired] { fired = true; });
    pacer.processMessages();
    QVERIFY(fired);
}

void TestRecordingPacer::runsItsHookBeforeEveryPass() {
    RecordingPacer pacer;
    bool fired = false;
    int runs = 0;
    pacer.setBeforeProcessing([&] {
        ++runs;
        // Before the pass: what the hook queues is handled in it.
        QTimer::singleShot(0, this, [&fired] { fired = true; });
    });
    pacer.sleep(500);
    QCOMPARE(runs, 0);
    pacer.processMessages();
    QCOMPARE(runs, 1);
    QVERIFY(fired);
    QCOMPARE(pacer.processCount(), 1);
}

QTEST_GUILESS_MAIN(TestRecordingPacer)
#include "test_recordingpacer.moc"
