#include "sim/simthread.h"
#include "simclient.h"

#include <QTest>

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
};

void TestSimDialogue::logonAccepted() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    client.sendLine(QStringLiteral("admin"));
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
    QVERIFY(client.readUntil("Password:\r\n").contains("Password:"));
    client.sendLine(password);
    QCOMPARE(client.readUntil("\r\n", 500), QByteArray("Login failed\r\n"));
    // Nothing is a command before a logon.
    client.sendLine(QStringLiteral("system info"));
    QVERIFY(!client.readUntil("admin>", 300).contains("MAC address"));
}

void TestSimDialogue::unknownCommandGetsErrorAndPrompt() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    QVERIFY(client.logOn());
    QCOMPARE(
        client.command(QStringLiteral("frobnicate the router")),
        QStringList({QStringLiteral("Error: command not recognised"), QStringLiteral("admin>")}));
    QCOMPARE(client.command(QString()), QStringList{QStringLiteral("admin>")});
}

void TestSimDialogue::logoutEndsSession() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    QVERIFY(client.logOn());
    client.sendLine(QStringLiteral("user logout"));
    QCOMPARE(client.readUntilClosed(), QByteArray("Goodbye.\r\n"));
    QVERIFY(!client.isOpen());
}

void TestSimDialogue::transcriptHoldsEveryLine() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.connectTo(sim.port()));
    QVERIFY(client.logOn());
    client.command(QStringLiteral("system info"));
    client.command(QString());
    QCOMPARE(sim.transcript(), QStringList({QStringLiteral("admin"), QStringLiteral("kelpy"),
                                            QStringLiteral("system info"), QString()}));
    sim.clearTranscript();
    QVERIFY(sim.transcript().isEmpty());
}

QTEST_GUILESS_MAIN(TestSimDialogue)
#include "test_simdialogue.moc"
