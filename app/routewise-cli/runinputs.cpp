#include "app/routewise-cli/runinputs.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/secretinput.h"
#include "router/plainroutertext.h"
#include "router/routeraddress.h"

namespace {

QString inputSecretName(CliCommand command) {
    if (command == CliCommand::IspSet)
        return QStringLiteral("account password");
    if (command == CliCommand::AdminPasswordSet)
        return QStringLiteral("new administrator password");
    return QStringLiteral("WPA key");
}

// The kit's RouterIP is checked here; --router was checked with the arguments.
QString checkAddress(const RouterAddress& address) {
    if (isPlainRouterText(address.text) && address.valid)
        return {};
    return QStringLiteral("\"%1\" is no router address (HOST or HOST:PORT)").arg(address.text);
}

} // namespace

RunInputs gatherRunInputs(const CliRequest& request, const KitSettings& kit,
                          const std::optional<QString>& passwordVariable, QIODevice& input,
                          QTextStream* terminalPrompt) {
    RunInputs inputs;
    inputs.error = kit.problem();
    if (!inputs.error.isEmpty())
        return inputs;
    inputs.routerAddress = parseRouterAddress(kit.routerAddress());
    inputs.error = checkAddress(inputs.routerAddress);
    if (!inputs.error.isEmpty())
        return inputs;
    const SecretRead password = readAdminPassword(request.passwordFile, passwordVariable, kit);
    inputs.adminPassword = password.value;
    inputs.error = password.error;
    if (!inputs.error.isEmpty() || !request.readsStandardInput())
        return inputs;
    const QString what = inputSecretName(request.command);
    const SecretRead secret = terminalPrompt != nullptr
                                  ? askSecretLine(input, *terminalPrompt, what)
                                  : readSecretLine(input, what);
    inputs.inputSecret = secret.value;
    inputs.error = secret.error;
    return inputs;
}
