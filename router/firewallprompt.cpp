#include "router/firewallprompt.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"

RouterSession::FirewallPrompt makeFirewallPrompt(AppContext& context) {
    return [&context]() -> std::optional<RouterAddress> {
        const QString text =
            context.setupIni.readString(QStringLiteral("MAIN"), QStringLiteral("FierwallError"));
        if (!context.presenter->askRetryCancel(text))
            return std::nullopt;
        context.pacer->processMessages();
        // An empty RouterIP names no router to retry: the retries end there.
        RouterAddress address = ReadRouterAddress(context.setupIni);
        if (address.text.isEmpty())
            return std::nullopt;
        return address;
    };
}
