#include "app/routewise-cli/clirun.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/commandtable.h"
#include "app/routewise-cli/errorline.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/helptext.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/runinputs.h"
#include "app/routewise-cli/stderrprogress.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "utility/closingsteps.h"

#include <QTextStream>

namespace {

// Only a session that is logged on hears "user logout": after a refusal the router would take
// it for another password.
int runLoggedOn(CommandContext& context, const CliCommandRow& row) {
    TTestResults logon;
    const int status = logOn(context, logon);
    if (status != exitStatus(ExitCode::Done))
        return status;
    context.routerMac = logon.macAddress;
    const int commandStatus = row.run(context);
    LogOutOfRouter(context.session);
    return commandStatus;
}

} // namespace

int runCli(const CliRequest& request, CliEnvironment& environment) {
    if (request.command == CliCommand::Help) {
        environment.out << helpText();
        return exitStatus(ExitCode::Done);
    }
    if (request.command == CliCommand::Version) {
        environment.out << "routewise-cli " << ROUTEWISE_VERSION << '\n';
        return exitStatus(ExitCode::Done);
    }
    const CliCommandRow* row = commandRow(request.command);
    if (row == nullptr)
        return exitStatus(ExitCode::BadUsage);
    if (row->runLocal != nullptr)
        return row->runLocal(request, environment);
    const KitSettings kit(request);
    const RunInputs inputs =
        gatherRunInputs(request, kit, environment.passwordVariable, environment.input,
                        environment.inputIsTerminal ? &environment.err : nullptr);
    if (!inputs.error.isEmpty()) {
        writeErrorLine(environment.err, inputs.error);
        return exitStatus(ExitCode::BadUsage);
    }

    StderrProgress progress(environment.err);
    RouterSession session(environment.pacer);
    session.setFastWaits(request.fast || kit.fastRouterWaits());
    OutputPrinter printer(environment.out, request.json, request.showSecrets);
    CommandContext context{request,
                           kit,
                           session,
                           progress,
                           printer,
                           environment.err,
                           inputs.routerAddress,
                           inputs.adminPassword,
                           inputs.inputSecret,
                           {}};
    if (row->runLoggingOn != nullptr)
        return row->runLoggingOn(context);
    return runLoggedOn(context, *row);
}
