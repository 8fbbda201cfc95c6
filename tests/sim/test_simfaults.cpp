/*
 * Switches on the router's faults and checks what a client then sees on the wire, and where it
 * matters what the router has read, kept or saved. Most tests start m_sim with faults given as
 * JSON and talk through m_client; others change the faults in mid-session or build a SimConfig
 * themselves. cleanup() runs after each test function and each data row, drops the client and
 * stops the router, so the shared members start afresh every time. Where a reply must be missing,
 * a read with a short timeout has to come back empty, which costs that timeout in a passing run.
 */
#include "sim/simthread.h"
#include "tests/sim/simclient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTcpSocket>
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
    void refuseSave();
    void factoryAfterRestart_data();
    void factoryAfterRestart();
    void nulBytes();
    void telnetNegotiation();
    void longListing();
    void lineEndings_data();
    void lineEndings();
    void slowAndSplitRepliesArriveWhole_data();
    void slowAndSplitRepliesArriveWhole();
    void caughtUpRouterHasSentItsWholeReply_data();
    void caughtUpRouterHasSentItsWholeReply();
    void silentPeer();
    void closeMidReply();
    void closeOnConnect();
    void repromptPassword();
    void adslShowLines_data();
    void adslShowLines();
    void pingCount_data();
    void pingCount();
    void faultsFromStateFile();
    void clientThatNeverReadsIsDropped();
    void lanMoveAndTheOldSessions_data();
    void lanMoveAndTheOldSessions();
    void aRouterHoldsItsFreePortAtEveryAddress_data();
    void aRouterHoldsItsFreePortAtEveryAddress();
    void hangAtCommand();
    void closeAtCommand();
    void cleanup();

private:
    // A fault that changes only how replies travel (latency, chunks, single bytes).
    void applyReplyShapeFault(const QString& fault, int value);
    // Starts the router with `faults` and connects the client to it.
    bool connectWith(const QJsonObject& faults);
    // The faults are already in force during the logon, so a fault that spoils the logon itself
    // needs connectWith() instead.
    bool logOnWith(const QJsonObject& faults);

    // Shared by all tests of the class; each one starts it with its own configuration and
    // cleanup() stops it.
    SimThread m_sim;
    // Owned here: a test creates it and cleanup() deletes it. It is null between tests and in a
    // test that uses clients of its own.
    SimClient* m_client = nullptr;
};

// Call it once in a test: it overwrites m_client without deleting an earlier one. The router is
// started first, because its port is known only then.
bool TestSimFaults::connectWith(const QJsonObject& faults) {
    SimConfig config;
    config.faults = faultsFromJson(faults);
    m_client = new SimClient;
    return m_sim.start(config) && m_client->connectTo(m_sim.port());
}

bool TestSimFaults::logOnWith(const QJsonObject& faults) {
    return connectWith(faults) && m_client->logOn();
}

// Qt Test calls this after a failed test too, so a check that returns early leaves nothing
// running. m_client may be null here, and a test may have stopped the router already, so stop()
// has to bear a second call.
void TestSimFaults::cleanup() {
    delete m_client;
    m_client = nullptr;
    m_sim.stop();
}

// The marker is a piece of the healthy reply that the fault must remove, such as "Received = 1" in
// a ping summary.
void TestSimFaults::routerConditions_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("marker");

    QTest::newRow("adsl down: status") << "adslDown"
                                       << "port a1 status"
                                       << "true";
    // Losing the line takes the PPP link down with it, though pppDown is not set.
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
    // The fault covers the LAN address too, not just hosts beyond the router.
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
    QVERIFY(logOnWith({}));
    // Guards the check after the fault: a mistyped marker would be missing there as well and prove
    // nothing.
    QVERIFY(m_client->command(command).join(QLatin1Char('\n')).contains(marker));
    // The row's fault name becomes the JSON key. The session stays logged on, so the new faults
    // have to reach a session that is already open.
    m_sim.setFaults(faultsFromJson({{fault, true}}));
    const QStringList reply = m_client->command(command);
    QVERIFY2(!reply.join(QLatin1Char('\n')).contains(marker), qPrintable(reply.join('\n')));
    // The fault changes the content of the reply; the dialogue still ends in the prompt.
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
}

