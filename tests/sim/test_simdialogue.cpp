/*
 * Talks to the router over loopback TCP and compares what comes back with the expected bytes or
 * lines. Apart from the burst test, a test starts a SimThread of its own, takes the port from it
 * and drives one or more clients against it, so no session, transcript or setting passes to the
 * next test. Replies are read up to a mark and what lies behind the mark stays for the next read,
 * so a test has to read replies in the order the router sends them. The transcript, the state and
 * the session count show the router's side of the same dialogue.
 */
#include "sim/simrouter.h"
#include "sim/simthread.h"
#include "tests/sim/simclient.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QJsonArray>
#include <QRandomGenerator>
#include <QTest>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

// The logon dialogue and the prompt, as a plain TCP client sees them.
class TestSimDialogue : public QObject {
    Q_OBJECT

private slots:
    void logonAccepted();
    void logonRefused_data();
    void logonRefused();
    void unknownCommandGetsErrorAndPrompt();
    void logoutEndsSession();
    void transcriptHoldsEveryLine();
    void transcriptTellsLineEndings();
    void clientLineEndings_data();
    void clientLineEndings();
    void megabyteLineCostsOneReply();
    void garbageCostsThatSessionAtMost();
    void manySessionsNeverWaitOnEachOther();
    void burstOfConnectsWaitsForTheRouter();
};

void TestSimDialogue::logonAccepted() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
    // An exact compare: a banner before the prompt or an echo of the user name would fail here.
    QCOMPARE(client.readUntil("\r\n"), QByteArray("Password:\r\n"));
    client.sendLine(QStringLiteral("kelpy"));
    QCOMPARE(splitLines(client.readUntil("admin>\r\n")),
             QStringList({QStringLiteral("Login successful."), QStringLiteral("admin>")}));
    const QStringList info = client.command(QStringLiteral("system info"));
    QVERIFY(info.contains(QStringLiteral("  MAC address: 00:1A:2B:3C:4D:5E")));
    QCOMPARE(info.last(), QStringLiteral("admin>"));
}

void TestSimDialogue::logonRefused_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    // Each row departs from the good pair admin/kelpy in one respect, so a row that logs on points
    // at the check that let it through.
    QTest::newRow("wrong password") << "admin"
                                    << "kelp";
    QTest::newRow("other user") << "root"
                                << "kelpy";
    QTest::newRow("password case") << "admin"
                                   << "KELPY";
}

void TestSimDialogue::logonRefused() {
    QFETCH(QString, user);
    QFETCH(QString, password);
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(user);
    // An unknown user such as root gets the password prompt as well; the refusal comes after the
    // password.
    QVERIFY(client.readUntil("Password:\r\n").contains("Password:"));
    client.sendLine(password);
    QCOMPARE(client.readUntil("\r\n", 500), QByteArray("Login failed\r\n"));
    // Nothing is a command before a logon.
    client.sendLine(QStringLiteral("system info"));
    // A refused session is not expected to show a prompt, so this read normally runs its full 100
    // ms before the check.
    QVERIFY(!client.readUntil("admin>", 100).contains("MAC address"));
}

void TestSimDialogue::unknownCommandGetsErrorAndPrompt() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    QCOMPARE(
        client.command(QStringLiteral("frobnicate the router")),
        QStringList({QStringLiteral("Error: command not recognised"), QStringLiteral("admin>")}));
    // An empty line is no unknown command: it brings the prompt alone, without the error line.
    QCOMPARE(client.command(QString()), QStringList{QStringLiteral("admin>")});
}

void TestSimDialogue::logoutEndsSession() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    client.sendLine(QStringLiteral("user logout"));
    // The exact compare also shows that no prompt follows the farewell.
    QCOMPARE(client.readUntilClosed(), QByteArray("Goodbye.\r\n"));
    QVERIFY(!client.isOpen());
}

void TestSimDialogue::transcriptHoldsEveryLine() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    client.command(QStringLiteral("system info"));
    client.command(QString());
    // The two logon lines count as well, the password in clear, and the empty line is kept as an
    // empty string. Both commands have been answered by now, so their lines are already in the
    // list.
    QCOMPARE(sim.transcript(), QStringList({QStringLiteral("admin"), QStringLiteral("kelpy"),
                                            QStringLiteral("system info"), QString()}));
    sim.clearTranscript();
    QVERIFY(sim.transcript().isEmpty());
}

