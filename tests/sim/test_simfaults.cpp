#include "sim/simthread.h"
#include "tests/sim/simclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// Each fault does what it says, set through SimThread or through the state file.
class TestSimFaults : public QObject {
    Q_OBJECT

private slots:
    void routerConditions_data();
    void routerConditions();
    void refusePassword();
    void noPasswordPrompt();
    void closeAfterLogon();
    void closeAfterCommands();
    void noPromptAfterSave();
    void nulBytes();
    void telnetNegotiation();
    void longListing();
    void lineEndings_data();
    void lineEndings();
    void slowAndSplitRepliesArriveWhole_data();
    void slowAndSplitRepliesArriveWhole();
    void silentPeer();
    void closeMidReply();
    void faultsFromStateFile();
};

namespace {

bool logOn(SimThread& sim, SimClient& client) {
    return client.connectTo(sim.port()) && client.logOn();
}

} // namespace

void TestSimFaults::routerConditions_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("marker");

    QTest::newRow("adsl down: status") << "adslDown"
                                       << "port a1 status"
                                       << "true";
    QTest::newRow("adsl down: ppp") << "adslDown"
                                    << "pppoe show transport wanlink"
                                    << "open for IP";
    QTest::newRow("ppp down") << "pppDown"
                              << "pppoe show transport wanlink"
                              << "open for IP";
    QTest::newRow("ppp down: wan") << "pppDown"
                                   << "ip show interface ipwan"
                                   << "81.130.24.17";
    QTest::newRow("ppp down: ping") << "pppDown"
                                    << "ip ping 8.8.8.8"
                                    << "Received = 1";
    QTest::newRow("pings fail") << "pingsFail"
                                << "ip ping 8.8.8.8"
                                << "Received = 1";
    QTest::newRow("pings fail: lan") << "pingsFail"
                                     << "ip ping 192.168.1.254"
                                     << "Received = 1";
    QTest::newRow("dhcp off") << "dhcpOff"
                              << "dhcpserver show"
                              << "ENABLED";
}

// Without the fault the marker is there; with it, it is gone.
void TestSimFaults::routerConditions() {
    QFETCH(QString, fault);
    QFETCH(QString, command);
    QFETCH(QString, marker);
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(logOn(sim, client));
    QVERIFY(client.command(command).join(QLatin1Char('\n')).contains(marker));
    sim.setFaults(faultsFromJson({{fault, true}}));
    const QStringList reply = client.command(command);
    QVERIFY2(!reply.join(QLatin1Char('\n')).contains(marker), qPrintable(reply.join('\n')));
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
}

void TestSimFaults::refusePassword() {
    SimConfig config;
    config.faults.refusePassword = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    QVERIFY(!client.logOn(QStringLiteral("kelpy")));
}

void TestSimFaults::noPasswordPrompt() {
    SimConfig config;
    config.faults.noPasswordPrompt = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
    QCOMPARE(client.readUntil("Password:", 300), QByteArray());
}

void TestSimFaults::closeAfterLogon() {
    SimConfig config;
    config.faults.closeAfterLogon = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(logOn(sim, client));
    QCOMPARE(client.readUntilClosed(), QByteArray());
    QVERIFY(!client.isOpen());
}

void TestSimFaults::closeAfterCommands() {
    SimConfig config;
    config.faults.closeAfterCommands = 2;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(logOn(sim, client));
    QCOMPARE(client.command(QStringLiteral("port a1 status")).last(), QStringLiteral("admin>"));
    client.sendLine(QStringLiteral("port a1 status"));
    QCOMPARE(splitLines(client.readUntilClosed()).last(), QStringLiteral("admin>"));
    QVERIFY(!client.isOpen());
}

void TestSimFaults::noPromptAfterSave() {
    SimConfig config;
    config.faults.noPromptAfterSave = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(logOn(sim, client));
    client.sendLine(QStringLiteral("system config save"));
    QCOMPARE(client.readUntil("admin>", 300),
             QByteArray("Saving configuration...\r\nConfiguration saved.\r\n"));
    QCOMPARE(client.command(QString()), QStringList{QStringLiteral("admin>")});
}

void TestSimFaults::nulBytes() {
    SimConfig config;
    config.faults.nulBytes = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
    QCOMPARE(client.readUntil(QByteArray("\0", 1)), QByteArray("Password:\r\n\0", 12));
}

