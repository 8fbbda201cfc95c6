#include "app/routewise-cli/commandcontext.h"
#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "platform/pinger.h"
#include "router/commands/routersettingsstate.h"
#include "router/ttestresults.h"
#include "utility/closingsteps.h"
#include "utility/diagnosticsrun.h"

namespace {

constexpr int kLinesWithoutVoip = 6;

QString stateWord(TestRowState state) {
    switch (state) {
    case TestRowState::Passed:
        return QStringLiteral("passed");
    case TestRowState::Failed:
        return QStringLiteral("failed");
    default:
        // A line still "Testing" at the end was never decided.
        return QStringLiteral("not tested");
    }
}

int shownLines(const DiagnosticsSettings& settings) {
    return settings.showVoipLine ? kDiagnosticLineCount : kLinesWithoutVoip;
}

QList<ReportFields> checkRows(const DiagnosticsOutcome& outcome, int lines) {
    QList<ReportFields> rows;
    for (int line = 1; line <= lines; ++line) {
        const DiagnosticLine& entry = outcome.lines.at(static_cast<std::size_t>(line - 1));
        rows.append({{QStringLiteral("line"), line},
                     {QStringLiteral("state"), stateWord(entry.state)},
                     {QStringLiteral("label"), entry.label}});
    }
    return rows;
}

int exitStatusOf(const DiagnosticsOutcome& outcome, int lines) {
    for (int line = 1; line <= lines; ++line) {
        if (outcome.lines.at(static_cast<std::size_t>(line - 1)).state == TestRowState::Failed)
            return exitStatus(ExitCode::FirstFailedCheckBase) + line;
    }
    return exitStatus(ExitCode::Done);
}

} // namespace

int runDiagnose(CommandContext& context) {
    Pinger pinger;
    TTestResults routerLogonResult;
    RouterSettingsState records;
    DiagnosticsRun diagnostics(context.session, pinger, context.progress, routerLogonResult,
                               records);
    const DiagnosticsSettings settings = readDiagnosticsSettings(context.kit.setupIni());
    const DiagnosticsOutcome outcome =
        diagnostics.run(settings, context.routerAddress, context.adminPassword);
    // The first check is the logon; only a logged-on session hears the logout.
    if (outcome.lines.front().state == TestRowState::Passed)
        LogOutOfRouter(context.session);
    const int lines = shownLines(settings);
    context.printer.printRows(QStringLiteral("checks"), checkRows(outcome, lines));
    return exitStatusOf(outcome, lines);
}
