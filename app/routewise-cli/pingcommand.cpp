#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"

int runPing(CommandContext& context) {
    reportError(context, QStringLiteral("ping is not available yet"));
    return exitStatus(ExitCode::BadUsage);
}
