#include "linkwell/routerreading.h"

#include "linkwell/lanrange.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/routerreadings.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/ispaccount.h"
#include "router/routersession.h"

namespace {

constexpr int kReadings = 4;
constexpr int kAfterRoutesMs = 200;

void setTransport(RouterSession& session, const QString& transport, bool enabled) {
    session.SendRouterLine(QStringLiteral("pppoe set transport ") + transport +
                           (enabled ? QStringLiteral(" enabled") : QStringLiteral(" disabled")));
}

TTRouterUserInfo readAccount(RouterSession& session, Progress& progress, const QString& transport) {
    TTRouterUserInfo info;
    LoadISPInfo(session, progress, false, false, transport, info);
    return info;
}

} // namespace

QStringList defaultSiteRanges() {
    return {QStringLiteral("10.0.0.0/8"), QStringLiteral("172.16.0.0/12"),
            QStringLiteral("192.168.0.0/16")};
}

QString localRangeOf(const QString& lanAddress, const QString& lanMask) {
    const qsizetype dot = lanAddress.lastIndexOf(QLatin1Char('.'));
    const QString network = dot < 0 ? QString() : lanAddress.left(dot + 1);
    return network + QLatin1Char('0') + MaskToPrefix(lanMask);
}

RouterInspection InspectRouter(RouterSession& session, Progress& progress) {
    RouterInspection seen;
    progress.show(QStringLiteral("Inspecting Router..."), kReadings);
    progress.setPosition(0);

    setTransport(session, kInternetTransport, true);
    const TTRouterUserInfo internet = readAccount(session, progress, kInternetTransport);
    progress.advance();
    seen.internetUserName = internet.userName;
    seen.internetPassword = internet.accountPassword;

    setTransport(session, kInternetTransport, false);
    setTransport(session, kSiteTransport, true);
    const TTRouterUserInfo site = readAccount(session, progress, kSiteTransport);
    progress.advance();
    seen.localRange = localRangeOf(site.lanAddress, site.lanMask);
    seen.siteUserName = site.userName;
    seen.sitePassword = site.accountPassword;

    seen.dhcpEnabled = ReadDhcpServerState(session, seen.DhcpRangeStart, seen.DhcpRangeEnd);
    if (!seen.dhcpEnabled) {
        seen.DhcpRangeStart = kDefaultDhcpRangeStart;
        seen.DhcpRangeEnd = kDefaultDhcpRangeEnd;
    }
    progress.advance();

    seen.sites = defaultSiteRanges();
    seen.RouteCount = ReadVpnRoutes(session, seen.sites);
    progress.advance();
    session.pacer().sleep(kAfterRoutesMs);

    setTransport(session, kSiteTransport, false);
    progress.close();
    return seen;
}
