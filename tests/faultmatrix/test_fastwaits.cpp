#include "router/commands/diagnostictests.h"
#include "tests/faultmatrix/matrixoperations.h"
#include "tests/faultmatrix/matrixrig.h"

#include <QJsonObject>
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
    void failedChecksWaitInFull_data();
    void failedChecksWaitInFull();
};

namespace {

struct Run {
    Reading reading;
    QStringList transcript;
    QList<int> sleeps;
    QList<int> earlyEnds;
};

// `spendRepeats`: see RecordingPacer::spendRepeatsUpTo.
Run runOperation(MatrixRig::Pacing pacing, const Operation& operation, const SimFaults& faults,
                 int spendRepeats = 0) {
    MatrixRig rig(pacing);
    Run run;
    if (!rig.start(faults))
        return run;
    if (operation.logsOnFirst)
        rig.logOn();
    rig.pacer.clear();
    rig.pacer.spendRepeatsUpTo(spendRepeats);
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
    // The line check's thousands of polling steps need not all be spent to be counted.
    const int spendRepeats = 100;
    const Run normal = runOperation(MatrixRig::Pacing::CaughtUp, op, faults, spendRepeats);
    const Run fast = runOperation(MatrixRig::Pacing::FastScaled, op, faults, spendRepeats);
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

void TestFastWaits::failedChecksWaitInFull_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("fault");
    // The sleep of the check's passes, and how many sleeps of that length other waits give (-1:
    // the condition holds, every pass ends early).
    QTest::addColumn<int>("passMs");
    QTest::addColumn<int>("othersOfThatLength");
    QTest::newRow("ppp link down") << "ppp link"
                                   << "pppDown" << 1000 << 0;
    QTest::newRow("pings fail") << "router ping"
                                << "pingsFail" << 300 << 0;
    QTest::newRow("line down") << "adsl line"
                               << "adslDown" << 500 << 1;
    QTest::newRow("ppp link up") << "ppp link"
                                 << "" << 1000 << -1;
    QTest::newRow("line up") << "adsl line"
                             << "" << 500 << -1;
}

// A check that asks again and again waits each pass in full until its condition holds, so a
// link that comes up during it still passes; once it holds, the passes end at the answers.
void TestFastWaits::failedChecksWaitInFull() {
    QFETCH(QString, operation);
    QFETCH(QString, fault);
    QFETCH(int, passMs);
    QFETCH(int, othersOfThatLength);
    const Operation* op = nullptr;
    for (const Operation& each : matrixOperations())
        op = each.name == operation ? &each : op;
    QVERIFY(op != nullptr);
    const SimFaults faults = faultsFromJson(QJsonObject{{fault, true}});
    const Run normal = runOperation(MatrixRig::Pacing::CaughtUp, *op, faults);
    // A condition that never holds is spent in full, scaled down; one that holds, in real time.
    const bool holds = othersOfThatLength < 0;
    const Run fast =
        runOperation(holds ? MatrixRig::Pacing::Fast : MatrixRig::Pacing::FastScaled, *op, faults);
    compareReadings(fast.reading, normal.reading);
    QCOMPARE(fast.transcript, normal.transcript);
    // The line check's polling steps for its lines depend on how soon they come.
    const auto asked = [](QList<int> sleeps) {
        sleeps.removeAll(kAdslLineWaitStepMs);
        return sleeps;
    };
    const int earlyPasses = static_cast<int>(fast.earlyEnds.count(passMs));
    if (holds) {
        QVERIFY(earlyPasses > 0);
        QCOMPARE(earlyPasses, static_cast<int>(fast.sleeps.count(passMs)));
        return;
    }
    QCOMPARE(asked(fast.sleeps), asked(normal.sleeps));
    QVERIFY2(earlyPasses <= othersOfThatLength, qPrintable(QString::number(earlyPasses)));
}

QTEST_GUILESS_MAIN(TestFastWaits)
#include "test_fastwaits.moc"
