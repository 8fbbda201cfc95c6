#include "tests/faultmatrix/matrixoperations.h"
#include "tests/faultmatrix/matrixrig.h"

#include <QTest>

// The fast waits against the default ones: the same outcome and the same lines sent, however
// slowly the router answers; and against a router that never answers, the same waits, each
// spent in full.
class TestFastWaits : public QObject {
    Q_OBJECT

private slots:
    void sameOutcomeAndTranscript_data();
    void sameOutcomeAndTranscript();
    void silentRouterWaitsInFull_data();
    void silentRouterWaitsInFull();
};

namespace {

struct Run {
    Reading reading;
    QStringList transcript;
    QList<int> sleeps;
    QList<int> earlyEnds;
};

Run runOperation(MatrixRig::Pacing pacing, const Operation& operation, const SimFaults& faults) {
    MatrixRig rig(pacing);
    Run run;
    if (!rig.start(faults))
        return run;
    if (operation.logsOnFirst)
        rig.logOn();
    rig.pacer.clear();
    run.reading = operation.run(rig, faults);
    // The last lines may still be on their way.
    rig.sim.waitUntilCaughtUp(10000);
    rig.session.close();
    run.transcript = rig.sim.transcript();
    run.sleeps = rig.pacer.sleeps();
    run.earlyEnds = rig.pacer.earlyEnds();
    rig.sim.stop();
    return run;
}

void compareReadings(const Reading& fast, const Reading& normal) {
    QCOMPARE(fast.claimed, normal.claimed);
    QCOMPARE(fast.confirmed, normal.confirmed);
    QCOMPARE(fast.fields, normal.fields);
}

void addOperationRows(const char* suffix, int latencyMs) {
    const QList<Operation>& operations = matrixOperations();
    for (qsizetype i = 0; i < operations.size(); ++i) {
        const QString name = operations.at(i).name + QLatin1String(suffix);
        QTest::newRow(qPrintable(name)) << i << latencyMs;
    }
}

} // namespace

void TestFastWaits::sameOutcomeAndTranscript_data() {
    QTest::addColumn<qsizetype>("operation");
    QTest::addColumn<int>("latencyMs");
    addOperationRows("", 0);
    addOperationRows(" slow", 5);
}

void TestFastWaits::sameOutcomeAndTranscript() {
    QFETCH(qsizetype, operation);
    QFETCH(int, latencyMs);
    const Operation& op = matrixOperations().at(operation);
    SimFaults faults;
    faults.latencyMs = latencyMs;
    const Run normal = runOperation(MatrixRig::Pacing::CaughtUp, op, faults);
    const Run fast = runOperation(MatrixRig::Pacing::Fast, op, faults);
    QVERIFY(!normal.transcript.isEmpty());
    compareReadings(fast.reading, normal.reading);
    QCOMPARE(fast.transcript, normal.transcript);
    // Each wait that ended early did so because the router had answered.
    QVERIFY(!fast.earlyEnds.isEmpty());
}

void TestFastWaits::silentRouterWaitsInFull_data() {
    QTest::addColumn<qsizetype>("operation");
    QTest::addColumn<int>("latencyMs");
    addOperationRows("", 0);
}

void TestFastWaits::silentRouterWaitsInFull() {
    QFETCH(qsizetype, operation);
    const Operation& op = matrixOperations().at(operation);
    SimFaults faults;
    faults.silent = true;
    const Run normal = runOperation(MatrixRig::Pacing::CaughtUp, op, faults);
    const Run fast = runOperation(MatrixRig::Pacing::FastScaled, op, faults);
    compareReadings(fast.reading, normal.reading);
    QCOMPARE(fast.transcript, normal.transcript);
    QCOMPARE(fast.sleeps, normal.sleeps);
    // Only the waits of a connect end early: a silent router still accepts, and is owed
    // nothing before the first line.
    for (const int ms : fast.earlyEnds)
        QVERIFY2(ms == 10 || ms == 500, qPrintable(QString::number(ms)));
    if (op.logsOnFirst)
        QCOMPARE(fast.earlyEnds, QList<int>());
}

QTEST_GUILESS_MAIN(TestFastWaits)
#include "test_fastwaits.moc"
