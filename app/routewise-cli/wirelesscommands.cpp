#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/wirelesschanges.h"
#include "router/commands/wirelessinfo.h"

namespace {

ReportFields wirelessFields(const TWirelessInfo& info) {
    return {
        {QStringLiteral("wirelessEnabled"), info.wirelessEnabled},
        {QStringLiteral("essid"), info.essid},
        {QStringLiteral("wpaEnabled"), info.wpaEnabled},
        {QStringLiteral("wpa1Enabled"), info.wpa1Enabled},
        {QStringLiteral("preSharedKey"), info.preSharedKey, true},
        {QStringLiteral("defaultChannel"), info.defaultChannel},
    };
}

} // namespace

int runWirelessShow(CommandContext& context) {
    TWirelessInfo info;
    LoadWirelessInfo(context.session, info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    if (!wirelessListedInFull(info)) {
        reportError(context, QStringLiteral("the router did not answer: it did not list its "
                                            "wireless settings"));
        return exitStatus(ExitCode::NotReachable);
    }
    context.printer.printFields(wirelessFields(info));
    return exitStatus(ExitCode::Done);
}

int runWirelessSet(CommandContext& context) {
    TWirelessInfo info;
    LoadWirelessInfo(context.session, info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    // The whole record goes back: a field the router did not list would be sent as a default.
    if (!wirelessListedInFull(info)) {
        reportError(context, QStringLiteral("the router did not list its wireless settings; "
                                            "nothing was stored"));
        return exitStatus(ExitCode::NotReachable);
    }
    WirelessChanges changes = context.request.wireless;
    if (changes.keyFromStdin)
        changes.preSharedKey = context.inputSecret;
    applyWirelessChanges(changes, info);
    const QString refusal = wirelessRefusal(info);
    if (!refusal.isEmpty()) {
        reportError(context, refusal + QStringLiteral("; nothing was stored"));
        return exitStatus(ExitCode::BadUsage);
    }
    const RouterResult confirmed = SaveWirelessInfo(context.session, context.progress, info);
    return reportStore(context, confirmed, QStringLiteral("wireless"),
                       QStringLiteral("the wireless settings"));
}
