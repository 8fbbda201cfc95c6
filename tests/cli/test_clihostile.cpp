/*
 * Runs the real routewise-cli against routers that cut their listings short, fall silent or send
 * control characters, and against files and installs that are unfit to use. The router cases are
 * SimulatedRun members: initTestCase starts them all, and each test then waits for the ones it
 * needs and reads exit code, output and transcript. Because the runs overlap, the suite waits
 * about as long as the slowest and not for their sum. The later tests need no simulator and start
 * the program through a QProcess of their own.
 */
#include "tests/cli/simulatedrun.h"
#include "tests/support/testpaths.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The pace divisor handed to each simulated run; 1 would keep the real waits.
constexpr int kFast = 10;

// The lines that open a transcript: the logon, then the first command after it.
const QStringList kLogonLines = {"admin", "kelpy", "system info"};

// The spaces on both sides make it match "set" as a word inside a command, so "port wireless show"
// doesn't count.
bool sentAnySet(const QStringList& transcript) {
    for (const QString& line : transcript) {
        if (line.contains(QStringLiteral(" set ")))
            return true;
    }
    return false;
}

// A title change, a screen clear and a backspace in the network name.
const QString kHostileEssid = QStringLiteral("\x1b]0;owned\x07\x1b[2Jcab\bin");
// The doubled backslashes stand for real ones: the ESC byte must appear as the four characters
// \x1b, and the backspace as \x08.
const QString kShownEssid = QStringLiteral("\\x1b]0;owned\\x07\\x1b[2Jcab\\x08in");

// Runs while the test object's members are being built, before any test could report a failure,
// hence qFatal. The file is closed on return, so its content is complete before a simulator is
// started with the path. Two members write the same file with the same content, so the second
// write changes nothing.
QString stateFile(const QTemporaryDir& dir, const QByteArray& json) {
    const QString path = dir.filePath(QStringLiteral("state.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write the state file");
    file.write(json);
    return path;
}

// JSON allows no raw control characters inside a string, so each is written as an escape; the
// simulator's JSON reader turns them back into the real characters.
QByteArray hostileState() {
    return "{\"wireless\": {\"essid\": \"" +
           kHostileEssid.toUtf8()
               .replace("\x1b", "\\u001b")
               .replace("\x07", "\\u0007")
               .replace("\b", "\\b") +
           "\"}}";
}

} // namespace

// Rows carry pointers because a SimulatedRun can't be copied; the pointer type has to be known to
// the test table.
Q_DECLARE_METATYPE(SimulatedRun*)

// The real routewise-cli against a router that lists too little or says too much. All runs
// start together in initTestCase.
class TestCliHostile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void wirelessSetWithAShortListingSendsNothing_data();
    void wirelessSetWithAShortListingSendsNothing();
    void showWithoutAListingIsNotReachable_data();
    void showWithoutAListingIsNotReachable();
    void showsWithTheirListingsStillPrint();
    void routerValuesShowTheirControlCharactersEscaped();
    void routerAddressInAnErrorShowsEscaped();
    void setupIniLinkedToDevZeroIsRefused();
    void passwordFileFromDevZeroIsRefused();
    void withoutItsSocketPlugInTheRouterIsNotReachable();

private:
    // A failed check returns from this helper only. The test is marked as failed, and the caller's
    // own checks still run.
    static void finished(SimulatedRun& run);

    // "port wireless show" cut after the channel, and after WPA (WPAEnableWPA1 and key lost).
    SimulatedRun m_cutAtChannel{{"--wireless-show-lines", "4"}, kFast};
    SimulatedRun m_cutAtWpa{{"--wireless-show-lines", "6"}, kFast};
    // The router answers "system info" after the logon, then nothing.
    SimulatedRun m_mutedWireless{{"--silent-after-commands", "1"}, kFast};
    SimulatedRun m_mutedIsp{{"--silent-after-commands", "1"}, kFast};
    SimulatedRun m_mutedVoip{{"--silent-after-commands", "1"}, kFast};
    SimulatedRun m_shortWireless{{"--wireless-show-lines", "6"}, kFast};
    // Must stay above the two members that follow: members are built in order of declaration, and
    // stateFile() needs the folder. It is also removed after them, as destruction goes the other
    // way.
    QTemporaryDir m_files;
    SimulatedRun m_escapes{{"--state", stateFile(m_files, hostileState())}, kFast};
    SimulatedRun m_escapesJson{{"--state", stateFile(m_files, hostileState())}, kFast};
    // No fault options here: these two are the counterpart that shows a full listing is still
    // printed.
    SimulatedRun m_isp{{}, kFast};
    SimulatedRun m_voip{{}, kFast};
};

