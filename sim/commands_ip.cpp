/*
 * Answers the "ip" commands: it lists and edits interfaces and routes in the shared router state
 * and simulates pings. The entry function picks a helper by the first word, and the helper
 * consumes the rest and checks it before it writes. Interfaces refer to PPPoE transports by name,
 * so what is shown for an attached interface depends on whether that link is open at the moment.
 * The default route is likewise made up at listing time from the link and is not stored with the
 * other routes.
 */
#include "sim/commands.h"
#include "sim/dottedquad.h"
#include "sim/routerstatus.h"

#include <algorithm>

namespace {

// Stands for "no address" in this file: a closed link, an empty field, the default route's
// destination and mask, and the gateway of a route that goes to an interface.
const QString kNoAddress = QStringLiteral("0.0.0.0");

// The name must be a key of the interface map; showInterface tests that first, and allInterfaces
// passes only names taken from the map.
QStringList interfaceLines(const CommandContext& c, const QString& name) {
    const IpInterface& i = c.state.interfaces[name];
    QString address = i.ipAddress;
    QString mask = i.netmask;
    // For an interface attached to a PPPoE transport the stored address and mask are passed over.
    // The address is the transport's local one while the link is open and all zeros otherwise; the
    // mask is the single-host one in both cases. If the transport is deleted, this test fails and
    // the stored values show again.
    if (c.state.pppoe.contains(i.attachedTo)) {
        const bool open = pppLinkOpen(c.state, c.faults, i.attachedTo);
        address = open ? c.state.pppoe[i.attachedTo].localAddress : kNoAddress;
        mask = QStringLiteral("255.255.255.255");
    }
    return {QStringLiteral("Interface: ") + name,
            QStringLiteral("  Ipaddr: ") + (address.isEmpty() ? kNoAddress : address),
            QStringLiteral("  Mask: ") + (mask.isEmpty() ? kNoAddress : mask),
            QStringLiteral("  MTU: 1500"),
            QStringLiteral("  Attached to: ") +
                (i.attachedTo.isEmpty() ? QStringLiteral("(ethernet)") : i.attachedTo)};
}

Reply allInterfaces(const CommandContext& c) {
    QStringList lines;
    for (auto it = c.state.interfaces.begin(); it != c.state.interfaces.end(); ++it)
        lines += interfaceLines(c, it.key());
    return Reply::ok(lines);
}

Reply showInterface(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("interface")) && !words.take(QLatin1String("interfaces")))
        return unknownCommand();
    // An empty name means the command ended here, which asks for all the interfaces.
    const QString name = words.word();
    if (name.isEmpty())
        return allInterfaces(c);
    if (!c.state.interfaces.contains(name) || !words.atEnd())
        return Reply::error(QStringLiteral("no such IP interface"));
    return Reply::ok(interfaceLines(c, name));
}

// "ip set interface NAME ipaddress ADDRESS NETMASK"
Reply setInterface(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("interface")))
        return unknownCommand();
    const QString name = words.word();
    // This has to be tested before the writes below, because operator[] on the map would create an
    // interface that does not exist.
    if (!c.state.interfaces.contains(name))
        return Reply::error(QStringLiteral("no such IP interface"));
    if (!words.take(QLatin1String("ipaddress")))
        return unknownCommand();
    const QString address = words.word();
    const QString mask = words.word();
    // Both values are checked before either is stored, so a bad mask cannot leave a new address
    // beside the old mask.
    if (!isDottedQuad(address) || !isDottedQuad(mask) || !words.atEnd())
        return Reply::error(QStringLiteral("usage: ip set interface NAME ipaddress ADDRESS MASK"));
    c.state.interfaces[name].ipAddress = address;
    c.state.interfaces[name].netmask = mask;
    return Reply::ok();
}

