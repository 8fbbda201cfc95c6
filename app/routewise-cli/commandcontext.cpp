#include "app/routewise-cli/commandcontext.h"

#include "app/routewise-cli/errorline.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/outputprinter.h"
#include "router/routeroutput.h"
#include "router/routersession.h"

void reportError(CommandContext& context, const QString& message) {
    writeErrorLine(context.err, message);
}

bool routerStayed(CommandContext& context) {
    if (!context.session.RouterSessionClosed())
        return true;
    reportError(
        context,
        QStringLiteral("the router at %1 closed the connection").arg(context.routerAddress.text));
    return false;
}

bool routerListed(CommandContext& context, const QString& lastLine, const QString& what) {
    if (!context.session.RouterOutput().firstLineContaining(lastLine).isEmpty())
        return true;
    reportError(context, QStringLiteral("the router did not answer: it did not list %1").arg(what));
    return false;
}

int reportStore(CommandContext& context, bool confirmed, const QString& name, const QString& what) {
    if (!confirmed) {
        reportError(context, QStringLiteral("the router did not confirm %1").arg(what));
        return exitStatus(ExitCode::StoreNotConfirmed);
    }
    context.printer.printFields({{name, QStringLiteral("stored")}});
    return exitStatus(ExitCode::Done);
}

int reportStore(CommandContext& context, RouterResult result, const QString& name,
                const QString& what) {
    switch (result.outcome) {
    case RouterOutcome::Confirmed:
    case RouterOutcome::NeverConfirmed:
        break;
    case RouterOutcome::NotConnected:
        reportError(context, QStringLiteral("the router did not confirm %1: not connected, "
                                            "nothing was sent")
                                 .arg(what));
        return exitStatus(ExitCode::StoreNotConfirmed);
    case RouterOutcome::RefusedBeforeSending:
        reportError(context, QStringLiteral("the router did not confirm %1: a value holds a "
                                            "control character, nothing was sent")
                                 .arg(what));
        return exitStatus(ExitCode::StoreNotConfirmed);
    case RouterOutcome::StoppedAnswering:
        reportError(
            context,
            QStringLiteral("the router did not confirm %1: it stopped answering").arg(what));
        return exitStatus(ExitCode::StoreNotConfirmed);
    }
    return reportStore(context, static_cast<bool>(result), name, what);
}