void TestSimFaults::refusePassword() {
    QVERIFY(connectWith({{"refusePassword", true}}));
    // The right password, so the refusal can come only from the fault.
    QVERIFY(!m_client->logOn(QStringLiteral("kelpy")));
}

void TestSimFaults::noPasswordPrompt() {
    QVERIFY(connectWith({{"noPasswordPrompt", true}}));
    m_client->sendLine(QStringLiteral("admin"));
    // Nothing at all may come, not merely no prompt: other bytes would end up in the result and
    // fail the compare.
    QCOMPARE(m_client->readUntil("Password:", 300), QByteArray());
}

// Slow replies pile up for a client that sends and never reads: past a bound the router hangs up
// instead of growing without end.
void TestSimFaults::clientThatNeverReadsIsDropped() {
    QVERIFY(logOnWith({{"latencyMs", 1000}}));
    QByteArray commands;
    // 14 bytes a command make about 140 kB to send, but each asks for a whole listing, so the
    // replies outgrow the requests by far.
    for (int n = 0; n < 10000; ++n)
        commands += "port a1 show\r\n";
    m_client->sendRaw(commands);
    // The router's own count is watched, since this client does not read and so has no reply to go
    // by.
    QTRY_COMPARE_WITH_TIMEOUT(m_sim.sessionCount(), 0, 20000);
}

void TestSimFaults::closeAfterLogon() {
    QVERIFY(logOnWith({{"closeAfterLogon", true}}));
    // The logon has already read the prompt, so the empty result means that the router closes
    // right after it.
    QCOMPARE(m_client->readUntilClosed(), QByteArray());
    QVERIFY(!m_client->isOpen());
}

void TestSimFaults::closeAfterCommands() {
    // The user name and the password do not count towards the two.
    QVERIFY(logOnWith({{"closeAfterCommands", 2}}));
    QCOMPARE(m_client->command(QStringLiteral("port a1 status")).last(), QStringLiteral("admin>"));
    m_client->sendLine(QStringLiteral("port a1 status"));
    // The second command is still answered in full: the prompt comes last, and then the connection
    // closes.
    QCOMPARE(splitLines(m_client->readUntilClosed()).last(), QStringLiteral("admin>"));
    QVERIFY(!m_client->isOpen());
}

void TestSimFaults::noPromptAfterSave() {
    QVERIFY(logOnWith({{"noPromptAfterSave", true}}));
    m_client->sendLine(QStringLiteral("system config save"));
    QCOMPARE(m_client->readUntil("admin>", 300),
             QByteArray("Saving configuration...\r\nConfiguration saved.\r\n"));
    // The session is still alive: an empty line fetches the prompt that the save left out.
    QCOMPARE(m_client->command(QString()), QStringList{QStringLiteral("admin>")});
}

// An error line of the router's own wording, the prompt, and nothing saved: a restart brings
// back what was there before.
void TestSimFaults::refuseSave() {
    QVERIFY(logOnWith({{"refuseSave", true}}));
    // Changes the running state but not the saved one, which gives the refused save something to
    // lose.
    m_client->command(QStringLiteral("pppoe set transport wanlink username lost@quokka.example"));
    const QStringList reply = m_client->command(QStringLiteral("system config save"));
    // The opening line, the error and the prompt. The wording of the error is left open, except
    // that it must not say "saved".
    QCOMPARE(reply.size(), 3);
    QCOMPARE(reply.first(), QStringLiteral("Saving configuration..."));
    QVERIFY(!reply.at(1).contains(QLatin1String("saved")));
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
    // A missing key on the way yields an undefined value, whose string is empty, so the check
    // below also holds when nothing has been saved under that name.
    const QJsonValue saved = m_sim.savedState().value(
        QStringLiteral("pppoe"))[QStringLiteral("wanlink")][QStringLiteral("username")];
    QVERIFY(saved.toString() != QStringLiteral("lost@quokka.example"));
    m_client->sendLine(QStringLiteral("system restart"));
    // Waits for the old session to end before asking whether the router listens again.
    m_client->readUntilClosed();
    QVERIFY(m_sim.waitForListening(5000));
    // After the restart the running state has been read back from what was saved, so the lost name
    // must be gone here too.
    QVERIFY(m_sim.stateValue(QStringLiteral("pppoe/wanlink/username")).toString() !=
            QStringLiteral("lost@quokka.example"));
}

