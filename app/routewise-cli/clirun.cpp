#include "app/routewise-cli/clirun.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/errorline.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/helptext.h"
#include "app/routewise-cli/kitcheckcommand.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/runinputs.h"
#include "app/routewise-cli/stderrprogress.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "utility/closingsteps.h"

#include <QTextStream>

namespace {

int runCommand(CommandContext& context, const TTestResults& logon) {
    switch (context.request.command) {
    case CliCommand::Logon:
        return runLogon(context, logon);
    case CliCommand::IspShow:
        return runIspShow(context);
    case CliCommand::IspSet:
        return runIspSet(context);
    case CliCommand::WirelessShow:
        return runWirelessShow(context);
    case CliCommand::WirelessSet:
        return runWirelessSet(context);
    case CliCommand::VoipShow:
        return runVoipShow(context);
    case CliCommand::AdminPasswordSet:
        return runAdminPasswordSet(context);
    case CliCommand::Ping:
        return runPing(context);
    case CliCommand::Save:
        return runSave(context);
    case CliCommand::Restart:
        return runRestart(context);
    default:
        return exitStatus(ExitCode::BadUsage);
    }
}

// Only a session that is logged on hears "user logout": after a refusal the router would take
// it for another password.
int runLoggedOn(CommandContext& context) {
    TTestResults logon;
    const int status = logOn(context, logon);
    if (status != exitStatus(ExitCode::Done))
        return status;
    const int commandStatus = runCommand(context, logon);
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
    if (request.command == CliCommand::KitCheck)
        return runKitCheck(request, environment);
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
                           inputs.inputSecret};
    if (request.command == CliCommand::Diagnose)
        return runDiagnose(context);
    return runLoggedOn(context);
}
