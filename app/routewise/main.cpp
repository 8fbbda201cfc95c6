#include "app/routewise/commandline.h"
#include "app/routewise/routewiserun.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString info = commandLineInfoText(arguments);
    if (!info.isEmpty()) {
        QTextStream(stdout) << info;
        return 0;
    }
    RoutewiseRun run{RoutewiseEnvironment{}};
    if (const std::optional<int> exitCode = run.start(arguments))
        return *exitCode;
    return QApplication::exec();
}