void TestSimFaults::factoryAfterRestart_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved first") << true;
    QTest::newRow("not saved") << false;
}

// Whatever was saved, the router comes back as it left the factory: the old password logs on.
void TestSimFaults::factoryAfterRestart() {
    QFETCH(bool, save);
    SimConfig config;
    config.restartSeconds = 0;
    config.faults.factoryAfterRestart = true;
    // Neither the factory's name nor the one set later. A router that went back to its starting
    // state would show "Before", one that kept the save "After", and both differ from the factory.
    config.initialState = QJsonObject{{"wireless", QJsonObject{{"essid", "Before"}}}};
    m_client = new SimClient;
    QVERIFY(m_sim.start(config));
    QVERIFY(m_client->logOnTo(m_sim.port()));
    m_client->command(QStringLiteral("system set user admin password n3w"));
    m_client->command(QStringLiteral("port wireless set ESSID After"));
    if (save)
        m_client->command(QStringLiteral("system config save"));
    m_client->sendLine(QStringLiteral("system restart"));
    m_client->readUntilClosed();
    QVERIFY(m_sim.waitForListening(5000));
    SimClient again;
    QVERIFY(again.connectTo(m_sim.port()));
    // The new password has to fail even in the row that saved it.
    QVERIFY(!again.logOn(QStringLiteral("n3w")));
    SimClient third;
    QVERIFY(third.logOnTo(m_sim.port()));
    // A router with the default configuration is the yardstick: the whole state is compared, so
    // any setting left over would show, not just the two changed above.
    SimThread factory;
    QVERIFY(factory.start());
    QCOMPARE(m_sim.state(), factory.state());
}

void TestSimFaults::nulBytes() {
    QVERIFY(connectWith({{"nulBytes", true}}));
    m_client->sendLine(QStringLiteral("admin"));
    // The lengths are given because a plain C string would end at the NUL: 9 characters of
    // "Password:", CR LF and the NUL make 12.
    QCOMPARE(m_client->readUntil(QByteArray("\0", 1)), QByteArray("Password:\r\n\0", 12));
}

void TestSimFaults::telnetNegotiation() {
    QVERIFY(connectWith({{"telnetNegotiation", true}}));
    // The nine bytes come on connecting, before the client has sent anything.
    QCOMPARE(m_client->readUntil("\xFF\xFD\x18"),
             QByteArray("\xFF\xFB\x01\xFF\xFB\x03\xFF\xFD\x18"));
    // The client logs on without answering the negotiation, and the router must not wait for an
    // answer.
    m_client->sendLine(QStringLiteral("admin"));
    m_client->sendLine(QStringLiteral("kelpy"));
    // The literal is split after \xF9 because a hex escape takes in every hex digit that follows,
    // and the "a" and "d" of "admin>" are hex digits.
    QCOMPARE(m_client->readUntil("admin>"), QByteArray("Password:\r\nLogin successful.\r\n\xFF\xF9"
                                                       "admin>"));
}

void TestSimFaults::longListing() {
    QVERIFY(logOnWith({{"longListing", 5000}}));
    const QStringList show = m_client->command(QStringLiteral("port a1 show"), 5000);
    // The filler comes on top of the listing's own lines: 5000 lines alone would not pass this
    // bound.
    QVERIFY(show.size() > 5121);
    // The filler must not repeat a line value, or a client could not tell which one counts.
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
    QVERIFY(connectWith({{"lineEnding", ending}}));
    m_client->sendLine(QStringLiteral("admin"));
    QVERIFY(m_client->readUntil("Password:").contains("Password:"));
    // The read above stopped at the colon. This takes the line ending behind it, the last byte of
    // the row's expected bytes, so that the compare below starts at "Login".
    m_client->readUntil(bytes.right(1));
    m_client->sendLine(QStringLiteral("kelpy"));
    QCOMPARE(m_client->readUntil("admin>" + bytes.right(1)), bytes);
}

