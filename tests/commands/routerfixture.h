#pragma once

#include "router/routerlogon.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "sim/simthread.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"
#include "tests/support/simpacing.h"

#include <initializer_list>
#include <utility>

#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

// A logged-on session to the simulator on its own thread, with the recording pacer and progress.
// Between test functions reset() puts the router back to its factory state and forgets what was
// sent and waited, so each function sees only its own operation.
class RouterFixture {
public:
    explicit RouterFixture(int scaleDivisor = 100);

    // Starts the simulator; false (with sim.errorString()) when it cannot listen.
    bool start();
    // The same with a router that stays away `restartSeconds` after "system restart".
    bool start(double restartSeconds);
    // Factory state plus `state`, no faults, a logged-on session, and empty records.
    bool reset(const QJsonObject& state = {});

    // The lines the router received since the last reset.
    QStringList transcript() const { return sim.transcript(); }
    // How each of those lines ended, e.g. "\r\n".
    QList<QByteArray> lineEndings() const;
    // A router that takes every line and answers none from now on.
    void silenceRouter();
    // After a refused value: the router received nothing (once it has taken in what reached
    // it), no wait was asked for and no progress shown.
    bool untouched();

    SimThread sim;
    RecordingPacer pacer;
    RouterSession session;
    RecordingProgress progress;

private:
    bool logOn();
};

// A state patch that sets one value by its path, e.g. "pppoe/wanlink/username".
QJsonObject statePatch(const QString& path, const QJsonValue& value);
// Several such values in one patch.
QJsonObject statePatch(std::initializer_list<std::pair<QString, QJsonValue>> values);

// A session that never connected, for the operations' not-connected paths.
struct OfflineFixture {
    RecordingPacer pacer;
    RouterSession session{pacer};
    RecordingProgress progress;
};
