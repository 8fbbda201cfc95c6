/*
 * Runs the command line program against a simulated router and judges it by its exit status, its
 * two output streams and the transcript of lines the router received. Each SimulatedRun member
 * belongs to one test: initTestCase starts it, and the test calls finished before it reads any
 * result. A session that logs on leaves a transcript that begins with kLogonLines and ends with a
 * logout. The statuses expected here are 0 for success, 1 for unusable arguments, 3 for a refused
 * password, 4 for no answer, 5 for an unconfirmed save and 10+N for a failed diagnosis. Help and
 * version need no router and use a plain QProcess.
 */
#include "tests/cli/simulatedrun.h"
#include "tests/support/testpaths.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

// Most runs divide the waits by ten; the logon refusal keeps the real ones, so that one run in the
// suite goes at the router's own pace end to end.
constexpr int kFast = 10;

// The user name, the password and the first command of a session that was let in. A refused logon
// stops after the first two, so its test spells out its own list.
const QStringList kLogonLines = {"admin", "kelpy", "system info"};

QStringList repeated(const QString& line, int times) {
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines << line;
    return lines;
}

} // namespace

// The real routewise-cli against the real simulator, every run in a process pair of its own.
// All runs start together in initTestCase, so the file lasts as long as its longest run.
class TestCliRouter : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this slot before the others, so every run is under way when the first test
    // waits for one.
    void initTestCase();
    void refusedLogon();
    void logonPrintsTheMacAddress();
    void ispStoreSendsTheAccountAndConfirmsIt();
    void wirelessShowMasksTheKey();
    void wirelessSetKeepsWhatItWasNotAskedToChange();
    void diagnoseWithThePppLinkDown();
    void valueWithALineBreakSendsNothing();
    void silentRouterIsNotReachable();
    void unconfirmedSave();
    void helpAndVersion();

private:
    // Waits for a run that initTestCase started. The output, exit status and transcript are read
    // only after it.
    static void finished(SimulatedRun& run);

    // The first argument holds the simulator's options, the second the divisor for the waits.
    // Without a divisor the run keeps its real waits.
    SimulatedRun m_refused{{"--refuse-password"}};
    SimulatedRun m_logon{{}, kFast};
    // The latency is scaled with the waits, so the listing still comes in the same pass.
    SimulatedRun m_ispStore{{"--latency", "3"}, kFast};
    SimulatedRun m_wireless{{}, kFast};
    SimulatedRun m_wirelessSet{{}, kFast};
    SimulatedRun m_diagnose{{"--ppp-down"}, kFast};
    // Needs no options, because its value is refused before a line is sent.
    SimulatedRun m_lineBreak;
    SimulatedRun m_silent{{"--silent"}, kFast};
    SimulatedRun m_save{{"--no-prompt-after-save"}, kFast};
};

// QVERIFY2 leaves only the function it stands in, so a failure here marks the test as failed and
// control goes back to the calling slot.
void TestCliRouter::finished(SimulatedRun& run) {
    QVERIFY2(run.finish(), qPrintable(run.errorString()));
}

// Nothing here waits for a run to end, and as no run depends on another the order of the starts is
// free.
void TestCliRouter::initTestCase() {
    const auto started = [](SimulatedRun& run, const QStringList& arguments,
                            const QByteArray& input = {}) {
        QVERIFY2(run.start(arguments, input), qPrintable(run.errorString()));
    };
    started(m_refused, {"logon"});
    started(m_logon, {"--json", "logon"});
    // Written before the start, because its path is one of the arguments. In this run the
    // administrator password comes from a file and the account password from standard input.
    const QString passwordFile = m_ispStore.writeFile("admin-password", "kelpy\n");
    started(m_ispStore, {"--password-file", passwordFile, "isp", "set", "someone@quokka.net"},
            "s3cret-pw\n");
    started(m_wireless, {"wireless", "show"});
    started(m_wirelessSet, {"wireless", "set", "--essid", "cabin", "--channel", "3"});
    started(m_diagnose, {"--kit", sourcePath("kit/demo"), "diagnose"});
    // The line feed sits inside a single argument. The password on standard input is a good one,
    // so the account name alone can cause the refusal.
    started(m_lineBreak, {"isp", "set", "someone\nsystem restart"}, "s3cret-pw\n");
    started(m_silent, {"logon"});
    started(m_save, {"save"});
}