void TestSimFaults::applyReplyShapeFault(const QString& fault, int value) {
    // byteAtATime is a switch, so the row's number is not used for it; the other two faults take
    // the number as it is.
    const QJsonValue setting =
        fault == QLatin1String("byteAtATime") ? QJsonValue(true) : QJsonValue(value);
    m_sim.setFaults(faultsFromJson({{fault, setting}}));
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
    QVERIFY(logOnWith({}));
    // Taken while no fault is set, as the yardstick: afterwards the same command must give the
    // same lines, however they are cut up or delayed.
    const QStringList plain = m_client->command(QStringLiteral("system info"));
    applyReplyShapeFault(fault, value);
    QCOMPARE(m_client->command(QStringLiteral("system info"), 5000), plain);
}

void TestSimFaults::caughtUpRouterHasSentItsWholeReply_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("value");
    QTest::newRow("latency") << "latencyMs" << 20;
    QTest::newRow("chunks") << "chunkBytes" << 4;
    QTest::newRow("bytes") << "byteAtATime" << 1;
}

// However slowly or finely the router answers, once caught up it has read the line and its
// whole reply has reached the client: the client's first read takes all of it.
void TestSimFaults::caughtUpRouterHasSentItsWholeReply() {
    QFETCH(QString, fault);
    QFETCH(int, value);
    QVERIFY(logOnWith({}));
    const QStringList plain = m_client->command(QStringLiteral("system info"));
    applyReplyShapeFault(fault, value);
    // Drops the logon and the first command, so that one line is left to compare.
    m_sim.clearTranscript();
    m_client->sendLine(QStringLiteral("system info"));
    QVERIFY(m_sim.waitUntilCaughtUp(10000));
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("system info")});
    QTcpSocket& socket = m_client->socket();
    // One wait and one read on purpose: a loop would also gather bytes that came later and so hide
    // a router that reported itself caught up too early.
    QVERIFY(socket.waitForReadyRead(5000));
    QCOMPARE(splitLines(socket.readAll()), plain);
}

void TestSimFaults::silentPeer() {
    QVERIFY(connectWith({{"silent", true}}));
    m_client->sendLine(QStringLiteral("admin"));
    QCOMPARE(m_client->readUntil("Password:", 300), QByteArray());
    // Tells a silent router from one that has hung up; both would give the empty read above.
    QVERIFY(m_client->isOpen());
    // The line has reached the router, which may not have looked yet.
    QVERIFY(m_sim.waitUntilCaughtUp(10000));
    QCOMPARE(m_sim.transcript(), QStringList{QStringLiteral("admin")});
}

void TestSimFaults::closeMidReply() {
    // The logon gets through whole with the fault set, so it is the reply to a command that is
    // cut.
    QVERIFY(logOnWith({{"closeMidReply", true}}));
    m_client->sendLine(QStringLiteral("port wireless show"));
    const QByteArray half = m_client->readUntilClosed();
    QVERIFY(!half.isEmpty());
    QVERIFY(!half.contains("admin>"));
    QVERIFY(!m_client->isOpen());
}

void TestSimFaults::closeOnConnect() {
    // Connecting still succeeds, since the router can close only a connection that has been made.
    QVERIFY(connectWith({{"closeOnConnect", true}}));
    QCOMPARE(m_client->readUntilClosed(), QByteArray());
    QVERIFY(!m_client->isOpen());
    QVERIFY(m_sim.transcript().isEmpty());
    // Polled, because the client may see the close before the router has taken the session off its
    // count.
    QTRY_COMPARE(m_sim.sessionCount(), 0);
}