void TestCliHostile::finished(SimulatedRun& run) {
    QVERIFY2(run.finish(), qPrintable(run.errorString()));
}

// Only starts the runs and waits for none, so that they go on side by side.
void TestCliHostile::initTestCase() {
    const auto started = [](SimulatedRun& run, const QStringList& arguments) {
        QVERIFY2(run.start(arguments), qPrintable(run.errorString()));
    };
    started(m_cutAtChannel, {"wireless", "set", "--channel", "3"});
    started(m_cutAtWpa, {"wireless", "set", "--channel", "3"});
    started(m_mutedWireless, {"wireless", "show"});
    started(m_mutedIsp, {"isp", "show"});
    started(m_mutedVoip, {"voip", "show", "1"});
    started(m_shortWireless, {"--json", "wireless", "show"});
    started(m_escapes, {"wireless", "show"});
    started(m_escapesJson, {"--json", "wireless", "show"});
    started(m_isp, {"isp", "show"});
    started(m_voip, {"voip", "show", "2"});
}

void TestCliHostile::wirelessSetWithAShortListingSendsNothing_data() {
    QTest::addColumn<SimulatedRun*>("run");
    QTest::newRow("cut after the channel") << &m_cutAtChannel;
    QTest::newRow("cut after WPA") << &m_cutAtWpa;
}

// A change needs the current settings first. With part of them missing the run must end with code
// 4 and store nothing, rather than fill the gaps with guesses.
void TestCliHostile::wirelessSetWithAShortListingSendsNothing() {
    QFETCH(SimulatedRun*, run);
    finished(*run);
    QCOMPARE(run->exitCode(), 4);
    QCOMPARE(run->out(), QString());
    QVERIFY2(run->err().contains("nothing was stored"), qPrintable(run->err()));
    QVERIFY2(!sentAnySet(run->transcript()), qPrintable(run->transcript().join('\n')));
    // The first four lines prove that the run got as far as asking for the listing; without this,
    // a run that failed at logon would pass the check above as well.
    QCOMPARE(run->transcript().mid(0, 4), kLogonLines + QStringList{"port wireless show"});
}

// Three routers fall silent after the logon; the fourth does answer, but its listing stops after
// six lines, which must count as no listing, with --json too.
void TestCliHostile::showWithoutAListingIsNotReachable_data() {
    QTest::addColumn<SimulatedRun*>("run");
    QTest::newRow("wireless, no answer") << &m_mutedWireless;
    QTest::newRow("isp, no answer") << &m_mutedIsp;
    QTest::newRow("voip, no answer") << &m_mutedVoip;
    QTest::newRow("wireless, listing cut short") << &m_shortWireless;
}

// Defaults printed as the router's values would mislead a script.
void TestCliHostile::showWithoutAListingIsNotReachable() {
    QFETCH(SimulatedRun*, run);
    finished(*run);
    QCOMPARE(run->exitCode(), 4);
    // Standard output stays empty and the reason goes to standard error, so a script that reads
    // the output gets no half result.
    QCOMPARE(run->out(), QString());
    QVERIFY2(run->err().contains("did not answer"), qPrintable(run->err()));
}

// Guards against a check so strict that good listings are refused too.
void TestCliHostile::showsWithTheirListingsStillPrint() {
    finished(m_isp);
    QCOMPARE(m_isp.exitCode(), 0);
    QVERIFY2(m_isp.out().contains("lanAddress: 192.168.1.254\n"), qPrintable(m_isp.out()));
    finished(m_voip);
    QCOMPARE(m_voip.exitCode(), 0);
    QVERIFY2(m_voip.out().startsWith("voipNumber: "), qPrintable(m_voip.out()));
}

