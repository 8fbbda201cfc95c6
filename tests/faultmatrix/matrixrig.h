#pragma once

#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"

#include <QString>

// One cell's parts: a simulator of its own, a session to it on the calling thread, the
// recording pacer and progress.
struct MatrixRig {
    enum class Pacing {
        // Sleeps scaled down a thousandfold, the router caught up before every pass.
        CaughtUp,
        // The session's fast waits, each bounded by its real length; nothing caught up.
        Fast,
        // The fast waits, bounded by their lengths scaled down a thousandfold.
        FastScaled,
    };

    explicit MatrixRig(Pacing pacing = Pacing::CaughtUp);

    bool start(const SimFaults& faults);
    // Logs on as the running router's admin; true when the logon said so.
    bool logOn();
    QString stateText(const QString& path) const;

    SimThread sim;
    RecordingPacer pacer;
    RouterSession session{pacer};
    RecordingProgress progress;
};
