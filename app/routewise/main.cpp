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
    // No mode, or an argument it does not know: a terminal user learns why nothing shows. A run
    // without a mode ends here, as it would before any window showed.
    const QStringList given = argumentsOf(argc, argv);
    if (const QString usage = commandLineUsageLine(given); !usage.isEmpty()) {
        QTextStream(stderr) << usage << '\n';
        const RoutewiseCommandLine line = ParseRoutewiseCommandLine(given);
        if (!line.WizardMode && !line.UtilityMode)
            return 0;
    }
    ReserveWebViewContext();
    QApplication app(argc, argv);
    MirrorPlacedControls(app);
    const RoutewiseCommandLine mode = ParseRoutewiseCommandLine(given);
    NameWindowsAfterDesktopEntry(RoutewiseDesktopEntry(mode.WizardMode, mode.UtilityMode));
    QApplication::setStyle(new FocusMarkStyle);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    RoutewiseEnvironment environment;
    environment.onePerKit = true;
    RoutewiseRun run{environment};
    if (const std::optional<int> exitCode = run.start(arguments))
        return *exitCode;
    return QApplication::exec();
}
