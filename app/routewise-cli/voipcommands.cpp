#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "router/commands/voipinfo.h"

namespace {

ReportFields voipFields(const TRouterVoIPInfo& info) {
    const TVoIPSetings& sip = info.sipSettings;
    return {
        {QStringLiteral("voipNumber"), info.voipNumber},
        {QStringLiteral("voipPassword"), info.voipPassword, true},
        {QStringLiteral("registrationStatus"), info.registrationStatus},
        {QStringLiteral("callWaitEnabled"), info.callWaitEnabled},
        {QStringLiteral("sipSettings.registrar"), sip.registrar},
        {QStringLiteral("sipSettings.registrarPort"), sip.registrarPort},
        {QStringLiteral("sipSettings.regExpires"), sip.regExpires},
        {QStringLiteral("sipSettings.userDomain"), sip.userDomain},
        {QStringLiteral("sipSettings.outboundProxy"), sip.outboundProxy},
        {QStringLiteral("sipSettings.outboundProxyPort"), sip.outboundProxyPort},
    };
}

} // namespace

int runVoipShow(CommandContext& context) {
    TRouterVoIPInfo info;
    LoadVoIPInfo(context.session, context.request.endpoint, info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    if (!routerListed(context, QStringLiteral("ImVoipEndpoint::callWaitEnabled"),
                      QStringLiteral("the endpoint")))
        return exitStatus(ExitCode::NotReachable);
    context.printer.printFields(voipFields(info));
    return exitStatus(ExitCode::Done);
}
