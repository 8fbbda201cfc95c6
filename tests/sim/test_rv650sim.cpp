#include "tests/sim/simclient.h"
#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

// The program as scripts and other tests start it.
class TestRv650sim : public QObject {
    Q_OBJECT

private slots:
    void firstLineNamesAddressAndPort();
    void helpListsEverySwitch();
    void badCommandLine_data();
    void badCommandLine();
    void settingsSurviveSaveAndRestart();
    void transcriptFile();
    void endsWithStandardInputAfterTheLastLine();
    void faultSwitches_data();
    void faultSwitches();

private:
    // Starts the program; returns the port of its first line, 0 on failure.
    quint16 start(QProcess& process, const QStringList& arguments);
};

quint16 TestRv650sim::start(QProcess& process, const QStringList& arguments) {
    process.start(programPath(QStringLiteral("rv650sim")),
                  QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")} +
                      arguments);
    if (!process.waitForStarted() || !process.waitForReadyRead(5000))
        return 0;
    const QString line = QString::fromUtf8(process.readLine());
    static const QRegularExpression form(
        QStringLiteral("^rv650sim listening on 127\\.0\\.0\\.1:(\\d+)\\n$"));
    const QRegularExpressionMatch match = form.match(line);
    return match.hasMatch() ? static_cast<quint16>(match.captured(1).toUInt()) : 0;
}

namespace {

bool connectWithin(SimClient& client, quint16 port, int ms) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (client.connectTo(port, 200))
            return true;
        client.socket().abort();
        QThread::msleep(20);
    }
    return false;
}

void stop(QProcess& process) {
    process.terminate();
    process.waitForFinished(3000);
}

} // namespace

void TestRv650sim::firstLineNamesAddressAndPort() {
    QProcess process;
    const quint16 port = start(process, {});
    QVERIFY(port != 0);
    SimClient client;
    QVERIFY(client.logOnTo(port));
    stop(process);
}

void TestRv650sim::helpListsEverySwitch() {
    QProcess process;
    process.start(programPath(QStringLiteral("rv650sim")), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(5000));
    const QString help = QString::fromUtf8(process.readAllStandardOutput());
    const QStringList switches = {"listen",
                                  "state",
                                  "transcript",
                                  "restart-seconds",
                                  "until-stdin-closes",
                                  "latency",
                                  "chunk-bytes",
                                  "byte-at-a-time",
                                  "refuse-password",
                                  "no-password-prompt",
                                  "close-after-logon",
                                  "close-after-commands",
                                  "no-prompt-after-save",
                                  "adsl-down",
                                  "ppp-down",
                                  "pings-fail",
                                  "voip-unregistered",
                                  "dhcp-off",
                                  "nul-bytes",
                                  "telnet-negotiation",
                                  "long-listing",
                                  "line-ending",
                                  "silent",
                                  "close-mid-reply",
                                  "close-on-connect",
                                  "reprompt-password",
                                  "adsl-show-lines",
                                  "ping-count",
                                  "silent-after-commands",
                                  "wireless-show-lines"};
    for (const QString& name : switches)
        QVERIFY2(help.contains(QStringLiteral("--") + name), qPrintable(name));
    // Each value is named as its help text names it.
    const QRegularExpression option(QStringLiteral("--[a-z-]+ <([a-z:|]+)>[^\n]*"));
    for (auto match = option.globalMatch(help); match.hasNext();) {
        const QRegularExpressionMatch line = match.next();
        const QString value = line.captured(1);
        const QString text = line.captured(0).section(u'>', 1);
        QVERIFY2(!text.contains(u'<') || text.contains(u'<' + value + u'>'),
                 qPrintable(line.captured(0)));
    }
}

void TestRv650sim::badCommandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("listen without port") << QStringList{"--listen", "127.0.0.1"} << "--listen";
    QTest::newRow("listen on a name")
        << QStringList{"--listen", "router.example:23"} << "not an IP address";
    QTest::newRow("negative latency") << QStringList{"--latency", "-5"} << "--latency";
    QTest::newRow("line ending") << QStringList{"--line-ending", "crcr"} << "--line-ending";
    QTest::newRow("restart seconds")
        << QStringList{"--restart-seconds", "soon"} << "--restart-seconds";
    // A reply of two thousand million lines would abort the simulator.
    QTest::newRow("ping count beyond its cap")
        << QStringList{"--ping-count", "2147483647"}
        << "--ping-count wants a whole number from 0 to 10000";
    QTest::newRow("long listing beyond its cap")
        << QStringList{"--long-listing", "1000001"} << "from 0 to 1000000";
}

void TestRv650sim::badCommandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QProcess process;
    process.start(programPath(QStringLiteral("rv650sim")), arguments);
    QVERIFY(process.waitForFinished(5000));
    QVERIFY(process.exitCode() != 0);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    const QString error = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(error.contains(message), qPrintable(error));
}

