#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"

int runDiagnose(CommandContext& context) {
    reportError(context, QStringLiteral("diagnose is not available yet"));
    return exitStatus(ExitCode::BadUsage);
}
