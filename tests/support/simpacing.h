#pragma once

#include "sim/simthread.h"
#include "tests/support/recordingpacer.h"

#include <QtDebug>

// Before every pass of `pacer`, the router has read and answered all it was sent: each pass
// reads whole replies, however busy the machine is (a real router answers well within the
// real waits). For tests that link rw_sim.
inline void catchUpBeforeEveryPass(RecordingPacer& pacer, const SimThread& sim) {
    pacer.setBeforeProcessing([&sim] {
        if (!sim.waitUntilCaughtUp(10000))
            qWarning("the simulator did not catch up within 10 s");
    });
}
