#include "tests/cli/simulatedrun.h"

#include <QTest>

namespace {

constexpr int kFast = 10;

const QStringList kLogonLines = {"admin", "kelpy", "system info"};

bool sentAnySet(const QStringList& transcript) {
    for (const QString& line : transcript) {
        if (line.contains(QStringLiteral(" set ")))
            return true;
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(SimulatedRun*)

// The real routewise-cli against a router that lists too little or says too much. All runs
// start together in initTestCase.
class TestCliHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wirelessSetWithAShortListingSendsNothing_data();
    void wirelessSetWithAShortListingSendsNothing();

private:
    static void finished(SimulatedRun& run);

    // "port wireless show" cut after the channel, and after WPA (WPAEnableWPA1 and key lost).
    SimulatedRun m_cutAtChannel{{"--wireless-show-lines", "4"}, kFast};
    SimulatedRun m_cutAtWpa{{"--wireless-show-lines", "6"}, kFast};
};

void TestCliHostile::finished(SimulatedRun& run) {
    QVERIFY2(run.finish(), qPrintable(run.errorString()));
}

void TestCliHostile::initTestCase() {
    const auto started = [](SimulatedRun& run, const QStringList& arguments) {
        QVERIFY2(run.start(arguments), qPrintable(run.errorString()));
    };
    started(m_cutAtChannel, {"wireless", "set", "--channel", "3"});
    started(m_cutAtWpa, {"wireless", "set", "--channel", "3"});
}

void TestCliHostile::wirelessSetWithAShortListingSendsNothing_data() {
    QTest::addColumn<SimulatedRun*>("run");
    QTest::newRow("cut after the channel") << &m_cutAtChannel;
    QTest::newRow("cut after WPA") << &m_cutAtWpa;
}

void TestCliHostile::wirelessSetWithAShortListingSendsNothing() {
    QFETCH(SimulatedRun*, run);
    finished(*run);
    QCOMPARE(run->exitCode(), 4);
    QCOMPARE(run->out(), QString());
    QVERIFY2(run->err().contains("nothing was stored"), qPrintable(run->err()));
    QVERIFY2(!sentAnySet(run->transcript()), qPrintable(run->transcript().join('\n')));
    QCOMPARE(run->transcript().mid(0, 4), kLogonLines + QStringList{"port wireless show"});
}

QTEST_GUILESS_MAIN(TestCliHostile)
#include "test_clihostile.moc"
