#include "app/routewise/automaticlogon.h"

#include "config/appcontext.h"
#include "pc/networkcards.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/ttestresults.h"
#include "utility/routerlogonfields.h"

namespace {

bool attempt(RouterSession& session, const QString& password, const RouterAddress& address,
             TTestResults& routerLogonResult) {
    routerLogonResult = TTestResults{};
    RouterLogon(session, password, address, routerLogonResult);
    return routerLogonResult.logonOk;
}

} // namespace

bool RunAutomaticLogon(AppContext& context, RouterSession& session, RouterLogonFields& fields,
                       const QString& stored, NetworkCardTable& networkCardTable,
                       TTestResults& routerLogonResult) {
    const QString factory = context.FactoryAdminPassword;
    const RouterAddress routerIP = ReadRouterAddress(context.setupIni);

    if (!stored.isEmpty() && attempt(session, stored, routerIP, routerLogonResult)) {
        fields.setRouterAddress(routerIP.text);
        fields.setRouterPassword(stored);
        return true;
    }
    if (attempt(session, factory, routerIP, routerLogonResult)) {
        fields.setRouterAddress(routerIP.text);
        return true;
    }
    if (context.networkBackend == nullptr)
        return false;
    BuildNetworkCardTable(*context.networkBackend, ListNetworkCards(*context.networkBackend),
                          networkCardTable);
    for (const TNetworkCardInfo& card : networkCardTable) {
        // An adapter without a gateway names no router to try.
        if (card.DefaultGateway.isEmpty())
            continue;
        const RouterAddress gateway = parseRouterAddress(card.DefaultGateway);
        for (const QString& password : {factory, stored}) {
            if (password.isEmpty())
                continue;
            if (attempt(session, password, gateway, routerLogonResult)) {
                fields.setRouterAddress(card.DefaultGateway);
                fields.setRouterPassword(password);
                return true;
            }
        }
    }
    return false;
}