// The user name stays, so the next line is a password; the third failure still closes.
void TestSimFaults::repromptPassword() {
    QVERIFY(connectWith({{"repromptPassword", true}}));
    m_client->sendLine(QStringLiteral("admin"));
    QCOMPARE(m_client->readUntil("Password:\r\n"), QByteArray("Password:\r\n"));
    m_client->sendLine(QStringLiteral("wrong"));
    // The new prompt follows the failure directly; the client does not send the user name again.
    QCOMPARE(m_client->readUntil("Password:\r\n"), QByteArray("Login failed\r\nPassword:\r\n"));
    m_client->sendLine(QStringLiteral("kelpy"));
    QCOMPARE(m_client->readUntil("admin>\r\n"), QByteArray("Login successful.\r\nadmin>\r\n"));
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", "wrong", "kelpy"}));

    SimClient again;
    QVERIFY(again.connectTo(m_sim.port()));
    again.sendLine(QStringLiteral("admin"));
    // Sent without waiting for the prompts, so the router has to take the lines one after another
    // as passwords.
    for (int attempt = 0; attempt < 3; ++attempt)
        again.sendLine(QStringLiteral("wrong"));
    // Three failures but no prompt after the third, where the session closes. The failure in the
    // other session above does not count here.
    QCOMPARE(again.readUntilClosed(),
             QByteArray("Password:\r\nLogin failed\r\nPassword:\r\nLogin failed\r\nPassword:\r\n"
                        "Login failed\r\n"));
}

void TestSimFaults::adslShowLines_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("printed");
    // 0 leaves the listing at its natural 129 lines; a smaller number cuts it and a larger one
    // pads it.
    QTest::newRow("full listing") << 0 << 129;
    QTest::newRow("cut to 118") << 118 << 118;
    QTest::newRow("cut to 121") << 121 << 121;
    QTest::newRow("padded to 200") << 200 << 200;
}

// The prompt follows the listing's own lines; the line values are always among them.
void TestSimFaults::adslShowLines() {
    QFETCH(int, asked);
    QFETCH(int, printed);
    QVERIFY(logOnWith({{"adslShowLines", asked}}));
    const QStringList show = m_client->command(QStringLiteral("port a1 show"));
    // The fault counts the listing without the prompt, so asking for 118 gives 119 lines here.
    QCOMPARE(show.size(), printed + 1);
    QCOMPARE(show.last(), QStringLiteral("admin>"));
    QCOMPARE(show.filter(QStringLiteral("LocalSNRMargin = 12.5 dB")).size(), 1);
    QCOMPARE(show.filter(QStringLiteral("RemoteLineAttn = 19.0 dB")).size(), 1);
    // The other command on the same port keeps its three lines, prompt included, whatever the
    // fault asks for.
    QCOMPARE(m_client->command(QStringLiteral("port a1 status")).size(), 3);
}

void TestSimFaults::pingCount_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("pingsFail");
    QTest::addColumn<QString>("summary");
    QTest::newRow("one by default")
        << 0 << false << "    Packets: Sent = 1, Received = 1, Lost = 0 (0% loss)";
    QTest::newRow("ten") << 10 << false
                         << "    Packets: Sent = 10, Received = 10, Lost = 0 (0% loss)";
    QTest::newRow("twelve unanswered")
        << 12 << true << "    Packets: Sent = 12, Received = 0, Lost = 12 (100% loss)";
}

void TestSimFaults::pingCount() {
    QFETCH(int, count);
    QFETCH(bool, pingsFail);
    QFETCH(QString, summary);
    QVERIFY(logOnWith({{"pingCount", count}, {"pingsFail", pingsFail}}));
    const QStringList reply = m_client->command(QStringLiteral("ip ping 8.8.8.8"));
    // A count of 0 means the default of one request.
    const int requests = qMax(1, count);
    // Four lines besides the requests, the last two being the summary and the prompt. Ten requests
    // give 14 lines, with the summary at index 12.
    QCOMPARE(reply.size(), requests + 4);
    QCOMPARE(reply.at(reply.size() - 2), summary);
    const QString each = pingsFail
                             ? QStringLiteral("Request timed out.")
                             : QStringLiteral("Reply from 8.8.8.8: bytes=32 time=12ms TTL=58");
    // Counts whole lines that are equal, so twelve unanswered requests need exactly twelve timeout
    // lines.
    QCOMPARE(reply.count(each), requests);
}