// A CR ends its line at once; an LF that follows, even in a later read, makes it CR LF.
void TestSimDialogue::transcriptTellsLineEndings() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendRaw("admin\r");
    QVERIFY(client.readUntil("Password:").contains("Password:"));
    client.sendRaw("kelpy\n");
    QVERIFY(client.readUntil("admin>").contains("admin>"));
    client.sendRaw("system info\r");
    // Waiting for the prompt makes sure the CR has been dealt with before its LF is sent, so the
    // two arrive in separate reads.
    QVERIFY(client.readUntil("admin>").contains("admin>"));
    // The first LF belongs to the CR of "system info" and must not count as an empty line. The CR
    // LF after it is an empty line of its own, and the prompt read next is its answer.
    client.sendRaw("\n\r\n");
    QVERIFY(client.readUntil("admin>").contains("admin>"));
    // The router answers a line at its CR, so the LF after it may still be on its way.
    const auto endings = [&sim] {
        QList<QByteArray> all;
        for (const TranscriptEntry& entry : sim.transcriptEntries())
            all.append(entry.ending);
        return all;
    };
    // The lambda runs again on each try, so a late LF can still turn "\r" into "\r\n". Four lines
    // give four endings: admin, kelpy, system info and the empty one. The parentheses keep the
    // commas of the list from splitting the macro's arguments.
    QTRY_COMPARE(endings(), (QList<QByteArray>{"\r", "\n", "\r\n", "\r\n"}));
}

void TestSimDialogue::clientLineEndings_data() {
    QTest::addColumn<QByteArray>("ending");
    QTest::newRow("lf") << QByteArray("\n");
    QTest::newRow("cr") << QByteArray("\r");
    QTest::newRow("crlf") << QByteArray("\r\n");
}

void TestSimDialogue::clientLineEndings() {
    QFETCH(QByteArray, ending);
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    // All three lines go out in one write, before any prompt has been seen, so the router must
    // split them itself and hold the later ones until their turn.
    client.sendRaw("admin" + ending + "kelpy" + ending + "system info" + ending);
    QVERIFY(client.readUntil("MAC address").contains("Login successful.\r\n"));
    // With "\r\n" an LF taken for a line of its own would show up here as an extra empty entry,
    // and would have been tried as the password.
    QCOMPARE(sim.transcript(), QStringList({"admin", "kelpy", "system info"}));
}

void TestSimDialogue::megabyteLineCostsOneReply() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    // The command behind the long line shows where that line ends for the router: if its rest were
    // lost or cut into pieces, the replies below would no longer match.
    client.sendRaw(QByteArray(1024 * 1024, 'p') + "\r\nsystem info\r\n");
    QCOMPARE(splitLines(client.readUntil("admin>\r\n", 5000)),
             QStringList({"Error: command not recognised", "admin>"}));
    QVERIFY(
        splitLines(client.readUntil("admin>\r\n")).contains("  MAC address: 00:1A:2B:3C:4D:5E"));
}

void TestSimDialogue::garbageCostsThatSessionAtMost() {
    SimThread sim;
    QVERIFY(sim.start());
    // Logged on before the noise starts; this is the session that has to come through it unharmed.
    SimClient steady;
    QVERIFY(steady.logOnTo(sim.port()));
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator random(650);
    for (int i = 0; i < 4; ++i) {
        SimClient noisy;
        QVERIFY(noisy.connectTo(sim.port()));
        QByteArray garbage(256 * 1024, Qt::Uninitialized);
        for (char& byte : garbage)
            byte = static_cast<char>(random.bounded(256));
        noisy.sendRaw(garbage);
        // Passes 0 and 2 abort, which drops what is still unsent; passes 1 and 3 leave the end of
        // the connection to the client's destructor.
        if (i % 2 == 0)
            noisy.socket().abort(); // gone without a word
    }
    SimClient vanishing;
    QVERIFY(vanishing.logOnTo(sim.port()));
    // A logged-on client that leaves with a reply still due: the router has to cope with writing
    // to a peer that is gone.
    vanishing.sendLine(QStringLiteral("port a1 show"));
    vanishing.socket().abort();
    QVERIFY(
        steady.command(QStringLiteral("system info")).contains("  MAC address: 00:1A:2B:3C:4D:5E"));
    SimClient later;
    QVERIFY(later.logOnTo(sim.port()));
}