void TestSimFaults::telnetNegotiation() {
    SimConfig config;
    config.faults.telnetNegotiation = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    QCOMPARE(client.readUntil("\xFF\xFD\x18"), QByteArray("\xFF\xFB\x01\xFF\xFB\x03\xFF\xFD\x18"));
    client.sendLine(QStringLiteral("admin"));
    client.sendLine(QStringLiteral("kelpy"));
    QCOMPARE(client.readUntil("admin>"), QByteArray("Password:\r\nLogin successful.\r\n\xFF\xF9"
                                                    "admin>"));
}

void TestSimFaults::longListing() {
    SimConfig config;
    config.faults.longListing = 5000;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(logOn(sim, client));
    const QStringList show = client.command(QStringLiteral("port a1 show"), 5000);
    QVERIFY(show.size() > 5121);
    QCOMPARE(show.filter(QStringLiteral("LocalSNRMargin")).size(), 1);
    QCOMPARE(show.last(), QStringLiteral("admin>"));
}

void TestSimFaults::lineEndings_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("lf") << "lf" << QByteArray("Login successful.\nadmin>\n");
    QTest::newRow("cr") << "cr" << QByteArray("Login successful.\radmin>\r");
}

void TestSimFaults::lineEndings() {
    QFETCH(QString, ending);
    QFETCH(QByteArray, bytes);
    SimConfig config;
    config.faults.lineEnding = ending;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
    QVERIFY(client.readUntil("Password:").contains("Password:"));
    client.readUntil(bytes.right(1));
    client.sendLine(QStringLiteral("kelpy"));
    QCOMPARE(client.readUntil("admin>" + bytes.right(1)), bytes);
}

void TestSimFaults::slowAndSplitRepliesArriveWhole_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("value");
    QTest::newRow("latency") << "latencyMs" << 5;
    QTest::newRow("chunks") << "chunkBytes" << 7;
    QTest::newRow("bytes") << "byteAtATime" << 1;
}

void TestSimFaults::slowAndSplitRepliesArriveWhole() {
    QFETCH(QString, fault);
    QFETCH(int, value);
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(logOn(sim, client));
    const QStringList plain = client.command(QStringLiteral("system info"));
    const QJsonValue setting =
        fault == QLatin1String("byteAtATime") ? QJsonValue(true) : QJsonValue(value);
    sim.setFaults(faultsFromJson({{fault, setting}}));
    QCOMPARE(client.command(QStringLiteral("system info"), 5000), plain);
}

void TestSimFaults::silentPeer() {
    SimConfig config;
    config.faults.silent = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
    QCOMPARE(client.readUntil("Password:", 300), QByteArray());
    QVERIFY(client.isOpen());
    QCOMPARE(sim.transcript(), QStringList{QStringLiteral("admin")});
}

void TestSimFaults::closeMidReply() {
    SimConfig config;
    config.faults.closeMidReply = true;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(logOn(sim, client));
    client.sendLine(QStringLiteral("port wireless show"));
    const QByteArray half = client.readUntilClosed();
    QVERIFY(!half.isEmpty());
    QVERIFY(!half.contains("admin>"));
    QVERIFY(!client.isOpen());
}

void TestSimFaults::faultsFromStateFile() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("router.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        QJsonDocument(
            QJsonObject{{"faults", QJsonObject{{"voipUnregistered", true}}},
                        {"voip", QJsonObject{{"endpoints", QJsonArray{QJsonObject{
                                                               {"loginName", "0299001122"},
                                                               {"registrar", "sip.example"}}}}}}})
            .toJson());
    file.close();
    SimConfig config;
    config.stateFile = file.fileName();
    SimThread sim;
    QVERIFY(sim.start(config));
    QVERIFY(sim.faults().voipUnregistered);
    SimClient client;
    QVERIFY(logOn(sim, client));
    client.command(QStringLiteral("console enable"));
    QVERIFY(client.command(QStringLiteral("im show ImVoipEndpoint item0"))
                .contains(QStringLiteral("  ImVoipEndpoint::regstatus = unregistered")));
    sim.setFaults({});
    QVERIFY(client.command(QStringLiteral("im show ImVoipEndpoint item0"))
                .contains(QStringLiteral("  ImVoipEndpoint::regstatus = registered")));
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_simfaults.moc"
