// Routewise's own start-up as main runs it, up to the wizard's welcome page on the screen. Run it
// in an operator kit folder with "/WIZZARD".

#include "app/routewise/routewiserun.h"
#include "bench/startup/firstpaint.h"
#include "messages/focusmarkstyle.h"
#include "wizard/welcomepage.h"
#include "wizard/wizardplugins.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    ReserveWebViewContext();
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    ExitOnFirstPaint<WelcomePage> exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    RoutewiseRun run{RoutewiseEnvironment{}};
    if (const std::optional<int> exitCode = run.start(QCoreApplication::arguments().mid(1)))
        return *exitCode;
    return QApplication::exec();
}
