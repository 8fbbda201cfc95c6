// Routewise's own start-up, as main runs it, up to the logon dialog on the screen. Run it in an
// operator kit folder with "/UTIL".

#include "app/routewise/routewiserun.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "bench/startup/firstpaint.h"
#include "messages/focusmarkstyle.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    ExitOnFirstPaint<TfrmRouterLogin> exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    RoutewiseRun run{RoutewiseEnvironment{}};
    if (const std::optional<int> exitCode = run.start(QCoreApplication::arguments().mid(1)))
        return *exitCode;
    return QApplication::exec();
}
