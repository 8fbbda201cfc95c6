/*
 * Answers the simulated router's dhcpserver commands by reading and changing the DHCP part of the
 * shared router state. The entry function consumes the leading words and hands what follows
 * "subnet" to a helper that edits the range list. Words are used up from left to right, so the
 * order of the tests is part of the grammar. Ranges carry no stored number: listing and deleting
 * both count positions from 1, and the two must stay in step.
 */
#include "sim/commands.h"
#include "sim/dottedquad.h"
#include "sim/routerstatus.h"

namespace {

// The range table as its readers scan it: the header arms, the next row holding a "1" is read.
QStringList rangeLines(const DhcpServer& d) {
    QStringList lines = {QStringLiteral("Subnet 1 IP ranges:"),
                         QStringLiteral(" ID  |  Start Address   |    End Address"),
                         QStringLiteral("-----+------------------+-------------------")};
    int id = 1;
    // The ID is the place in the list plus one, so it is not stable: after ID 1 of three is
    // deleted, the former 2 and 3 are listed as 1 and 2. The start address is padded to 16
    // characters to stay under its header.
    for (const DhcpRange& r : d.ranges)
        lines.append(QStringLiteral("%1  |  %2|    %3").arg(id++, 3).arg(r.start, -16).arg(r.end));
    return lines;
}

QStringList showLines(const CommandContext& c) {
    const DhcpServer& d = c.state.dhcp;
    // value() yields a default-built interface if iplan has been deleted, so the listing still
    // works and the state gains no entry.
    const IpInterface lan = c.state.interfaces.value(QStringLiteral("iplan"));
    // The status is worked out from the state and the faults together, not read straight from the
    // enabled field.
    const bool on = dhcpServerEnabled(c.state, c.faults);
    return {
        QStringLiteral("DHCP server"),
        QStringLiteral("  Status: ") +
            (on ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED")),
        QStringLiteral("  Bootp: ") +
            (d.bootp ? QStringLiteral("enabled") : QStringLiteral("disabled")),
        QStringLiteral("  Subnet 1: interface iplan, %1 mask %2").arg(lan.ipAddress, lan.netmask),
        QStringLiteral("  Ranges: %1").arg(d.ranges.size()),
        QStringLiteral("  Lease time: 86400 seconds")};
}

// "dhcpserver subnet 1 list ipranges | add iprange START END | delete iprange ID"
Reply subnet(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("1")))
        return Reply::error(QStringLiteral("the router has subnet 1 only"));
    DhcpServer& d = c.state.dhcp;
    if (words.take(QLatin1String("list")) && words.take(QLatin1String("ipranges")) && words.atEnd())
        return Reply::ok(rangeLines(d));
    if (words.take(QLatin1String("add")) && words.take(QLatin1String("iprange"))) {
        // Items in braces are evaluated from left to right, so the first word becomes the start
        // and the second the end. Arguments of an ordinary call would have no such order.
        const DhcpRange range{words.word(), words.word()};
        if (!isDottedQuad(range.start) || !isDottedQuad(range.end) || !words.atEnd())
            return Reply::error(QStringLiteral("usage: dhcpserver subnet 1 add iprange START END"));
        d.ranges.append(range);
        return Reply::ok();
    }
    if (words.take(QLatin1String("delete")) && words.take(QLatin1String("iprange"))) {
        bool ok = false;
        const int id = words.word().toInt(&ok);
        // IDs run from 1 to the number of ranges: with three ranges, 0 and 4 are refused and 3
        // removes index 2. Text that is not a number is caught by ok.
        if (!ok || id < 1 || id > d.ranges.size() || !words.atEnd())
            return Reply::error(QStringLiteral("no such IP range"));
        d.ranges.removeAt(id - 1);
        return Reply::ok();
    }
    return unknownCommand();
}

} // namespace

Reply dhcpserverCommand(CommandContext& context, CommandLine& words) {
    DhcpServer& d = context.state.dhcp;
    if (words.take(QLatin1String("show")) && words.atEnd())
        return Reply::ok(showLines(context));
    if (words.take(QLatin1String("subnet")))
        return subnet(context, words);
    if (words.take(QLatin1String("set")) && words.take(QLatin1String("bootp"))) {
        const QString value = words.word().toLower();
        if ((value != QLatin1String("enabled") && value != QLatin1String("disabled")) ||
            !words.atEnd())
            return Reply::error(QStringLiteral("the value must be enabled or disabled"));
        d.bootp = value == QLatin1String("enabled");
        return Reply::ok();
    }
    const QString verb = words.word().toLower();
    if (!words.atEnd())
        return unknownCommand();
    if (verb == QLatin1String("enable") || verb == QLatin1String("disable")) {
        d.enabled = verb == QLatin1String("enable");
        return Reply::ok();
    }
    if (verb == QLatin1String("clear")) {
        // Only the ranges go; the enabled and bootp settings stay as they were.
        d.ranges.clear();
        return Reply::ok();
    }
    return unknownCommand();
}
