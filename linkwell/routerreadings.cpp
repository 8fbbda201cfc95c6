#include "linkwell/routerreadings.h"

#include "linkwell/commandsend.h"
#include "linkwell/lanrange.h"
#include "linkwell/replycutting.h"
#include "platform/pacer.h"
#include "router/routersession.h"

namespace {

constexpr int kListingPasses = 10;
constexpr int kListingPassMs = 100;
constexpr int kAfterSendMs = 1000;

const QString kRangeHeader = QStringLiteral(" ID  |  Start Address   |    End Address");

// The commands end in CR LF already; the session adds another, so an empty line follows.
void sendListing(RouterSession& session, const QString& command) {
    session.RouterOutput().clear();
    sendCommand(session, command + QStringLiteral("\r\n"));
    session.pacer().sleep(kAfterSendMs);
}

void pass(RouterSession& session) {
    session.pacer().processMessages();
    session.pacer().sleep(kListingPassMs);
}

void scanRangeRows(const QStringList& lines, QString& start, QString& end) {
    bool armed = false;
    for (const QString& line : lines) {
        if (line.contains(kRangeHeader)) {
            armed = true;
            continue;
        }
        if (armed && line.contains(QLatin1Char('1'))) {
            const DhcpRangeRow row = cutDhcpRangeRow(line);
            start = row.start;
            end = row.end;
            armed = false;
        }
    }
}

bool isRouteLine(const QString& line) {
    return line.contains(QLatin1String("linkwell")) && line.contains(QLatin1Char('|'));
}

} // namespace

bool ReadDhcpServerState(RouterSession& session, QString& DhcpRangeStart, QString& DhcpRangeEnd) {
    if (!session.RouterConnected())
        return false;
    sendListing(session, QStringLiteral("dhcpserver subnet 1 list ipranges"));
    for (int i = 0; i < kListingPasses; ++i) {
        pass(session);
        scanRangeRows(session.RouterOutput().lines(), DhcpRangeStart, DhcpRangeEnd);
    }
    sendListing(session, QStringLiteral("dhcpserver show"));
    for (int i = 0; i < kListingPasses; ++i) {
        pass(session);
        const QString status =
            session.RouterOutput().firstLineContaining(QStringLiteral("Status:"));
        if (!status.isEmpty())
            return status.contains(QLatin1String("ENABLED"));
    }
    return false;
}

int ReadVpnRoutes(RouterSession& session, QStringList& siteList) {
    if (!session.RouterConnected())
        return 0;
    sendListing(session, QStringLiteral("ip list routes"));
    int routeCount = 0;
    for (int i = 0; i < kListingPasses; ++i) {
        pass(session);
        // Every pass sees the whole listing so far: a line counts once.
        routeCount = 0;
        for (const QString& line : session.RouterOutput().lines()) {
            if (!isRouteLine(line))
                continue;
            ++routeCount;
            const RouteRow row = cutRouteRow(line);
            const QString entry = row.destination + MaskToPrefix(row.netmask);
            if (!siteList.contains(entry))
                siteList.append(entry);
        }
    }
    return routeCount;
}
