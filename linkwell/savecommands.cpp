#include "linkwell/savecommands.h"

#include "linkwell/lanrange.h"

namespace {

QString wanlink(const QString& rest) {
    return QStringLiteral("pppoe set transport wanlink ") + rest;
}

QString site(const QString& rest) {
    return QStringLiteral("pppoe set transport wanlinkLinkwell ") + rest;
}

} // namespace

QStringList internetLinkCommands(const SaveSettings& s) {
    return {QString(),
            wanlink(QStringLiteral("enabled")),
            QStringLiteral("ip delete interface ipwan\r\n"),
            QStringLiteral("transports delete wanlink\r\n"),
            QStringLiteral("rfc1483 add transport @wanlink a1 8 35 llc bridged"),
            QStringLiteral("bridge add interface ipwan"),
            QStringLiteral("bridge attach ipwan @wanlink"),
            QStringLiteral("pppoe add transport wanlink dialout eth 1 pppoe"),
            wanlink(QStringLiteral("username ")) + s.internetUserName,
            wanlink(QStringLiteral("password ")) + s.internetPassword,
            wanlink(QStringLiteral("createroute enabled")),
            wanlink(QStringLiteral("autoconnect disabled")),
            wanlink(QStringLiteral("idletimeout 0")),
            QStringLiteral("ip add interface ipwan"),
            QStringLiteral("ip attach ipwan wanlink"),
            wanlink(QStringLiteral("disabled"))};
}

QStringList siteLinkCommands(const SaveSettings& s) {
    return {site(QStringLiteral("enabled")),
            QStringLiteral("ip delete interface ipwanLinkwell"),
            QStringLiteral("transports delete wanlinkLinkwell"),
            QStringLiteral("pppoe add transport wanlinkLinkwell dialout eth 2 pppoe"),
            site(QStringLiteral("username ")) + s.siteUserName,
            site(QStringLiteral("password ")) + s.sitePassword,
            site(QStringLiteral("welogin auto")),
            site(QStringLiteral("createroute disabled")),
            site(QStringLiteral("autoconnect disabled")),
            site(QStringLiteral("idletimeout 0")),
            site(QStringLiteral("discoverdns primary disabled")),
            site(QStringLiteral("discoverdns secondary disabled")),
            site(QStringLiteral("autoDNS disabled")),
            QStringLiteral("ip add interface ipwanLinkwell"),
            QStringLiteral("ip attach ipwanLinkwell wanlinkLinkwell"),
            site(QStringLiteral("disabled"))};
}

QStringList routeCommands(const SaveSettings& s) {
    QStringList commands;
    for (int k = 0; k < s.RouteCount; ++k)
        commands.append(QStringLiteral("ip delete route linkwell%1").arg(k));
    for (qsizetype k = 0; k < s.sites.size(); ++k) {
        const TIpResult range = ParseLanRange(s.sites.at(k));
        commands.append(QStringLiteral("ip add route linkwell%1 %2 %3 interface ipwanLinkwell")
                            .arg(k)
                            .arg(range.network, range.netmask));
    }
    return commands;
}

QStringList firewallAndDhcpResetCommands() {
    return {QStringLiteral("security add interface ipwan external"),
            QStringLiteral("nat enable ipwan ipwan internal"),
            QStringLiteral("dhcpserver set bootp disabled"),
            QStringLiteral("dhcpserver subnet 1 delete iprange 1")};
}

QStringList lanAddressCommands(const SaveSettings& s) {
    const TIpResult range = ParseLanRange(s.localRange);
    return {QStringLiteral("ip set interface iplan ipaddress ") + range.routerAddress +
            QLatin1Char(' ') + range.netmask};
}

QStringList dhcpServerCommands(const SaveSettings& s) {
    if (s.dhcpToBeDisabled)
        return {QStringLiteral("dhcpserver clear"), QStringLiteral("dhcpserver disable")};
    const TIpResult range = ParseLanRange(s.localRange, s.DhcpRangeStart, s.DhcpRangeEnd);
    return {QStringLiteral("dhcpserver enable\r\n"),
            QStringLiteral("dhcpserver subnet 1 add iprange ") + range.rangeStartAddress +
                QLatin1Char(' ') + range.rangeEndAddress};
}

QStringList enableSaveRestartCommands() {
    return {QStringLiteral("pppoe set transport wanlink enabled"),
            QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
            QStringLiteral("system config save"), QStringLiteral("system restart")};
}
