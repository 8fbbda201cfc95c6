#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "platform/pinger.h"
#include "router/routersession.h"
#include "utility/pingreport.h"

#include <QDateTime>

static_assert(exitStatus(ExitCode::NoIcmpHandle) == kNoIcmpHandleExitCode);

int runPing(CommandContext& context) {
    Pinger pinger;
    pinger.open();
    QStringList text;
    const PingTestOutcome outcome =
        RunPingTest(pinger, context.session.pacer(), context.request.host,
                    QDateTime::currentDateTime(), [&text](const QString& line) { text << line; });
    if (outcome == PingTestOutcome::NoIcmpHandle) {
        reportError(context, QStringLiteral("no ICMP handle could be opened on this computer"));
        return exitStatus(ExitCode::NoIcmpHandle);
    }
    context.printer.printLines(QStringLiteral("ping"), text);
    return exitStatus(ExitCode::Done);
}
