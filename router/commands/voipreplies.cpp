#include "router/commands/voipreplies.h"

#include "router/replyvalue.h"

namespace {

void takeIfMarked(const QString& line, const char* marker, QString& field) {
    if (line.contains(QLatin1String(marker)))
        field = ReplyValue(line, QLatin1Char('='), 2);
}

void takeEndpointLine(const QString& line, TRouterVoIPInfo& info) {
    TVoIPSetings& sip = info.sipSettings;
    takeIfMarked(line, "ImVoipEndpoint::loginName", info.voipNumber);
    takeIfMarked(line, "ImVoipEndpoint::password", info.voipPassword);
    takeIfMarked(line, "regstatus", info.registrationStatus);
    takeIfMarked(line, "ImVoipEndpoint::registrar ", sip.registrar);
    takeIfMarked(line, "ImVoipEndpoint::registrarPort", sip.registrarPort);
    takeIfMarked(line, "ImVoipEndpoint::regExpires", sip.regExpires);
    takeIfMarked(line, "ImVoipEndpoint::userDomain", sip.userDomain);
    takeIfMarked(line, "ImVoipEndpoint::outboundserver ", sip.outboundProxy);
    takeIfMarked(line, "ImVoipEndpoint::outboundserverPort", sip.outboundProxyPort);
    if (line.contains(QLatin1String("ImVoipEndpoint::callWaitEnabled"))) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        info.callWaitEnabled = equals >= 0 && line.mid(equals + 1).contains(QLatin1String("true"));
    }
}

} // namespace

void scanEndpointListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                         TRouterVoIPInfo& info) {
    cursor.scan(output, [&info](const QString& line) {
        takeEndpointLine(line, info);
        return LineTake::Next;
    });
}

void scanEndpointListing(const QStringList& lines, TRouterVoIPInfo& info) {
    for (const QString& line : lines)
        takeEndpointLine(line, info);
}
