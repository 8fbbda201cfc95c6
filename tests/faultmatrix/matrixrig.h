#pragma once

#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/recordingprogress.h"

#include <QString>

// One cell's parts: a simulator of its own, a session to it on the calling thread, the
// recording pacer (sleeps scaled down a thousandfold) and progress.
struct MatrixRig {
    MatrixRig();

    bool start(const SimFaults& faults);
    // Logs on as the running router's admin; true when the logon said so.
    bool logOn();
    QString stateText(const QString& path) const;

    SimThread sim;
    RecordingPacer pacer{1000};
    RouterSession session{pacer};
    RecordingProgress progress;
};