void TestSimDialogue::manySessionsNeverWaitOnEachOther() {
    SimConfig config;
    config.faults.longListing = 20000; // a reader that never reads fills its own buffers only
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient stuck;
    QVERIFY(stuck.logOnTo(sim.port()));
    // Two long listings are asked for and not read, so the router is left with output it cannot
    // deliver while the others are served.
    stuck.sendLine(QStringLiteral("port a1 show"));
    stuck.sendLine(QStringLiteral("port a1 show"));
    SimClient silent; // connected, never logs on
    QVERIFY(silent.connectTo(sim.port()));

    // Held by pointer, so that the vector can grow without moving a client and its socket.
    std::vector<std::unique_ptr<SimClient>> clients;
    for (int i = 0; i < 20; ++i) {
        clients.push_back(std::make_unique<SimClient>());
        QVERIFY(clients.back()->connectTo(sim.port()));
        clients.back()->sendLine(QStringLiteral("admin"));
    }
    // The logons advance in step: all twenty have sent their user name before the first password
    // goes out, so the router has many half-finished logons at once.
    for (auto& client : clients) {
        QVERIFY(client->readUntil("Password:\r\n").contains("Password:"));
        client->sendLine(QStringLiteral("kelpy"));
    }
    // Both %1 take the same number: client 7 adds r7 for 10.7.0.0. Names and networks differ, so
    // the table must end up with one route per client.
    for (size_t i = 0; i < clients.size(); ++i) {
        QVERIFY(clients[i]->readUntil("admin>\r\n").contains("Login successful."));
        clients[i]->command(
            QStringLiteral("ip add route r%1 10.%1.0.0 255.255.0.0 gateway 192.168.1.1").arg(i));
    }
    QCOMPARE(sim.state().value("routes").toArray().size(), 20);
    // 20 clients, the stuck one and the silent one: a connection counts as a session even without
    // a logon.
    QCOMPARE(sim.sessionCount(), 22);
}

// Hundreds of clients connecting while the router is busy elsewhere are all let in, to be taken
// up as it comes round; none has its connect dropped to retry a second later. The router here
// never comes round: it lives on this thread, which does not run its loop.
void TestSimDialogue::burstOfConnectsWaitsForTheRouter() {
    constexpr int kClients = 400;
    Transcript transcript;
    SimRouter router(SimConfig{}, transcript);
    QString error;
    QVERIFY2(router.start(&error), qPrintable(error));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(router.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::vector<pollfd> sockets;
    for (int i = 0; i < kClients; ++i) {
        // Non-blocking, so connect() returns at once with EINPROGRESS when it cannot finish, and
        // one waiting client does not hold up the next.
        const int fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        QVERIFY(fd >= 0);
        sockets.push_back({fd, POLLOUT, 0});
        QVERIFY(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ||
                errno == EINPROGRESS);
    }
    // A dropped connect is retried after a second: the bound lies well below that.
    int connected = 0;
    // At most 50 rounds of 10 ms, so half a second, and fewer once all are in.
    for (int round = 0; round < 50 && connected < kClients; ++round) {
        poll(sockets.data(), sockets.size(), 10);
        // poll() sets revents anew for each socket on every call, so the count starts afresh each
        // round instead of adding up.
        connected = static_cast<int>(std::count_if(sockets.begin(), sockets.end(),
                                                   [](const pollfd& s) { return s.revents != 0; }));
    }
    // Closed before the compare, because a failing QCOMPARE returns from the test at once.
    for (const pollfd& s : sockets)
        close(s.fd);
    QCOMPARE(connected, kClients);
}

QTEST_GUILESS_MAIN(TestSimDialogue)
#include "test_simdialogue.moc"
