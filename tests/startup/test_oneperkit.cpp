#include "messages/bringforward.h"
#include "platform/singlerun.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// A program started while the same one runs (routewise on the same kit in any mode, linkwell)
// brings the first one's window forward and ends before it opens a session of its own.
class TestOnePerKit final : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartEndsAtOnce_data();
    void aSecondStartEndsAtOnce();
    void anotherKitRunsBesideIt();
    void aKnockBringsTheWindowForward();
};

namespace {

// The runs of one user meet in the user's runtime folder.
QDir runtimeFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
}

bool runIsUp() {
    return !runtimeFolder()
                .entryList({QStringLiteral("routewise-run-*.sock")}, QDir::System)
                .isEmpty();
}

// A killed run leaves its socket file, which would tell of a run not yet up.
void forgetKilledRuns() {
    QDir folder = runtimeFolder();
    for (const QString& name : folder.entryList({QStringLiteral("routewise-run-*")}, QDir::System))
        folder.remove(name);
}

void startIn(QProcess& process, const QString& folder, const QString& program,
             const QStringList& arguments) {
    process.setWorkingDirectory(folder);
    process.start(programPath(program), arguments);
}

} // namespace

void TestOnePerKit::aSecondStartEndsAtOnce_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::newRow("utility, then the wizard")
        << "routewise" << QStringList{"/UTIL"} << QStringList{"/WIZZARD"};
    QTest::newRow("wizard, then the utility")
        << "routewise" << QStringList{"/WIZZARD"} << QStringList{"/UTIL"};
    QTest::newRow("linkwell twice") << "linkwell" << QStringList{} << QStringList{};
}

void TestOnePerKit::aSecondStartEndsAtOnce() {
    QFETCH(QString, program);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    forgetKilledRuns();
    KitFixture kit;
    // Each stops at a window that waits for the user: the logon dialog, the PC report.
    QProcess running;
    startIn(running, kit.kitPath(), program, first);
    QVERIFY(running.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(runIsUp(), 15000);
    QProcess again;
    startIn(again, kit.kitPath(), program, second);
    QVERIFY(again.waitForFinished(15000));
    QCOMPARE(again.exitStatus(), QProcess::NormalExit);
    QCOMPARE(again.exitCode(), 0);
    const QByteArray said = again.readAllStandardError();
    QVERIFY2(said.contains("already running"), said.constData());
    QCOMPARE(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished();
}

void TestOnePerKit::anotherKitRunsBesideIt() {
    forgetKilledRuns();
    KitFixture kit;
    KitFixture other;
    QFile regKey(other.path(QStringLiteral("reg.key")));
    QVERIFY(regKey.open(QIODevice::WriteOnly | QIODevice::Truncate));
    regKey.write("OtherOperator\n");
    regKey.close();
    QProcess running;
    startIn(running, kit.kitPath(), QStringLiteral("routewise"), {QStringLiteral("/UTIL")});
    QTRY_VERIFY_WITH_TIMEOUT(runIsUp(), 15000);
    QProcess beside;
    startIn(beside, other.kitPath(), QStringLiteral("routewise"), {QStringLiteral("/UTIL")});
    QVERIFY(!beside.waitForFinished(1500));
    QCOMPARE(beside.state(), QProcess::Running);
    beside.kill();
    running.kill();
    beside.waitForFinished();
    running.waitForFinished();
}

// What the first run does with the knock: its window comes out of a minimize, on top, active.
void TestOnePerKit::aKnockBringsTheWindowForward() {
    QTemporaryDir folder;
    QWidget window;
    QWidget other;
    window.show();
    other.show();
    QApplication::setActiveWindow(&other);
    window.showMinimized();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    SingleRun first(QStringLiteral("routewise/Routewise"), folder.path());
    connect(&first, &SingleRun::comeForwardAsked, &window, [&window] { BringForward(&window); });
    SingleRun second(QStringLiteral("routewise/Routewise"), folder.path());
    QCOMPARE(second.outcome(), SingleRun::Outcome::Handed);
    QTRY_VERIFY(window.isActiveWindow());
    QVERIFY(!window.isMinimized());
}

QTEST_MAIN(TestOnePerKit)
#include "test_oneperkit.moc"
