#include "app/routewise-cli/clirun.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/helptext.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/routerclosing.h"
#include "app/routewise-cli/secretinput.h"
#include "app/routewise-cli/stderrprogress.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

#include <QTextStream>

namespace {

int refuse(QTextStream& err, const QString& message) {
    err << "routewise-cli: " << message << '\n';
    err.flush();
    return exitStatus(ExitCode::BadUsage);
}

QString inputSecretName(CliCommand command) {
    switch (command) {
    case CliCommand::IspSet:
        return QStringLiteral("account password");
    case CliCommand::AdminPasswordSet:
        return QStringLiteral("new administrator password");
    default:
        return QStringLiteral("WPA key");
    }
}

QString checkAddress(const QString& address) {
    if (isPlainRouterText(address) && parseRouterAddress(address).valid)
        return {};
    return QStringLiteral("\"%1\" is no router address (HOST or HOST:PORT)").arg(address);
}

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
    logOutOfRouter(context.session);
    return commandStatus;
}

// Everything the command needs from outside, checked before anything goes to the router.
struct Prepared {
    QString address;
    QString password;
    QString inputSecret;
    QString error;
};

Prepared prepare(const CliRequest& request, const KitSettings& kit, CliEnvironment& environment) {
    Prepared prepared;
    prepared.error = kit.problem();
    if (!prepared.error.isEmpty())
        return prepared;
    prepared.address = kit.routerAddress();
    prepared.error = checkAddress(prepared.address);
    if (!prepared.error.isEmpty())
        return prepared;
    const SecretRead password =
        readAdminPassword(request.passwordFile, environment.passwordVariable, kit);
    prepared.password = password.value;
    prepared.error = password.error;
    if (!prepared.error.isEmpty() || !request.readsStandardInput())
        return prepared;
    const SecretRead secret = readSecretLine(environment.input, inputSecretName(request.command));
    prepared.inputSecret = secret.value;
    prepared.error = secret.error;
    return prepared;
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
    const KitSettings kit(request);
    const Prepared prepared = prepare(request, kit, environment);
    if (!prepared.error.isEmpty())
        return refuse(environment.err, prepared.error);

    StderrProgress progress(environment.err);
    RouterSession session(environment.pacer);
    OutputPrinter printer(environment.out, request.json, request.showSecrets);
    CommandContext context{request,
                           kit,
                           session,
                           progress,
                           printer,
                           environment.err,
                           prepared.address,
                           prepared.password,
                           prepared.inputSecret};
    if (request.command == CliCommand::Diagnose)
        return runDiagnose(context);
    return runLoggedOn(context);
}
