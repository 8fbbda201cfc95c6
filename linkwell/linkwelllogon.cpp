#include "linkwell/linkwelllogon.h"

#include "linkwell/linkwelltexts.h"
#include "router/routerlogon.h"
#include "router/routersession.h"

TTestResults LinkwellLogon(RouterSession& session, const QString& password,
                           const RouterAddress& address) {
    TTestResults result;
    RouterLogon(session, password, address, result);
    if (!result.logonOk)
        return result;
    session.SendRouterLine(QStringLiteral("pppoe set transport ") + kInternetTransport +
                           QStringLiteral(" disabled"));
    session.SendRouterLine(QStringLiteral("pppoe set transport ") + kSiteTransport +
                           QStringLiteral(" disabled"));
    return result;
}
