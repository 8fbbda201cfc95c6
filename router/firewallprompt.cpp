#include "router/firewallprompt.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"

RouterSession::FirewallPrompt makeFirewallPrompt(AppContext& context) {
    return [&context]() -> QString {
        const QString text =
            context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("FierwallError"));
        if (!context.presenter->askRetryCancel(text))
            return {};
        context.pacer->processMessages();
        return context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("RouterIP"),
                                           QStringLiteral("0.0.0.0"));
    };
}
