/*
 * Builds the state of a router fresh from the factory: the member defaults of RouterState plus one
 * PPPoE link, a LAN and a WAN interface and the hosts that answer pings. stateFromJson starts from
 * this state, so a change here also changes what a partial state file means.
 */
#include "sim/routerstate.h"

RouterState RouterState::factory() {
    RouterState state;
    // The name wanlink ties things together: ipwan attaches to it, and the ping and VoIP status
    // look it up by that name.
    PppoeTransport wanlink;
    wanlink.localAddress = QStringLiteral("81.130.24.17");
    wanlink.remoteAddress = QStringLiteral("81.130.24.1");
    wanlink.options = {{QStringLiteral("createroute"), QStringLiteral("enabled")},
                       {QStringLiteral("autoconnect"), QStringLiteral("enabled")},
                       {QStringLiteral("idletimeout"), QStringLiteral("0")}};
    state.pppoe.insert(QStringLiteral("wanlink"), wanlink);
    state.interfaces.insert(QStringLiteral("iplan"),
                            {QStringLiteral("192.168.1.254"), QStringLiteral("255.255.255.0"), {}});
    // The WAN interface has no address of its own here; the link's addresses are in the transport.
    state.interfaces.insert(QStringLiteral("ipwan"), {{}, {}, QStringLiteral("wanlink")});
    state.security.insert(QStringLiteral("ipwan"), QStringLiteral("external"));
    state.nat.append(QStringLiteral("ipwan ipwan internal"));
    state.dhcp.ranges.append({QStringLiteral("192.168.1.100"), QStringLiteral("192.168.1.199")});
    state.pingHosts = {QStringLiteral("127.0.0.1"),       QStringLiteral("8.8.8.8"),
                       QStringLiteral("1.1.1.1"),         QStringLiteral("9.9.9.9"),
                       QStringLiteral("www.example.com"), QStringLiteral("example.com"),
                       QStringLiteral("www.example.net"), QStringLiteral("example.net")};
    return state;
}
