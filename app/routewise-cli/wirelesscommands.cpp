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

// Every listing names the channel: without one the router listed nothing, and a store would
// send empty values over the router's own.
bool listed(const TWirelessInfo& info) {
    return !info.defaultChannel.isEmpty();
}

} // namespace

int runWirelessShow(CommandContext& context) {
    TWirelessInfo info;
    LoadWirelessInfo(context.session, info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    context.printer.printFields(wirelessFields(info));
    return exitStatus(ExitCode::Done);
}

int runWirelessSet(CommandContext& context) {
    TWirelessInfo info;
    LoadWirelessInfo(context.session, info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    if (!listed(info)) {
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
    const bool confirmed = SaveWirelessInfo(context.session, context.progress, info);
    return reportStore(context, confirmed, QStringLiteral("wireless"),
                       QStringLiteral("the wireless settings"));
}
