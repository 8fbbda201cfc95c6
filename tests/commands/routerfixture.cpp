/*
 * Puts a simulated router, a session logged on to it and the recording objects into a known state
 * for each test function. A test calls start() once and then reset() before each function; reset()
 * logs on again only when the old session can no longer be used. The statePatch() helpers build
 * the nested JSON that reset() hands to the simulator as its state.
 */
#include "tests/commands/routerfixture.h"

#include "router/routeraddress.h"
#include "sim/routerstatejson.h"

#include <QTest>

RouterFixture::RouterFixture(int scaleDivisor)
    : pacer(scaleDivisor)
    , session(pacer) {
    catchUpBeforeEveryPass(pacer, sim);
}

bool RouterFixture::start() {
    return sim.start();
}

bool RouterFixture::start(double restartSeconds) {
    SimConfig config;
    config.restartSeconds = restartSeconds;
    return sim.start(config);
}

bool RouterFixture::logOn() {
    TTestResults result;
    RouterLogon(session, sim.stateValue(QStringLiteral("adminPassword")).toString(),
                parseRouterAddress(sim.address()), result);
    return result.logonOk;
}

bool RouterFixture::reset(const QJsonObject& state) {
    // Faults go first: a router still silenced by the function before would not answer the logon
    // below.
    sim.setFaults({});
    sim.setState(state);
    // Lines a silenced router never answered would take the answers to the next ones.
    const bool fresh =
        session.RouterConnected() && !session.RouterSessionClosed() && session.answersOwed() == 0;
    if (!fresh && !logOn())
        return false;
    // Replies still on their way, and what the logon left, belong to no operation under test.
    for (int pass = 0; pass < 3; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
    }
    // Emptied only after the passes above, so that late replies are dropped too.
    session.RouterOutput().clear();
    sim.clearTranscript();
    pacer.clear();
    progress = RecordingProgress();
    return true;
}

void RouterFixture::silenceRouter() {
    SimFaults faults;
    faults.silent = true;
    sim.setFaults(faults);
}

bool RouterFixture::untouched() {
    // Whatever reached the router is in its transcript once it has caught up.
    if (!sim.waitUntilCaughtUp(10000))
        return false;
    return transcript().isEmpty() && pacer.sleeps().isEmpty() && progress.texts().isEmpty();
}

QJsonObject statePatch(const QString& path, const QJsonValue& value) {
    const QStringList keys = path.split(QLatin1Char('/'));
    QJsonValue nested = value;
    // Wraps from the innermost key outwards: for "a/b" and 5 it makes {"b": 5}, then {"a": {"b":
    // 5}}.
    for (qsizetype i = keys.size() - 1; i >= 0; --i)
        nested = QJsonObject{{keys.at(i), nested}};
    return nested.toObject();
}

QJsonObject statePatch(std::initializer_list<std::pair<QString, QJsonValue>> values) {
    QJsonObject merged;
    for (const auto& [path, value] : values)
        merged = mergeJson(merged, statePatch(path, value));
    return merged;
}

QList<QByteArray> RouterFixture::lineEndings() const {
    QList<QByteArray> endings;
    for (const TranscriptEntry& entry : sim.transcriptEntries())
        endings.append(entry.ending);
    return endings;
}
