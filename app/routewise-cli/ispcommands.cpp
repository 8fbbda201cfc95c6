#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "router/commands/ispaccount.h"

namespace {

ReportFields ispFields(const TTRouterUserInfo& info) {
    return {
        {QStringLiteral("userName"), info.userName},
        {QStringLiteral("realm"), info.realm},
        {QStringLiteral("accountPassword"), info.accountPassword, true},
        {QStringLiteral("wanAddress"), info.wanAddress},
        {QStringLiteral("lanAddress"), info.lanAddress},
        {QStringLiteral("lanMask"), info.lanMask},
    };
}

} // namespace

int runIspShow(CommandContext& context) {
    TTRouterUserInfo info;
    LoadISPInfo(context.session, context.progress, context.kit.splitRealm(), true,
                QStringLiteral("wanlink"), info);
    if (!routerStayed(context))
        return exitStatus(ExitCode::NotReachable);
    // The account's listing comes last and ends with its password.
    if (!routerListed(context, QStringLiteral("Dialout password:"), QStringLiteral("the account")))
        return exitStatus(ExitCode::NotReachable);
    context.printer.printFields(ispFields(info));
    return exitStatus(ExitCode::Done);
}

int runIspSet(CommandContext& context) {
    const RouterResult confirmed = SaveISPInfo(context.session, context.progress,
                                               context.request.account, context.inputSecret);
    return reportStore(context, confirmed, QStringLiteral("isp"),
                       QStringLiteral("the ISP account"));
}
