#include "linkwell/savereadback.h"

#include "linkwell/lanrange.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/routerreadings.h"
#include "platform/pacer.h"
#include "router/replyvalue.h"
#include "router/routersession.h"

namespace {

const QString kPrompt = QStringLiteral("admin>");
// A listing is read once its prompt has come, at the latest after these passes.
constexpr int kListingPasses = 25;
constexpr int kListingPassMs = 200;

QStringList listingOf(RouterSession& session, const QString& command) {
    session.RouterOutput().clear();
    session.SendRouterLine(command);
    Pacer& pacer = session.pacer();
    for (int pass = 0; pass < kListingPasses; ++pass) {
        pacer.sleep(kListingPassMs);
        pacer.processMessages();
        if (session.RouterOutput().indexOfLineContaining(kPrompt) >= 0)
            break;
    }
    return session.RouterOutput().lines();
}

QString valueOf(const QStringList& lines, const QString& marker) {
    for (const QString& line : lines) {
        if (line.contains(marker))
            return ReplyValue(line, QLatin1Char(':'), 1);
    }
    return {};
}

bool accountKept(RouterSession& session, const QString& transport, const QString& userName,
                 const QString& password) {
    const QStringList lines =
        listingOf(session, QStringLiteral("pppoe show transport ") + transport);
    return valueOf(lines, QStringLiteral("Dialout username:")) == userName &&
           valueOf(lines, QStringLiteral("Dialout password:")) == password;
}

bool lanAddressKept(RouterSession& session, const TIpResult& range) {
    const QStringList lines = listingOf(session, QStringLiteral("ip show interface iplan"));
    return valueOf(lines, QStringLiteral("Ipaddr")) == range.routerAddress &&
           valueOf(lines, QStringLiteral("Mask")) == range.netmask;
}

// A row of the range listing that holds both addresses as columns of their own.
bool rangeListed(const QStringList& lines, const QString& start, const QString& end) {
    for (const QString& line : lines) {
        QStringList columns = line.split(QLatin1Char('|'));
        for (QString& column : columns)
            column = column.trimmed();
        if (columns.contains(start) && columns.contains(end))
            return true;
    }
    return false;
}

bool dhcpKept(RouterSession& session, const SaveSettings& s) {
    const QString status =
        valueOf(listingOf(session, QStringLiteral("dhcpserver show")), QStringLiteral("Status:"));
    const bool enabled = status.contains(QLatin1String("ENABLED"));
    if (s.dhcpToBeDisabled)
        return !enabled;
    const TIpResult range = ParseLanRange(s.localRange, s.DhcpRangeStart, s.DhcpRangeEnd);
    return enabled &&
           rangeListed(listingOf(session, QStringLiteral("dhcpserver subnet 1 list ipranges")),
                       range.rangeStartAddress, range.rangeEndAddress);
}

bool routesKept(RouterSession& session, const SaveSettings& s) {
    QStringList listed;
    const int count = ReadVpnRoutes(session, listed);
    if (count != s.sites.size())
        return false;
    for (const QString& site : s.sites) {
        if (!listed.contains(site))
            return false;
    }
    return true;
}

} // namespace

QStringList settingsNotKept(RouterSession& session, const SaveSettings& s) {
    QStringList notKept;
    if (!lanAddressKept(session, ParseLanRange(s.localRange)))
        notKept << QStringLiteral("its new LAN address");
    if (!accountKept(session, kInternetTransport, s.internetUserName, s.internetPassword))
        notKept << QStringLiteral("the Internet account");
    if (!accountKept(session, kSiteTransport, s.siteUserName, s.sitePassword))
        notKept << QStringLiteral("the site account");
    if (!dhcpKept(session, s))
        notKept << QStringLiteral("the DHCP server settings");
    if (!routesKept(session, s))
        notKept << QStringLiteral("the routes to the other sites");
    return notKept;
}

int promptsIn(const QStringList& lines) {
    int prompts = 0;
    for (const QString& line : lines)
        prompts += static_cast<int>(line.count(kPrompt));
    return prompts;
}
