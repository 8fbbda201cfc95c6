/*
 * Runs a simulated router in a SimThread and talks to it through SimClient sessions on its port. A
 * test changes a setting by command, then looks for it from another session, after a restart, in a
 * second router started from the same file, or through stateValue() and savedState(). That
 * separates the running state, which commands change at once, from the saved state, which a
 * restart returns to. The last test needs no router and checks the JSON conversion that fills gaps
 * from the factory state.
 */
#include "sim/routerstatejson.h"
#include "sim/simthread.h"
#include "tests/sim/simclient.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

// One router for all sessions, saved by "system config save", back with the saved state after
// "system restart".
class TestSimState : public QObject {
    Q_OBJECT

private slots:
    void saveThenRestartKeepsValue_data();
    void saveThenRestartKeepsValue();
    void restartEndsEverySessionAndStaysAway();
    void stateSharedBySessions();
    void newPasswordAtNextLogon();
    void stateFileWrittenAndLoaded();
    void badStateFileRefused();
    void failedSaveReported();
    void jsonKeepsWhatAFileLeavesOut();

private:
    static QStringList showAfterRestart(SimThread& sim, const QString& show);
};

// Restarts the router from one session and returns what the show command prints in a new one. An
// empty list means that some step failed, so callers check for it before looking at the lines.
QStringList TestSimState::showAfterRestart(SimThread& sim, const QString& show) {
    SimClient client;
    if (!client.connectTo(sim.port()) || !client.logOn())
        return {};
    client.sendLine(QStringLiteral("system restart"));
    // The message must be all that arrives before the connection closes. Connecting before the
    // router listens again would be refused, hence the wait.
    if (client.readUntilClosed() != "Restarting the router...\r\n" || !sim.waitForListening(2000))
        return {};
    // The restart closed the first connection, so the reply has to come from a fresh logon.
    SimClient again;
    if (!again.connectTo(sim.port()) || !again.logOn())
        return {};
    return again.command(show);
}

void TestSimState::saveThenRestartKeepsValue_data() {
    QTest::addColumn<bool>("save");
    QTest::newRow("saved") << true;
    QTest::newRow("not saved") << false;
}

void TestSimState::saveThenRestartKeepsValue() {
    QFETCH(bool, save);
    SimConfig config;
    config.restartSeconds = 0;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    client.command(QStringLiteral("pppoe set transport wanlink username kept@quokka.example"));
    if (save)
        QCOMPARE(client.command(QStringLiteral("system config save")),
                 QStringList({QStringLiteral("Saving configuration..."),
                              QStringLiteral("Configuration saved."), QStringLiteral("admin>")}));
    const QStringList show = showAfterRestart(sim, QStringLiteral("pppoe show transport wanlink"));
    QVERIFY(!show.isEmpty());
    // contains() compares whole lines, so the two checks are opposites: the saved row needs the
    // kept name and no blank username, the unsaved row the reverse. The space after the colon is
    // part of the blank line.
    QCOMPARE(show.contains(QStringLiteral("  Dialout username: kept@quokka.example")), save);
    QCOMPARE(show.contains(QStringLiteral("  Dialout username: ")), !save);
}

void TestSimState::restartEndsEverySessionAndStaysAway() {
    SimConfig config;
    // Long enough for the checks below to find the port closed, and well inside the 3000 ms
    // allowed for its return.
    config.restartSeconds = 0.3;
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient other;
    QVERIFY(other.logOnTo(sim.port()));
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    client.sendLine(QStringLiteral("system restart"));
    QCOMPARE(client.readUntilClosed(), QByteArray("Restarting the router...\r\n"));
    // A session that did not ask for the restart is closed without any text.
    QCOMPARE(other.readUntilClosed(), QByteArray());
    // There is no wait here: by the time both sessions have read their end, the router must
    // already have stopped listening.
    QVERIFY(!sim.isListening());
    SimClient refused;
    QVERIFY(!refused.connectTo(sim.port(), 200));
    // The connection must be turned down, not merely time out.
    QCOMPARE(refused.socket().error(), QAbstractSocket::ConnectionRefusedError);
    QVERIFY(sim.waitForListening(3000));
    SimClient back;
    QVERIFY(back.logOnTo(sim.port()));
}

void TestSimState::stateSharedBySessions() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient first;
    SimClient second;
    QVERIFY(first.logOnTo(sim.port()));
    QVERIFY(second.logOnTo(sim.port()));
    first.command(QStringLiteral("port wireless set ESSID Shared"));
    // Nothing was saved in between, so the second session can only see the change through the
    // shared running state.
    QVERIFY(second.command(QStringLiteral("port wireless show"))
                .contains(QStringLiteral("ESSID = Shared")));
    QCOMPARE(sim.stateValue(QStringLiteral("wireless/essid")).toString(), QStringLiteral("Shared"));
}

