#include "router/firewallprompt.h"

#include "config/appcontext.h"
#include "config/mainsettings.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"

RouterSession::FirewallPrompt makeFirewallPrompt(AppContext& context) {
    return [&context]() -> QString {
        const QString text =
            context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("FierwallError"));
        if (!context.presenter->askRetryCancel(text))
            return {};
        context.pacer->processMessages();
        return ReadRouterAddress(context.setupIni);
    };
}