// One row of the route table: one blank leads every column, as its readers expect.
QString routeRow(int id, const IpRoute& r) {
    // The negative widths pad on the right to 16 characters, which matches the header in
    // listRoutes: ID 1 named "default" starts with two blanks, "1 | default" and nine more blanks
    // before the next bar. Longer text is not cut and pushes the later columns to the right.
    return QStringLiteral("%1 | %2| %3| %4| %5| %6")
        .arg(id, 3)
        .arg(r.name, -16)
        .arg(r.destination, -16)
        .arg(r.netmask, -16)
        .arg(r.gateway, -16)
        .arg(r.interface);
}

Reply listRoutes(CommandContext& c) {
    QStringList lines = {QStringLiteral(" ID | Name            | Destination     | Netmask         "
                                        "| Gateway         | Interface"),
                         QStringLiteral("----+-----------------+-----------------+-----------------"
                                        "+-----------------+----------")};
    // IDs are given out while listing. With the link open and createroute enabled, the made-up
    // default route is 1 and the first stored route is 2; when the link closes, that stored route
    // becomes 1. Deleting therefore goes by name.
    int id = 1;
    // value() copes with a missing wanlink: the copy is then default-built, and no transport is
    // added to the state.
    const PppoeTransport wanlink = c.state.pppoe.value(QStringLiteral("wanlink"));
    if (pppLinkOpen(c.state, c.faults, QStringLiteral("wanlink")) &&
        wanlink.options.value(QStringLiteral("createroute")) == QLatin1String("enabled"))
        lines.append(routeRow(id++, {QStringLiteral("default"), kNoAddress, kNoAddress,
                                     wanlink.remoteAddress, QStringLiteral("ipwan")}));
    for (const IpRoute& route : c.state.routes)
        lines.append(routeRow(id++, route));
    return Reply::ok(lines);
}

// "ip add route NAME DESTINATION NETMASK interface IF" or "... gateway ADDRESS"
Reply addRoute(CommandContext& c, CommandLine& words) {
    // The braces fix the reading order as name, destination, netmask. The gateway starts as all
    // zeros, and that is what the table shows for a route that goes to an interface.
    IpRoute route{words.word(), words.word(), words.word(), kNoAddress, {}};
    if (words.take(QLatin1String("interface")))
        route.interface = words.word();
    else if (words.take(QLatin1String("gateway")))
        route.gateway = words.word();
    const bool target = !route.interface.isEmpty() || isDottedQuad(route.gateway);
    if (route.name.isEmpty() || !isDottedQuad(route.destination) || !isDottedQuad(route.netmask) ||
        !target || !words.atEnd())
        return Reply::error(QStringLiteral(
            "usage: ip add route NAME DESTINATION NETMASK interface IF | gateway ADDRESS"));
    if (!route.interface.isEmpty() && !c.state.interfaces.contains(route.interface))
        return Reply::error(QStringLiteral("no such IP interface"));
    // Names must be unique among the stored routes, since deleteRoute removes the first match and
    // stops. The default route made up in listRoutes is not in this list, so it neither blocks a
    // name nor can be deleted.
    for (const IpRoute& existing : c.state.routes) {
        if (existing.name == route.name)
            return Reply::error(QStringLiteral("a route of that name exists"));
    }
    c.state.routes.append(route);
    return Reply::ok();
}

Reply deleteRoute(CommandContext& c, CommandLine& words) {
    const QString name = words.word();
    for (qsizetype i = 0; i < c.state.routes.size(); ++i) {
        if (c.state.routes.at(i).name == name && words.atEnd()) {
            // Returning at once matters here: the removal shifts the later items down, and going
            // on with the loop would skip one.
            c.state.routes.removeAt(i);
            return Reply::ok();
        }
    }
    return Reply::error(QStringLiteral("no such route"));
}

// Every echo request of one "ip ping" gets the same fate: all answered or none.
QStringList pingLines(const QString& host, int count, bool answered) {
    QStringList lines = {QStringLiteral("Pinging %1 with 32 bytes of data:").arg(host)};
    const QString each = answered
                             ? QStringLiteral("Reply from %1: bytes=32 time=12ms TTL=58").arg(host)
                             : QStringLiteral("Request timed out.");
    for (int i = 0; i < count; ++i)
        lines.append(each);
    lines.append(QStringLiteral("Ping statistics for %1:").arg(host));
    const int received = answered ? count : 0;
    // The figures follow from the single outcome: four unanswered requests give Sent = 4, Received
    // = 0, Lost = 4 (100% loss). The second percent sign in "%4%" belongs to no marker and is
    // printed as it is.
    lines.append(QStringLiteral("    Packets: Sent = %1, Received = %2, Lost = %3 (%4% loss)")
                     .arg(count)
                     .arg(received)
                     .arg(count - received)
                     .arg(answered ? 0 : 100));
    return lines;
}

