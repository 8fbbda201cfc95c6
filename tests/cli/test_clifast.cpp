#include "tests/cli/simulatedrun.h"
#include "tests/support/testpaths.h"

#include <QTest>

// routewise-cli with its router waits ended at the router's answers: the real waits as bounds,
// and what the run prints and sends is what the default mode's would be.
class TestCliFast : public QObject {
    Q_OBJECT

private slots:
    void fastRun_data();
    void fastRun();
};

void TestCliFast::fastRun_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("simOptions");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QStringList>("sent");

    const QStringList logon{"admin", "kelpy", "system info"};
    QTest::newRow("logon") << QStringList{"--fast", "logon"} << QStringList()
                           << "logon: ok\nmac: 00:1A:2B:3C:4D:5E\n"
                           << logon + QStringList{"user logout"};
    QTest::newRow("slow router") << QStringList{"--fast", "wireless", "show"}
                                 << QStringList{"--latency", "20"} << "essid: "
                                 << logon + QStringList{"port wireless show", "user logout"};
}

void TestCliFast::fastRun() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, simOptions);
    QFETCH(QString, printed);
    QFETCH(QStringList, sent);
    SimulatedRun run(simOptions);
    QVERIFY2(run.start(arguments), qPrintable(run.errorString()));
    // The default mode's logon alone takes some 13 seconds; the bound is the harness's own.
    QVERIFY2(run.finish(), qPrintable(run.errorString()));
    QCOMPARE(run.exitCode(), 0);
    QVERIFY2(run.out().contains(printed), qPrintable(run.out()));
    QCOMPARE(run.transcript(), sent);
}

QTEST_GUILESS_MAIN(TestCliFast)
#include "test_clifast.moc"
