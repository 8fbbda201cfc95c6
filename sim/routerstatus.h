#pragma once

#include "sim/routerstate.h"
#include "sim/simfaults.h"

// The live conditions the router derives from its settings and the faults in force.
bool lineSynchronised(const RouterState& state, const SimFaults& faults);
bool pppLinkOpen(const RouterState& state, const SimFaults& faults, const QString& transport);
bool dhcpServerEnabled(const RouterState& state, const SimFaults& faults);
// "registered", "unregistered", or "unknown" for an endpoint without a login name.
QString voipRegistration(const RouterState& state, const SimFaults& faults, int item);
bool pingAnswered(const RouterState& state, const SimFaults& faults, const QString& host);
