#include "app/routewise/commandline.h"
#include "tests/support/testpaths.h"

#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void modesAndKey_data();
    void modesAndKey();
    void helpAndVersion();
    void usageLine_data();
    void usageLine();
    void programPrintsUsageWithoutMode();
};

void TestCommandLine::modesAndKey_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("wizard");
    QTest::addColumn<bool>("utility");
    QTest::addColumn<bool>("autoDiagnose");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("dirFromRegistry");

    QTest::newRow("nothing") << QStringList{} << false << false << false << QString() << false;
    QTest::newRow("wizard") << QStringList{"/WIZZARD"} << true << false << false << QString()
                            << false;
    QTest::newRow("utility") << QStringList{"/UTIL"} << false << true << false << QString()
                             << false;
    QTest::newRow("utility with diagnosis")
        << QStringList{"/UTILD"} << false << true << true << QString() << false;
    QTest::newRow("lower case selects nothing")
        << QStringList{"/utild"} << false << false << false << QString() << false;
    QTest::newRow("wizard second selects nothing")
        << QStringList{"/KEY:Routewise", "/WIZZARD"} << false << false << false
        << QStringLiteral("Routewise") << false;
    QTest::newRow("switch must be exact")
        << QStringList{"/UTIL2"} << false << false << false << QString() << false;
    QTest::newRow("later key wins") << QStringList{"/UTIL", "/KEY:First", "/KEY:Second"} << false
                                    << true << false << QStringLiteral("Second") << false;
    QTest::newRow("key anywhere in an argument")
        << QStringList{"/UTIL", "x/KEY:Inner Name"} << false << true << false
        << QStringLiteral("Inner Name") << false;
    QTest::newRow("key switch is case-sensitive")
        << QStringList{"/UTIL", "/key:Lower"} << false << true << false << QString() << false;
    QTest::newRow("dir with a path") << QStringList{"/UTIL", "/DIR:/opt/elsewhere"} << false << true
                                     << false << QString() << true;
    QTest::newRow("key as the first argument leaves no mode")
        << QStringList{"/KEY:K", "/UTIL"} << false << false << false << QStringLiteral("K")
        << false;
}

void TestCommandLine::modesAndKey() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, wizard);
    QFETCH(bool, utility);
    QFETCH(bool, autoDiagnose);
    QFETCH(QString, key);
    QFETCH(bool, dirFromRegistry);
    const RoutewiseCommandLine line = ParseRoutewiseCommandLine(arguments);
    QCOMPARE(line.WizardMode, wizard);
    QCOMPARE(line.UtilityMode, utility);
    QCOMPARE(line.AutoDiagnoseMode, autoDiagnose);
    QCOMPARE(line.RegKeyName, key);
    QCOMPARE(line.installDirFromRegistry, dirFromRegistry);
    QCOMPARE(line.hasArguments, !arguments.isEmpty());
}

void TestCommandLine::helpAndVersion() {
    QVERIFY(commandLineInfoText({"--help"}).contains(QLatin1String("/UTILD")));
    QVERIFY(commandLineInfoText({"/UTIL", "--version"}).startsWith(QLatin1String("routewise ")));
    QVERIFY(commandLineInfoText({"/UTIL", "-h", "/help"}).isEmpty());
}

void TestCommandLine::usageLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("start"); // of the line; empty: no line
    const QString usage = QStringLiteral("Usage: routewise /WIZZARD | /UTIL | /UTILD");
    QTest::newRow("nothing") << QStringList{} << usage;
    QTest::newRow("wizard") << QStringList{"/WIZZARD"} << QString();
    QTest::newRow("utility, key and dir")
        << QStringList{"/UTILD", "/KEY:Quokka", "/DIR:/opt/kit"} << QString();
    QTest::newRow("lower case is no mode")
        << QStringList{"/utild"} << QStringLiteral("routewise: unknown option \"/utild\"");
    QTest::newRow("mode second") << QStringList{"/KEY:K", "/UTIL"} << usage;
    QTest::newRow("unknown after a mode")
        << QStringList{"/UTIL", "--verbose"}
        << QStringLiteral("routewise: unknown option \"--verbose\". Usage: routewise");
}

void TestCommandLine::usageLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, start);
    const QString line = commandLineUsageLine(arguments);
    QVERIFY2(start.isEmpty() ? line.isEmpty() : line.startsWith(start), qPrintable(line));
    QVERIFY(!line.contains(QLatin1Char('\n')));
}

// The installed program typed in a terminal without a mode: one line on standard error, no
// window, and the exit status of a run that ends at once.
void TestCommandLine::programPrintsUsageWithoutMode() {
    QProcess routewise;
    routewise.start(programPath(QStringLiteral("routewise")), {});
    QVERIFY(routewise.waitForFinished(30000));
    QCOMPARE(routewise.exitStatus(), QProcess::NormalExit);
    QCOMPARE(routewise.exitCode(), 0);
    const QByteArray err = routewise.readAllStandardError();
    QVERIFY2(err.startsWith("Usage: routewise ") && err.count('\n') == 1, err.constData());
    QVERIFY(routewise.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_commandline.moc"