void TestCliRouter::refusedLogon() {
    finished(m_refused);
    QCOMPARE(m_refused.exitCode(), 3);
    // A failed run leaves standard output empty; its message goes to standard error.
    QCOMPARE(m_refused.out(), QString());
    QVERIFY2(m_refused.err().contains("refused the administrator password"),
             qPrintable(m_refused.err()));
    // One password, and no logout on a session that never logged on.
    QCOMPARE(m_refused.transcript(), QStringList({"admin", "kelpy"}));
}

void TestCliRouter::logonPrintsTheMacAddress() {
    finished(m_logon);
    QCOMPARE(m_logon.exitCode(), 0);
    const QJsonObject object = QJsonDocument::fromJson(m_logon.out().toUtf8()).object();
    // Comparing the whole object also rules out extra fields.
    QCOMPARE(object, QJsonObject({{"logon", "ok"}, {"mac", "00:1A:2B:3C:4D:5E"}}));
    const QStringList expected = kLogonLines + QStringList{"user logout"};
    QCOMPARE(m_logon.transcript(), expected);
}

void TestCliRouter::ispStoreSendsTheAccountAndConfirmsIt() {
    finished(m_ispStore);
    QCOMPARE(m_ispStore.exitCode(), 0);
    QCOMPARE(m_ispStore.out(), QStringLiteral("isp: stored\n"));
    // The router gets the account password, as the transcript below shows, but it must not turn up
    // in a message. Standard output is compared in full above.
    QVERIFY(!m_ispStore.err().contains("s3cret-pw"));
    // The first listing is read in the second pass, after the buffer was cleared for it.
    const QStringList expected =
        kLogonLines + QStringList{"pppoe set transport wanlink username someone@quokka.net",
                                  "pppoe set transport wanlink password s3cret-pw",
                                  "pppoe show transport wanlink", "pppoe show transport wanlink",
                                  "user logout"};
    QCOMPARE(m_ispStore.transcript(), expected);
}

// The values are the simulator's own. The network name ends in the last six hex digits of the MAC
// address that the logon test expects.
void TestCliRouter::wirelessShowMasksTheKey() {
    finished(m_wireless);
    QCOMPARE(m_wireless.exitCode(), 0);
    QCOMPARE(m_wireless.out(), QStringLiteral("wirelessEnabled: true\n"
                                              "essid: RV650-3C4D5E\n"
                                              "wpaEnabled: true\n"
                                              "wpa1Enabled: true\n"
                                              "preSharedKey: ********\n"
                                              "defaultChannel: 6\n"));
    const QStringList expected = kLogonLines + QStringList{"port wireless show", "user logout"};
    QCOMPARE(m_wireless.transcript(), expected);
}

// Setting is a read followed by a full write: the program lists the current values, replaces the
// name and the channel (6 becomes 3) and sends every field back. Enabled wireless is written as
// "Disable false", and the key goes out in two commands.
void TestCliRouter::wirelessSetKeepsWhatItWasNotAskedToChange() {
    finished(m_wirelessSet);
    QCOMPARE(m_wirelessSet.exitCode(), 0);
    QCOMPARE(m_wirelessSet.out(), QStringLiteral("wireless: stored\n"));
    // The router's own key goes back as it was read.
    const QStringList expected =
        kLogonLines + QStringList{"port wireless show",
                                  "port wireless set Disable false",
                                  "port wireless set ESSID cabin",
                                  "port wireless set WPA true",
                                  "port wireless set WPAEnableWPA1 true",
                                  "port wireless set WPAPSK-Key kelpforest42",
                                  "wpa set shared passphrase kelpforest42",
                                  "port wireless set DefaultChannel 3",
                                  "user logout"};
    QCOMPARE(m_wirelessSet.transcript(), expected);
}

