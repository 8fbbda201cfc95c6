/*
 * Combines stored settings with the faults in force, without changing either. The conditions build
 * on each other: a PPP link needs a synchronised line, and VoIP registration and pings beyond the
 * LAN address need the link named wanlink to be open.
 */
#include "sim/routerstatus.h"

bool lineSynchronised(const RouterState& state, const SimFaults& faults) {
    return state.adsl.synchronised && !faults.adslDown;
}

bool pppLinkOpen(const RouterState& state, const SimFaults& faults, const QString& transport) {
    const auto it = state.pppoe.constFind(transport);
    // A transport name that isn't in the state counts as closed.
    if (it == state.pppoe.constEnd() || !it->enabled)
        return false;
    return lineSynchronised(state, faults) && !faults.pppDown;
}

bool dhcpServerEnabled(const RouterState& state, const SimFaults& faults) {
    return state.dhcp.enabled && !faults.dhcpOff;
}

QString voipRegistration(const RouterState& state, const SimFaults& faults, int item) {
    // The item is an index into the two endpoints, so it must be 0 or 1.
    const VoipEndpoint& endpoint = state.voip.endpoints[item];
    // Tested first, so an endpoint without a login name stays unknown even under the
    // voipUnregistered fault.
    if (endpoint.loginName.isEmpty())
        return QStringLiteral("unknown");
    const bool registrarKnown =
        !endpoint.registrar.isEmpty() && endpoint.registrar != QLatin1String("None");
    if (faults.voipUnregistered || !registrarKnown ||
        !pppLinkOpen(state, faults, QStringLiteral("wanlink")))
        return QStringLiteral("unregistered");
    return QStringLiteral("registered");
}

bool pingAnswered(const RouterState& state, const SimFaults& faults, const QString& host) {
    if (faults.pingsFail)
        return false;
    // Answered before the link is checked, so the router's own LAN address replies while the WAN
    // is down.
    if (host == state.interfaces.value(QStringLiteral("iplan")).ipAddress)
        return true;
    if (!pppLinkOpen(state, faults, QStringLiteral("wanlink")))
        return false;
    return state.pingHosts.contains(host) ||
           host == state.pppoe.value(QStringLiteral("wanlink")).remoteAddress;
}
