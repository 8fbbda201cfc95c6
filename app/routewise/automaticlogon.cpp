#include "app/routewise/automaticlogon.h"

#include "config/appcontext.h"
#include "config/mainsettings.h"
#include "pc/networkcards.h"
#include "router/routerlogon.h"
#include "router/ttestresults.h"
#include "utility/routerlogonfields.h"

namespace {

bool attempt(RouterSession& session, const QString& password, const QString& address,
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
    const QString routerIP = ReadRouterAddress(context.setupIni);

    if (!stored.isEmpty() && attempt(session, stored, routerIP, routerLogonResult)) {
        fields.setRouterAddress(routerIP);
        fields.setRouterPassword(stored);
        return true;
    }
    if (attempt(session, factory, routerIP, routerLogonResult)) {
        fields.setRouterAddress(routerIP);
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
        for (const QString& password : {factory, stored}) {
            if (password.isEmpty())
                continue;
            if (attempt(session, password, card.DefaultGateway, routerLogonResult)) {
                fields.setRouterAddress(card.DefaultGateway);
                fields.setRouterPassword(password);
                return true;
            }
        }
    }
    return false;
}
