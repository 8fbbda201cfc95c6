#pragma once

#include "sim/routerstate.h"
#include "sim/simfaults.h"

#include <QStringList>

// What "port a1 status" and "port a1 show" print for the ADSL port.
QStringList adslStatusLines(const RouterState& state, const SimFaults& faults);
// The port listing: 129 lines unless the faults ask for another length, the line values among
// the first ten as "Name = value dB".
QStringList adslShowLines(const RouterState& state, const SimFaults& faults);
