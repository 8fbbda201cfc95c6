#pragma once

#include "sim/routerstate.h"
#include "sim/simfaults.h"

// What a command may read and change: the one router state, the faults in force and the
// session's own command level.
struct CommandContext {
    RouterState& state;
    const SimFaults& faults;
    bool& consoleMode;
};
