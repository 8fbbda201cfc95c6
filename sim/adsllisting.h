#pragma once

#include "sim/routerstate.h"
#include "sim/simfaults.h"

#include <QStringList>

// What "port a1 status" and "port a1 show" print for the ADSL port.
QStringList adslStatusLines(const RouterState& state, const SimFaults& faults);
// The full port listing: well over 120 lines, the line values among them as "Name = value dB".
QStringList adslShowLines(const RouterState& state, const SimFaults& faults);
