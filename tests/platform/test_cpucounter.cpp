// The processor clock: the rate the kernel reports where no cycle counter can be read, and the
// counter that follows from it.

#include "platform/cpucounter.h"

#include <QTest>

class TestCpuCounter final : public QObject {
    Q_OBJECT

private slots:
    void clockRate_data() {
        QTest::addColumn<QString>("cpufreq");
        QTest::addColumn<QString>("cpuinfo");
        QTest::addColumn<quint64>("kHz");
        const QString x86 = QStringLiteral("processor\t: 0\nmodel name\t: Some CPU\n"
                                           "cpu MHz\t\t: 2399.998\ncache size\t: 512 KB\n");
        const QString arm = QStringLiteral("processor\t: 0\nBogoMIPS\t: 50.00\nFeatures\t: fp\n");
        QTest::newRow("cpufreq first") << QStringLiteral("1800000\n") << x86 << quint64(1800000);
        QTest::newRow("cpuinfo MHz") << QString() << x86 << quint64(2399998);
        QTest::newRow("cpufreq not a number") << QStringLiteral("n/a") << x86 << quint64(2399998);
        QTest::newRow("no rate known") << QString() << arm << quint64(0);
        QTest::newRow("nothing") << QString() << QString() << quint64(0);
    }
    void clockRate() {
        QFETCH(QString, cpufreq);
        QFETCH(QString, cpuinfo);
        QFETCH(quint64, kHz);
        QCOMPARE(ParseCpuClockKHz(cpufreq, cpuinfo), kHz);
    }

    // Half a second at 2 GHz is a thousand million cycles, also late in a long uptime.
    void cyclesFollowTheRate() {
        const quint64 late = 400000000ull * 1000000000ull; // about twelve years
        QCOMPARE(CyclesAtClock(late + 500000000u, 2000000) - CyclesAtClock(late, 2000000),
                 quint64(1000000000));
        QCOMPARE(CyclesAtClock(500000000u, 0), quint64(500000000));
    }

    // What the PC check reads: it advances between two readings.
    void counterAdvances() {
        const quint64 first = ReadCpuCounter();
        QTest::qWait(5);
        QVERIFY(ReadCpuCounter() > first);
    }
};

QTEST_GUILESS_MAIN(TestCpuCounter)
#include "test_cpucounter.moc"