void TestCliRouter::diagnoseWithThePppLinkDown() {
    finished(m_diagnose);
    // The status is 10 plus the number of the failed check, here 10 + 4. The checks after it are
    // listed as not tested.
    QCOMPARE(m_diagnose.exitCode(), 14);
    // Compared character for character, so spelling, tabs and spacing all count.
    QCOMPARE(m_diagnose.out(),
             QStringLiteral("1\tpassed\tPassed Test\n"
                            "2\tpassed\tWireless Status : Enabled   ESSID : RV650-3C4D5E\n"
                            "3\tpassed\tSNR Margin Up : 12.5 dB SNR Margin Down : 9.5 dB | "
                            "Line Attenuation Up : 31.5 dBLine Attenuation Down : 19.0 dB\n"
                            "4\tfailed\tFaild Test\n"
                            "5\tnot tested\tnot tested\n"
                            "6\tnot tested\tnot tested\n"
                            "7\tnot tested\tnot tested\n"));
    // The PPP check asks once, then in each of its 11 cycles.
    const QStringList expected =
        kLogonLines + QStringList{"port wireless show", "port a1 status", "port a1 show"} +
        repeated("pppoe show transport wanlink", 12) + QStringList{"user logout"};
    QCOMPARE(m_diagnose.transcript(), expected);
}

// The value is checked before the session starts, so the status is 1 and the transcript stays
// empty.
void TestCliRouter::valueWithALineBreakSendsNothing() {
    finished(m_lineBreak);
    QCOMPARE(m_lineBreak.exitCode(), 1);
    QCOMPARE(m_lineBreak.out(), QString());
    QVERIFY2(m_lineBreak.err().contains("line break"), qPrintable(m_lineBreak.err()));
    // Not even the logon.
    QCOMPARE(m_lineBreak.transcript(), QStringList());
}

// No answer gives status 4, unlike the 3 of a router that answers and refuses.
void TestCliRouter::silentRouterIsNotReachable() {
    finished(m_silent);
    QCOMPARE(m_silent.exitCode(), 4);
    QCOMPARE(m_silent.out(), QString());
    QVERIFY2(m_silent.err().contains("not reachable or did not answer"),
             qPrintable(m_silent.err()));
}

// The save is sent once and not repeated. The program still logs out before it reports status 5.
void TestCliRouter::unconfirmedSave() {
    finished(m_save);
    QCOMPARE(m_save.exitCode(), 5);
    QCOMPARE(m_save.out(), QString());
    QVERIFY2(m_save.err().contains("did not confirm"), qPrintable(m_save.err()));
    const QStringList expected = kLogonLines + QStringList{"system config save", "user logout"};
    QCOMPARE(m_save.transcript(), expected);
}

// One QProcess serves three runs in turn. Each must have finished before the next start, since a
// running QProcess cannot be started again.
void TestCliRouter::helpAndVersion() {
    QProcess cli;
    cli.start(programPath("routewise-cli"), {"--version"});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    // ROUTEWISE_VERSION has to be a string literal, because it is joined with its neighbours at
    // compile time.
    QCOMPARE(QString::fromUtf8(cli.readAllStandardOutput()),
             QStringLiteral("routewise-cli " ROUTEWISE_VERSION "\n"));

    cli.start(programPath("routewise-cli"), {"--help"});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 0);
    const QString help = QString::fromUtf8(cli.readAllStandardOutput());
    // Samples of the help text; a fragment that is missing becomes the failure message.
    for (const char* part : {"--password-file FILE", "wireless set [--enable|--disable]",
                             "admin-password set", "10+N", "ROUTEWISE_PACE_DIVISOR"})
        QVERIFY2(help.contains(QLatin1String(part)), part);

    // Without a command the program fails with the status for bad arguments and explains itself on
    // standard error.
    cli.start(programPath("routewise-cli"), {});
    QVERIFY(cli.waitForFinished());
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY(QString::fromUtf8(cli.readAllStandardError()).contains("no command given"));
}

QTEST_GUILESS_MAIN(TestCliRouter)
#include "test_clirouter.moc"