Reply ping(CommandContext& c, CommandLine& words) {
    const QString host = words.word();
    if (host.isEmpty() || !words.atEnd())
        return Reply::error(QStringLiteral("usage: ip ping HOST"));
    // A dotted address needs no lookup, while a name must be in pingHosts. An unknown name is an
    // error, but a known host that does not answer still gets a normal reply, filled with
    // timeouts.
    const bool known = isDottedQuad(host) || c.state.pingHosts.contains(host);
    if (!known)
        return Reply::error(QStringLiteral("cannot resolve host ") + host);
    // The state file's faults are not checked like the switches: cap the count here too.
    const int count = c.faults.pingCount > 0 ? std::min(c.faults.pingCount, 10000) : 1;
    return Reply::ok(pingLines(host, count, pingAnswered(c.state, c.faults, host)));
}

Reply addInterface(CommandContext& c, CommandLine& words) {
    const QString name = words.word();
    if (name.isEmpty() || !words.atEnd())
        return Reply::error(QStringLiteral("usage: ip add interface NAME"));
    if (c.state.interfaces.contains(name))
        return Reply::error(QStringLiteral("the IP interface exists"));
    // The new interface is attached to nothing, so it is listed as "(ethernet)" until "ip attach"
    // names a transport.
    c.state.interfaces.insert(name, {});
    return Reply::ok();
}

Reply attach(CommandContext& c, CommandLine& words) {
    const QString name = words.word();
    const QString transport = words.word();
    if (!c.state.interfaces.contains(name))
        return Reply::error(QStringLiteral("no such IP interface"));
    // Only PPPoE transports are accepted here; the rfc1483 ones are attached through the bridge
    // command instead.
    if (!c.state.pppoe.contains(transport) || !words.atEnd())
        return Reply::error(QStringLiteral("no such transport"));
    c.state.interfaces[name].attachedTo = transport;
    return Reply::ok();
}

Reply add(CommandContext& c, CommandLine& words) {
    if (words.take(QLatin1String("route")))
        return addRoute(c, words);
    if (words.take(QLatin1String("interface")))
        return addInterface(c, words);
    return unknownCommand();
}

Reply remove(CommandContext& c, CommandLine& words) {
    if (words.take(QLatin1String("route")))
        return deleteRoute(c, words);
    if (!words.take(QLatin1String("interface")))
        return unknownCommand();
    const QString name = words.word();
    // The end of the line is tested first, so a command with surplus words is refused before
    // remove() can change the map. A count of 0 means the name was not there.
    if (!words.atEnd() || c.state.interfaces.remove(name) == 0)
        return Reply::error(QStringLiteral("no such IP interface"));
    return Reply::ok();
}

} // namespace

Reply ipCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("show")))
        return showInterface(context, words);
    if (words.take(QLatin1String("set")))
        return setInterface(context, words);
    // This branch always returns, so "list" with a wrong second word cannot run on into the
    // commands below.
    if (words.take(QLatin1String("list"))) {
        if (words.take(QLatin1String("routes")) && words.atEnd())
            return listRoutes(context);
        if (words.take(QLatin1String("interfaces")) && words.atEnd())
            return allInterfaces(context);
        return unknownCommand();
    }
    if (words.take(QLatin1String("add")))
        return add(context, words);
    if (words.take(QLatin1String("delete")))
        return remove(context, words);
    if (words.take(QLatin1String("attach")))
        return attach(context, words);
    if (words.take(QLatin1String("ping")))
        return ping(context, words);
    return unknownCommand();
}
