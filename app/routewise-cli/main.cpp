#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/clirun.h"
#include "app/routewise-cli/commandtable.h"
#include "app/routewise-cli/errorline.h"
#include "app/routewise-cli/exitcodes.h"
#include "app/routewise-cli/scaledpacer.h"
#include "app/routewise-cli/windowedapplication.h"
#include "platform/realpacer.h"
#include "platform/terminalinput.h"

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

int refuse(QTextStream& err, const QString& message) {
    writeErrorLine(err, message);
    return exitStatus(ExitCode::BadUsage);
}

// ROUTEWISE_PACE_DIVISOR, a test aid: 1 when unset; 0 when it is no whole number above 0.
int paceDivisor() {
    if (!qEnvironmentVariableIsSet("ROUTEWISE_PACE_DIVISOR"))
        return 1;
    bool ok = false;
    const int divisor = qEnvironmentVariableIntValue("ROUTEWISE_PACE_DIVISOR", &ok);
    return ok && divisor > 0 ? divisor : 0;
}

std::unique_ptr<Pacer> makePacer(int divisor) {
    if (divisor == 1)
        return std::make_unique<RealPacer>();
    return std::make_unique<ScaledPacer>(divisor);
}

std::optional<QString> passwordVariable() {
    if (!qEnvironmentVariableIsSet("ROUTEWISE_PASSWORD"))
        return std::nullopt;
    return qEnvironmentVariable("ROUTEWISE_PASSWORD");
}

} // namespace

int main(int argc, char* argv[]) {
    auto application = std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const CliParse parse = parseCliArguments(QCoreApplication::arguments().mid(1));
    if (!parse.ok())
        return refuse(err, parse.error);
    if (const CliCommandRow* row = commandRow(parse.request.command); row && row->drawsWindows)
        application = windowedApplication(std::move(application), argc, argv);
    const int divisor = paceDivisor();
    if (divisor == 0)
        return refuse(err, QStringLiteral("ROUTEWISE_PACE_DIVISOR wants a whole number above 0"));
    const std::unique_ptr<Pacer> pacer = makePacer(divisor);
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return refuse(err, QStringLiteral("cannot read standard input"));
    CliEnvironment environment{
        *pacer, out, err, input, passwordVariable(), StandardInputIsTerminal()};
    return runCli(parse.request, environment);
}
