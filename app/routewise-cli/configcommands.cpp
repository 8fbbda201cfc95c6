#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "platform/progress.h"
#include "utility/closingsteps.h"

int runSave(CommandContext& context) {
    const bool confirmed = SaveRouterConfiguration(context.session, context.progress);
    context.progress.close();
    return reportStore(context, confirmed, QStringLiteral("save"),
                       QStringLiteral("the saved configuration"));
}

int runRestart(CommandContext& context) {
    RestartRouter(context.session);
    context.printer.printFields({{QStringLiteral("restart"), QStringLiteral("sent")}});
    return exitStatus(ExitCode::Done);
}