void TestSimState::newPasswordAtNextLogon() {
    SimThread sim;
    QVERIFY(sim.start());
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    // The password contains a space, so everything after the keyword has to be taken as its value.
    QCOMPARE(client.command(QStringLiteral("system set user admin password tide pool")),
             QStringList{QStringLiteral("admin>")});
    // The running session stays logged on.
    QVERIFY(client.command(QStringLiteral("system info"))
                .join(QString())
                .contains(QLatin1String("MAC address:")));
    // The change counts from the next logon without a save or restart: the old password fails and
    // the new one works.
    SimClient old;
    QVERIFY(old.connectTo(sim.port()));
    QVERIFY(!old.logOn(QStringLiteral("kelpy")));
    SimClient fresh;
    QVERIFY(fresh.connectTo(sim.port()));
    QVERIFY(fresh.logOn(QStringLiteral("tide pool")));
}

void TestSimState::stateFileWrittenAndLoaded() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SimConfig config;
    config.stateFile = dir.filePath(QStringLiteral("router.json"));
    {
        // The inner block destroys this router before a second one loads the file it wrote.
        SimThread sim;
        QVERIFY(sim.start(config));
        // Starting with a file that does not exist is allowed and does not create it. Only the
        // save does.
        QVERIFY(!QFile::exists(config.stateFile));
        SimClient client;
        QVERIFY(client.logOnTo(sim.port()));
        client.command(QStringLiteral("voip set endpoint 1 loginName 0299001122"));
        client.command(QStringLiteral("system config save"));
        // Changed after the save and never saved, so the file must still hold 0299001122.
        client.command(QStringLiteral("voip set endpoint 1 loginName 0000"));
    }
    // The save may leave no other file beside router.json, such as a temporary one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("router.json")});
    // The router's state includes the admin password, so group and others may neither read nor
    // write the file.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(config.stateFile) & others, QFileDevice::Permissions());
    SimThread again;
    QVERIFY(again.start(config));
    // Endpoint 1 in the commands is index 0 in the JSON array.
    QCOMPARE(again.stateValue(QStringLiteral("voip/endpoints/0/loginName")).toString(),
             QStringLiteral("0299001122"));
    QCOMPARE(again.stateValue(QStringLiteral("adminPassword")).toString(), QStringLiteral("kelpy"));
}

void TestSimState::badStateFileRefused() {
    SimThread idle; // never started: answers are empty, nothing breaks
    QVERIFY(idle.state().isEmpty());
    QVERIFY(!idle.isListening());

    QTemporaryDir dir;
    SimConfig config;
    config.stateFile = dir.filePath(QStringLiteral("router.json"));
    QFile file(config.stateFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{ not json");
    file.close();
    SimThread sim;
    // An unreadable state file stops the start instead of quietly giving a factory router, and the
    // error names the file.
    QVERIFY(!sim.start(config));
    QVERIFY2(sim.errorString().contains(config.stateFile), qPrintable(sim.errorString()));
}

void TestSimState::failedSaveReported() {
    QTemporaryDir dir;
    SimConfig config;
    // The directory "missing" is never created, so the router starts but its save cannot write the
    // file.
    config.stateFile = dir.filePath(QStringLiteral("missing/router.json"));
    SimThread sim;
    QVERIFY(sim.start(config));
    SimClient client;
    QVERIFY(client.logOnTo(sim.port()));
    client.command(QStringLiteral("port wireless set ESSID Unsaved"));
    const QStringList reply = client.command(QStringLiteral("system config save"));
    QCOMPARE(reply.size(), 3);
    // The error stands where "Configuration saved." would, between the first line and the prompt.
    QVERIFY2(reply.at(1).startsWith(QLatin1String("Error: cannot write")), qPrintable(reply.at(1)));
    // A failed save must not change the saved state either, or a restart would bring back a value
    // the file never received.
    QVERIFY(sim.savedState()
                .value(QLatin1String("wireless"))
                .toObject()
                .value(QLatin1String("essid")) != QJsonValue(QStringLiteral("Unsaved")));
}

void TestSimState::jsonKeepsWhatAFileLeavesOut() {
    const QJsonObject factory = stateToJson(RouterState::factory());
    QCOMPARE(stateToJson(stateFromJson(factory)), factory);
    // An empty object yields the complete factory state.
    QCOMPARE(stateToJson(stateFromJson({})), factory);
    // The patch has one good value, one string where a bool belongs, and a route with only a name,
    // to show that each gap is filled separately.
    const QJsonObject patch{{"wireless", QJsonObject{{"essid", "Reef"}, {"wpa", "yes"}}},
                            {"routes", QJsonArray{QJsonObject{{"name", "r1"}}}}};
    const RouterState state = stateFromJson(patch);
    QCOMPARE(state.wireless.essid, QStringLiteral("Reef"));
    QCOMPARE(state.wireless.wpa, true); // a value of the wrong kind is ignored
    QCOMPARE(state.wireless.defaultChannel, QStringLiteral("6"));
    QCOMPARE(state.routes.size(), 1);
    // A field missing inside a list entry gets its default too.
    QCOMPARE(state.routes.first().gateway, QStringLiteral("0.0.0.0"));
    QCOMPARE(state.adminPassword, QStringLiteral("kelpy"));
    QCOMPARE(state.interfaces.value(QStringLiteral("iplan")).ipAddress,
             QStringLiteral("192.168.1.254"));
}

QTEST_GUILESS_MAIN(TestSimState)
#include "test_simstate.moc"