void TestSimFaults::faultsFromStateFile() {
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("router.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file carries the faults next to ordinary router state, here a phone account whose
    // registration the fault holds back.
    file.write(
        QJsonDocument(
            QJsonObject{{"faults", QJsonObject{{"voipUnregistered", true}}},
                        {"voip", QJsonObject{{"endpoints", QJsonArray{QJsonObject{
                                                               {"loginName", "0299001122"},
                                                               {"registrar", "sip.example"}}}}}}})
            .toJson());
    // Closing writes out what is still buffered, so the router finds the whole document when it
    // starts.
    file.close();
    SimConfig config;
    config.stateFile = file.fileName();
    QVERIFY(m_sim.start(config));
    // config.faults was left alone, so this value can only have come from the file.
    QVERIFY(m_sim.faults().voipUnregistered);
    m_client = new SimClient;
    QVERIFY(m_client->logOnTo(m_sim.port()));
    m_client->command(QStringLiteral("console enable"));
    QVERIFY(m_client->command(QStringLiteral("im show ImVoipEndpoint item0"))
                .contains(QStringLiteral("  ImVoipEndpoint::regstatus = unregistered")));
    // An empty set of faults also clears those from the file, and the open session sees the
    // account registered at once.
    m_sim.setFaults({});
    QVERIFY(m_client->command(QStringLiteral("im show ImVoipEndpoint item0"))
                .contains(QStringLiteral("  ImVoipEndpoint::regstatus = registered")));
}

void TestSimFaults::lanMoveAndTheOldSessions_data() {
    QTest::addColumn<bool>("closeOnLanMove");
    QTest::newRow("silent, as a device whose address went away") << false;
    QTest::newRow("closed, on request") << true;
}

// The old session neither answers nor takes commands after the move; by default it is not
// closed either, not even by a restart. The new address takes logons.
void TestSimFaults::lanMoveAndTheOldSessions() {
    QFETCH(bool, closeOnLanMove);
    SimConfig config;
    config.followLanAddress = true;
    config.restartSeconds = 0.1;
    config.faults.closeOnLanMove = closeOnLanMove;
    m_client = new SimClient;
    QVERIFY(m_sim.start(config) && m_client->logOnTo(m_sim.port()));
    m_client->sendLine(QStringLiteral("ip set interface iplan ipaddress 127.0.0.2 255.255.255.0"));
    if (closeOnLanMove) {
        // Even on request the close comes without a word: the command that moved the router gets
        // no reply.
        QCOMPARE(m_client->readUntilClosed(), QByteArray());
        QVERIFY(!m_client->isOpen());
        return;
    }
    QCOMPARE(m_client->readUntil("admin>", 300), QByteArray());
    // Sent into the dead session. The checks on the DHCP server and on the transcript below show
    // that it had no effect and was not even read.
    m_client->sendLine(QStringLiteral("dhcpserver disable"));
    SimClient moved;
    QVERIFY(moved.connectTo(QStringLiteral("127.0.0.2"), m_sim.port()));
    QVERIFY(moved.logOn());
    QCOMPARE(m_sim.stateValue(QStringLiteral("dhcpServer/enabled")).toBool(), true);
    moved.sendLine(QStringLiteral("system restart"));
    QVERIFY(moved.readUntilClosed().contains("Restarting"));
    // The restart closes the session at the new address but leaves the old one hanging.
    QCOMPARE(m_client->readUntilClosed(300), QByteArray());
    QVERIFY(m_client->isOpen());
    // Without this wait the transcript might lack the line merely because the router had not got
    // round to it.
    QVERIFY(m_sim.waitUntilCaughtUp(10000));
    QVERIFY(!m_sim.transcript().contains(QStringLiteral("dhcpserver disable")));
}

// Another program's free port, at any address, is never the port of a router that picked its
// own: it finds that port free again after a restart, and at the address it moves to when it
// follows its LAN address. (A socket that takes the port at a third address without sharing it
// shows the hold.)
void TestSimFaults::aRouterHoldsItsFreePortAtEveryAddress_data() {
    QTest::addColumn<bool>("follows");
    QTest::newRow("following its LAN address") << true;
    QTest::newRow("staying at its address") << false;
}

void TestSimFaults::aRouterHoldsItsFreePortAtEveryAddress() {
    QFETCH(bool, follows);
    SimConfig config;
    config.followLanAddress = follows;
    config.restartSeconds = 0.1;
    QVERIFY(m_sim.start(config));
    // Noted once: the router has to come back on this port after the move and the restart.
    const quint16 port = m_sim.port();
    const QHostAddress third(QStringLiteral("127.0.0.3"));
    // True while the port cannot be bound at the third address. The probing socket goes at the end
    // of the call, so the test does not hold the port itself.
    const auto heldAtThird = [&] {
        QTcpSocket other;
        return !other.bind(third, port, QAbstractSocket::DontShareAddress);
    };
    QVERIFY(heldAtThird());
    SimClient client;
    QVERIFY(client.logOnTo(port));
    const QString lan = follows ? QStringLiteral("127.0.0.2") : QStringLiteral("127.0.0.1");
    // Sent without waiting for a prompt, since a router that moves does not answer on the old
    // session. The router's own report of being caught up serves both rows.
    client.sendLine(QStringLiteral("ip set interface iplan ipaddress ") + lan +
                    QStringLiteral(" 255.255.255.0"));
    QVERIFY(m_sim.waitUntilCaughtUp(10000));
    SimClient moved;
    QVERIFY(moved.connectTo(lan, port));
    QVERIFY(moved.logOn());
    // Without the save the restart would bring back the old address, and the last logon would look
    // in the wrong place.
    moved.command(QStringLiteral("system config save"));
    moved.sendLine(QStringLiteral("system restart"));
    QVERIFY(moved.readUntilClosed().contains("Restarting"));
    // The old session has closed and the router may not be listening yet, but the port must stay
    // taken in that gap too.
    QVERIFY(heldAtThird());
    QVERIFY(m_sim.waitForListening(10000));
    SimClient back;
    QVERIFY(back.connectTo(lan, port));
    QVERIFY(back.logOn());
    m_sim.stop();
    // The counterpart to the checks above: once the router stops the port is free, so it was the
    // router that held it.
    QVERIFY(!heldAtThird());
}

// From the named command on the router takes and answers nothing, on any session.
void TestSimFaults::hangAtCommand() {
    QVERIFY(logOnWith({{"hangAtCommand", "system config save"}}));
    // Commands before the named one work as usual. This one also makes the running state differ
    // from the saved one, which the last check relies on.
    QCOMPARE(m_client->command(QStringLiteral("dhcpserver disable")).last(),
             QStringLiteral("admin>"));
    m_client->sendLine(QStringLiteral("system config save"));
    QCOMPARE(m_client->readUntil("admin>", 300), QByteArray());
    // A restart would end the session, so the connection staying open shows that this command is
    // not carried out either.
    m_client->sendLine(QStringLiteral("system restart"));
    QCOMPARE(m_client->readUntil("admin>", 300), QByteArray());
    QVERIFY(m_client->isOpen());
    SimClient other;
    // The connect succeeds because the system completes it for a listening socket; the router's
    // silence shows only at the logon.
    QVERIFY(other.connectTo(m_sim.port()));
    other.sendLine(QStringLiteral("admin"));
    QCOMPARE(other.readUntil("Password:", 300), QByteArray());
    // Still true in the saved state: the router stopped at the save instead of carrying it out and
    // keeping back the reply.
    QCOMPARE(m_sim.savedState()[QStringLiteral("dhcpServer")][QStringLiteral("enabled")].toBool(),
             true);
}

void TestSimFaults::closeAtCommand() {
    QVERIFY(logOnWith({{"closeAtCommand", "system config save"}}));
    QCOMPARE(m_client->command(QStringLiteral("dhcpserver disable")).last(),
             QStringLiteral("admin>"));
    m_client->sendLine(QStringLiteral("system config save"));
    // No part of a reply comes before the close, unlike closeMidReply.
    QCOMPARE(m_client->readUntilClosed(), QByteArray());
    QVERIFY(!m_client->isOpen());
    // The save did not take place: the saved state still has the DHCP server on, though the
    // running one was switched off.
    QCOMPARE(m_sim.savedState()[QStringLiteral("dhcpServer")][QStringLiteral("enabled")].toBool(),
             true);
    // Other sessions go on.
    SimClient other;
    QVERIFY(other.logOnTo(m_sim.port()));
}

QTEST_GUILESS_MAIN(TestSimFaults)
#include "test_simfaults.moc"
