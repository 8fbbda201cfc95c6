#include "router/commands/voipinfo.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/commandtext.h"
#include "router/commands/promptwait.h"
#include "router/commands/voipreplies.h"
#include "router/routersession.h"

namespace {

constexpr int kReadPasses = 30;
constexpr int kSaveProgressRange = 180;
constexpr int kPromptPasses = 16;

// The endpoint's console item: "1" is item 0. -1 when `endpoint` names no endpoint.
int consoleItem(const QString& endpoint) {
    bool ok = false;
    const int number = endpoint.toInt(&ok);
    return ok && number >= 1 ? number - 1 : -1;
}

void readEndpoint(RouterSession& session, int item, TRouterVoIPInfo& info) {
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("console enable"));
    pacer.processMessages();
    session.SendRouterLine(QStringLiteral("im show ImVoipEndpoint item") + QString::number(item));
    pacer.processMessages();
    pacer.sleep(1000);
    // Every pass runs: later lines and passes overwrite earlier values.
    LineScanCursor cursor;
    for (int pass = 1; pass <= kReadPasses; ++pass) {
        pacer.processMessages();
        pacer.sleep(300);
        scanEndpointListing(cursor, session.RouterOutput(), info);
    }
}

void leaveConsole(RouterSession& session) {
    Pacer& pacer = session.pacer();
    session.SendRouterLine(QStringLiteral("exit"));
    pacer.sleep(200);
    pacer.processMessages();
    session.SendRouterLine(QString(), RouterSession::LineEnd::CrLfAndEmptyLine);
    pacer.sleep(300);
    pacer.processMessages();
}

void sendSipSettings(RouterSession& session, const QString& endpoint,
                     const TVoIPSetings& settings) {
    const QString prefix =
        QStringLiteral("voip endpoint ") + endpoint + QStringLiteral(" set sip ");
    session.SendRouterLine(prefix + QStringLiteral("regproxy ") + settings.registrar);
    session.SendRouterLine(prefix + QStringLiteral("regport ") + settings.registrarPort);
    session.SendRouterLine(prefix + QStringLiteral("regexpires ") + settings.regExpires);
    session.SendRouterLine(prefix + QStringLiteral("userdomain ") + settings.userDomain);
    session.SendRouterLine(prefix + QStringLiteral("outboundserver ") + settings.outboundProxy);
    session.SendRouterLine(prefix + QStringLiteral("outboundserverport ") +
                           settings.outboundProxyPort);
}

// The identity lines carry a CR LF of their own, so an empty line follows each.
void sendIdentity(RouterSession& session, const QString& endpoint, const QString& number,
                  const QString& password) {
    const QString prefix = QStringLiteral("voip set endpoint ") + endpoint + QLatin1Char(' ');
    session.SendRouterLine(prefix + QStringLiteral("epname ") + number,
                           RouterSession::LineEnd::CrLfAndEmptyLine);
    session.SendRouterLine(prefix + QStringLiteral("loginName ") + number,
                           RouterSession::LineEnd::CrLfAndEmptyLine);
    session.SendRouterLine(prefix + QStringLiteral("password ") + password,
                           RouterSession::LineEnd::CrLfAndEmptyLine);
    session.SendRouterLine(prefix + QStringLiteral("displayname ") + number,
                           RouterSession::LineEnd::CrLfAndEmptyLine);
}

bool allPlain(const TVoIPSetings& settings, const QString& password, const QString& number,
              const QString& endpoint, const QString& rtpPort) {
    return valuesArePlain({settings.registrar, settings.registrarPort, settings.regExpires,
                           settings.userDomain, settings.outboundProxy, settings.outboundProxyPort,
                           password, number, endpoint, rtpPort});
}

} // namespace

void LoadVoIPInfo(RouterSession& session, const QString& endpoint, TRouterVoIPInfo& info) {
    info.voipNumber.clear();
    const int item = consoleItem(endpoint);
    if (item < 0)
        return;
    if (session.RouterConnected())
        readEndpoint(session, item, info);
    leaveConsole(session);
}

RouterResult SaveVoIPInfo(RouterSession& session, Progress& progress, bool setSipProtocol,
                          bool silenceSuppression, bool callWait, const TVoIPSetings& settings,
                          const QString& password, const QString& number, const QString& endpoint,
                          const QString& rtpPort) {
    if (!allPlain(settings, password, number, endpoint, rtpPort))
        return {RouterOutcome::RefusedBeforeSending};
    if (!session.RouterConnected())
        return {RouterOutcome::NotConnected};
    progress.show(QStringLiteral("Saving VoIP information..."), kSaveProgressRange);
    session.pacer().processMessages();
    // A prompt left over from an earlier command must not confirm this store.
    session.RouterOutput().clear();
    const RouterReplyMark mark = markReplies(session);
    if (setSipProtocol)
        session.SendRouterLine(QStringLiteral("voip set protocol sip"));
    session.SendRouterLine(silenceSuppression
                               ? QStringLiteral("voip set sip silencesuppression enable")
                               : QStringLiteral("voip set sip silencesuppression disabled"));
    session.SendRouterLine(
        QStringLiteral("voip set endpoint ") + endpoint +
        (callWait ? QStringLiteral(" call wait enabled") : QStringLiteral(" call wait disabled")));
    session.SendRouterLine(QStringLiteral("voip set rtp port ") + rtpPort);
    sendSipSettings(session, endpoint, settings);
    sendIdentity(session, endpoint, number, password);
    return routerResult(session, mark, waitForPromptAfterSave(session, progress, kPromptPasses, 1));
}
