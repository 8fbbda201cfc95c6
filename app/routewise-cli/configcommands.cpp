#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/routerclosing.h"

int runSave(CommandContext& context) {
    const bool confirmed = saveRouterConfiguration(context.session, context.progress);
    return reportStore(context, confirmed, QStringLiteral("save"),
                       QStringLiteral("the saved configuration"));
}

int runRestart(CommandContext& context) {
    restartRouter(context.session);
    context.printer.printFields({{QStringLiteral("restart"), QStringLiteral("sent")}});
    return exitStatus(ExitCode::Done);
}