// Port 0, no state file: log on with the factory password, set and read back an account,
// a wireless name and a VoIP number, save, restart and find them again.
void TestRv650sim::settingsSurviveSaveAndRestart() {
    QProcess process;
    const quint16 port =
        start(process, {QStringLiteral("--restart-seconds"), QStringLiteral("0.2")});
    QVERIFY(port != 0);
    const QStringList sets = {"pppoe set transport wanlink username jo@quokka.example",
                              "pppoe set transport wanlink password tidepool",
                              "port wireless set ESSID Quokka Home",
                              "voip set endpoint 1 loginName 0299001122"};
    const QStringList shows = {"pppoe show transport wanlink", "port wireless show",
                               "console enable", "im show ImVoipEndpoint item0", "exit"};
    const QStringList expected = {"  Dialout username: jo@quokka.example",
                                  "  Dialout password: tidepool", "ESSID = Quokka Home",
                                  "  ImVoipEndpoint::loginName = 0299001122"};
    auto readBack = [&](SimClient& client) {
        QStringList lines;
        for (const QString& show : shows) {
            const QStringList reply = client.command(show);
            if (reply.value(reply.size() - 1) != QLatin1String("admin>"))
                return QStringList{QStringLiteral("no prompt after ") + show};
            lines += reply;
        }
        QStringList found;
        for (const QString& line : expected)
            if (lines.contains(line))
                found.append(line);
        return found;
    };
    SimClient client;
    QVERIFY(client.connectTo(port));
    QVERIFY(client.logOn(QStringLiteral("kelpy")));
    for (const QString& set : sets)
        QCOMPARE(client.command(set), QStringList{QStringLiteral("admin>")});
    QCOMPARE(readBack(client), expected);
    QCOMPARE(client.command(QStringLiteral("system config save")).last(), QStringLiteral("admin>"));
    client.sendLine(QStringLiteral("system restart"));
    QCOMPARE(client.readUntilClosed(), QByteArray("Restarting the router...\r\n"));

    SimClient again;
    QVERIFY(connectWithin(again, port, 5000));
    QVERIFY(again.logOn(QStringLiteral("kelpy")));
    QCOMPARE(readBack(again), expected);
    stop(process);
}

void TestRv650sim::transcriptFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transcript.txt"));
    QProcess process;
    const quint16 port = start(process, {QStringLiteral("--transcript"), path});
    QVERIFY(port != 0);
    SimClient client;
    QVERIFY(client.logOnTo(port));
    client.command(QStringLiteral("port a1 status"));
    stop(process);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    static const QRegularExpression form(
        QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT[\\d:.]+ 1\\t(.*)$"));
    QStringList received;
    for (const QString& line : lines)
        received.append(form.match(line).captured(1));
    QCOMPARE(received, QStringList({"admin", "kelpy", "port a1 status"}));
}

// A client that sends its last line and goes away still has it in the transcript when the
// router ends at the close of its standard input, however late the router reads.
void TestRv650sim::endsWithStandardInputAfterTheLastLine() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("transcript.txt"));
    QProcess process;
    const quint16 port = start(
        process, {QStringLiteral("--transcript"), path, QStringLiteral("--until-stdin-closes")});
    QVERIFY(port != 0);
    SimClient client;
    QVERIFY(client.logOnTo(port));
    client.sendLine(QStringLiteral("user logout"));
    client.socket().abort();
    process.closeWriteChannel();
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.last().endsWith(QStringLiteral("\tuser logout")));
}

void TestRv650sim::faultSwitches_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("absent");
    QTest::newRow("adsl down") << QStringList{"--adsl-down"} << "port a1 status"
                               << "true";
    QTest::newRow("ppp down") << QStringList{"--ppp-down"} << "pppoe show transport wanlink"
                              << "open for IP";
    QTest::newRow("pings fail") << QStringList{"--pings-fail"} << "ip ping 8.8.8.8"
                                << "Received = 1";
    QTest::newRow("dhcp off") << QStringList{"--dhcp-off"} << "dhcpserver show"
                              << "ENABLED";
    QTest::newRow("chunks") << QStringList{"--chunk-bytes", "3", "--latency", "1"} << "system info"
                            << "Error";
    QTest::newRow("ping count") << QStringList{"--ping-count", "12"} << "ip ping 8.8.8.8"
                                << "Received = 1,";
    QTest::newRow("adsl show lines") << QStringList{"--adsl-show-lines", "20"} << "port a1 show"
                                     << "Tone";
}

void TestRv650sim::faultSwitches() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QFETCH(QString, absent);
    QProcess process;
    const quint16 port = start(process, arguments);
    QVERIFY(port != 0);
    SimClient client;
    QVERIFY(client.logOnTo(port));
    const QStringList reply = client.command(command);
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
    QVERIFY2(!reply.join(QLatin1Char('\n')).contains(absent), qPrintable(reply.join('\n')));
    stop(process);
}

QTEST_GUILESS_MAIN(TestRv650sim)
#include "test_rv650sim.moc"