void TestCliHostile::routerValuesShowTheirControlCharactersEscaped() {
    finished(m_escapes);
    QCOMPARE(m_escapes.exitCode(), 0);
    QVERIFY2(m_escapes.out().contains(QStringLiteral("essid: ") + kShownEssid + u'\n'),
             qPrintable(m_escapes.out()));
    // The escaped form being present isn't enough; no raw ESC may reach the terminal anywhere in
    // the output.
    QVERIFY(!m_escapes.out().contains(QChar(0x1b)));
    // JSON carries the value itself, escaped by its own rules.
    finished(m_escapesJson);
    QCOMPARE(m_escapesJson.exitCode(), 0);
    QVERIFY2(m_escapesJson.out().contains("\\u001b]0;owned\\u0007\\u001b[2Jcab\\bin"),
             qPrintable(m_escapesJson.out()));
}

// The address comes from the command line and not from a router, but an error message that repeats
// it must escape it the same way.
void TestCliHostile::routerAddressInAnErrorShowsEscaped() {
    QProcess cli;
    cli.start(programPath("routewise-cli"),
              {"--router", QStringLiteral("\x1b[2J\x1b]0;x\x07router.invalid"), "logon"});
    QVERIFY(cli.waitForFinished(60000));
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(!err.contains(QChar(0x1b)) && !err.contains(QChar(0x07)), qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("\\x1b[2J\\x1b]0;x\\x07router.invalid")), qPrintable(err));
}

// /dev/zero never ends, so a program that read it to the end would never finish; the 20 second
// wait turns that into a failure.
void TestCliHostile::setupIniLinkedToDevZeroIsRefused() {
    QTemporaryDir kit;
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), kit.filePath(QStringLiteral("setup.ini"))));
    QProcess cli;
    cli.start(programPath("routewise-cli"), {"--kit", kit.path(), "logon"});
    QVERIFY(cli.waitForFinished(20000));
    QCOMPARE(cli.exitCode(), 1);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.contains(kit.filePath(QStringLiteral("setup.ini")) + " is not a regular file"),
             qPrintable(err));
}

void TestCliHostile::passwordFileFromDevZeroIsRefused() {
    QProcess cli;
    cli.start(programPath("routewise-cli"),
              {"--router", "127.0.0.1:1", "--password-file", "/dev/zero", "logon"});
    QVERIFY(cli.waitForFinished(20000));
    // Code 1, and not the 4 of a router that can't be reached, shows that the run ended over the
    // file.
    QCOMPARE(cli.exitCode(), 1);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.contains("cannot read the password file /dev/zero: not a regular file"),
             qPrintable(err));
}

// A broken install: the program alone, without the plug-in that brings its router socket.
void TestCliHostile::withoutItsSocketPlugInTheRouterIsNotReachable() {
    QTemporaryDir alone;
    const QString copy = alone.filePath(QStringLiteral("routewise-cli"));
    // The copy stands alone in a new folder, so no plug-in lies beside it.
    QVERIFY(QFile::copy(programPath("routewise-cli"), copy));
    QProcess cli;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_PLUGIN_PATH")); // the suite's, which holds it
    cli.setProcessEnvironment(environment);
    cli.start(copy, {"--router", "127.0.0.1:1", "--fast", "logon"});
    QVERIFY(cli.waitForFinished(20000));
    // The missing plug-in doesn't stop the program from starting: it names the plug-in, then ends
    // with the same code as for a router that doesn't answer.
    QCOMPARE(cli.exitCode(), 4);
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("Going without plug-in librw_routersocket.so")),
             qPrintable(err));
    QVERIFY2(err.contains(QStringLiteral("is not reachable")), qPrintable(err));
}

QTEST_GUILESS_MAIN(TestCliHostile)
#include "test_clihostile.moc"
