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

// Empty when the prompt did not come: the router stopped answering.
QStringList listingOf(RouterSession& session, const QString& command) {
    session.RouterOutput().clear();
    session.SendRouterLine(command);
    Pacer& pacer = session.pacer();
    for (int pass = 0; pass < kListingPasses; ++pass) {
        pacer.sleep(kListingPassMs);
        pacer.processMessages();
        if (session.RouterOutput().indexOfLineContaining(kPrompt) >= 0)
            return session.RouterOutput().lines();
    }
    return {};
}

QString valueOf(const QStringList& lines, const QString& marker) {
    for (const QString& line : lines) {
        if (line.contains(marker))
            return ReplyValue(line, QLatin1Char(':'), 1);
    }
    return {};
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

// One read-back; it stops at the first listing the router leaves unanswered.
class ReadBack {
public:
    ReadBack(RouterSession& session, const SaveSettings& settings)
        : m_session(session)
        , m_s(settings) {}

    SavedSettingsCheck run() {
        const TIpResult range = ParseLanRange(m_s.localRange, m_s.DhcpRangeStart, m_s.DhcpRangeEnd);
        const QStringList lan = listing(QStringLiteral("ip show interface iplan"));
        note(valueOf(lan, QStringLiteral("Ipaddr")) == range.routerAddress &&
                 valueOf(lan, QStringLiteral("Mask")) == range.netmask,
             QStringLiteral("its new LAN address"));
        note(accountKept(kInternetTransport, m_s.internetUserName, m_s.internetPassword),
             QStringLiteral("the Internet account"));
        note(accountKept(kSiteTransport, m_s.siteUserName, m_s.sitePassword),
             QStringLiteral("the site account"));
        note(dhcpKept(range), QStringLiteral("the DHCP server settings"));
        note(routesKept(), QStringLiteral("the routes to the other sites"));
        return m_check;
    }

private:
    QStringList listing(const QString& command) {
        if (!m_check.answered)
            return {};
        const QStringList lines = listingOf(m_session, command);
        m_check.answered = !lines.isEmpty();
        return lines;
    }

    void note(bool kept, const QString& what) {
        if (m_check.answered && !kept)
            m_check.notKept << what;
    }

    bool accountKept(const QString& transport, const QString& userName, const QString& password) {
        const QStringList lines = listing(QStringLiteral("pppoe show transport ") + transport);
        return valueOf(lines, QStringLiteral("Dialout username:")) == userName &&
               valueOf(lines, QStringLiteral("Dialout password:")) == password;
    }

    bool dhcpKept(const TIpResult& range) {
        const QString status =
            valueOf(listing(QStringLiteral("dhcpserver show")), QStringLiteral("Status:"));
        const bool enabled = status.contains(QLatin1String("ENABLED"));
        if (m_s.dhcpToBeDisabled)
            return !enabled;
        return enabled && rangeListed(listing(QStringLiteral("dhcpserver subnet 1 list ipranges")),
                                      range.rangeStartAddress, range.rangeEndAddress);
    }

    bool routesKept() {
        if (!m_check.answered)
            return false;
        QStringList listed;
        const int count = ReadVpnRoutes(m_session, listed);
        m_check.answered = promptsIn(m_session.RouterOutput().lines()) > 0;
        if (count != m_s.sites.size())
            return false;
        for (const QString& site : m_s.sites) {
            if (!listed.contains(site))
                return false;
        }
        return true;
    }

    RouterSession& m_session;
    const SaveSettings& m_s;
    SavedSettingsCheck m_check;
};

} // namespace

SavedSettingsCheck checkSavedSettings(RouterSession& session, const SaveSettings& settings) {
    return ReadBack(session, settings).run();
}

int promptsIn(const QStringList& lines) {
    int prompts = 0;
    for (const QString& line : lines)
        prompts += static_cast<int>(line.count(kPrompt));
    return prompts;
}
