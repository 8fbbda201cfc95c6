#include "linkwell/linkswitch.h"

#include "linkwell/linkwelltexts.h"
#include "linkwell/savereadback.h"
#include "platform/pacer.h"
#include "router/routerlogon.h"
#include "router/routersession.h"

namespace {

constexpr int kPromptPasses = 15;
constexpr int kPromptPassMs = 200;

bool switchedOn(RouterSession& session) {
    if (!session.RouterConnected() || session.RouterSessionClosed())
        return false;
    session.RouterOutput().clear();
    for (const QString& transport : {kInternetTransport, kSiteTransport})
        session.SendRouterLine(QStringLiteral("pppoe set transport ") + transport +
                               QStringLiteral(" enabled"));
    Pacer& pacer = session.pacer();
    for (int pass = 0; pass < kPromptPasses; ++pass) {
        pacer.sleep(kPromptPassMs);
        pacer.processMessages();
        if (promptsIn(session.RouterOutput().lines()) >= 2)
            return true;
    }
    return false;
}

} // namespace

bool SwitchBothLinksOn(RouterSession& session, const QString& password,
                       const RouterAddress& address) {
    if (switchedOn(session))
        return true;
    TTestResults result;
    RouterLogon(session, password, address, result);
    return result.logonOk && switchedOn(session);
}
