#include "app/desktopentry/desktopentry.h"
#include "app/routewise/commandline.h"
#include "app/routewise/routewiserun.h"
#include "messages/focusmarkstyle.h"
#include "widgets/mirroredplaces.h"
#include "wizard/wizardplugins.h"

#include <QApplication>
#include <QTextStream>

namespace {

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version answer in a terminal without a display, so before any window system.
    const QString info = commandLineInfoText(argumentsOf(argc, argv));
    if (!info.isEmpty()) {
        QTextStream(stdout) << info;
        return 0;
    }
    // No mode: a terminal user learns why nothing shows, and the run ends here, as it would
    // before any window showed.
    const QStringList given = argumentsOf(argc, argv);
    const RoutewiseCommandLine mode = ParseRoutewiseCommandLine(given);
    if (!mode.WizardMode && !mode.UtilityMode) {
        QTextStream(stderr) << commandLineUsageLine(given) << '\n';
        return 0;
    }
    ReserveWebViewContext();
    QApplication app(argc, argv);
    // Qt has taken its own options (-reverse, -style, ...) by now: what is left is ours to judge.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (const QString usage = commandLineUsageLine(arguments); !usage.isEmpty())
        QTextStream(stderr) << usage << '\n';
    MirrorPlacedControls(app);
    NameWindowsAfterDesktopEntry(RoutewiseDesktopEntry(mode.WizardMode, mode.UtilityMode));
    QApplication::setStyle(new FocusMarkStyle);
    RoutewiseEnvironment environment;
    environment.onePerKit = true;
    RoutewiseRun run{environment};
    if (const std::optional<int> exitCode = run.start(arguments))
        return *exitCode;
    return QApplication::exec();
}
