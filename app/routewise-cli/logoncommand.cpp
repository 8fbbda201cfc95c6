#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

int logOn(CommandContext& context, TTestResults& result) {
    RouterLogon(context.session, context.adminPassword, context.routerAddress, result);
    if (result.logonOk)
        return exitStatus(ExitCode::Done);
    if (result.logonRefused) {
        reportError(context, QStringLiteral("the router at %1 refused the administrator password")
                                 .arg(context.routerAddress.text));
        return exitStatus(ExitCode::LogonRefused);
    }
    if (context.session.RouterNetworkDown())
        reportError(context, QStringLiteral("the firewall or routing of this computer blocks the "
                                            "connection to %1")
                                 .arg(context.routerAddress.text));
    else
        reportError(context, QStringLiteral("the router at %1 is not reachable or did not answer")
                                 .arg(context.routerAddress.text));
    return exitStatus(ExitCode::NotReachable);
}

int runLogon(CommandContext& context) {
    context.printer.printFields({
        {QStringLiteral("logon"), QStringLiteral("ok")},
        {QStringLiteral("mac"), context.routerMac},
    });
    return exitStatus(ExitCode::Done);
}
