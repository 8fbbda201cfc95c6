// The VPN-site configurator's start-up as its main runs it, up to its logon dialog on the
// screen.

#include "bench/startup/firstpaint.h"
#include "linkwell/linkwellrun.h"
#include "linkwell/messageboxes.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "messages/focusmarkstyle.h"
#include "platform/realpacer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    QApplication::setApplicationName(QStringLiteral("linkwell"));
    QApplication::setApplicationVersion(QStringLiteral(ROUTEWISE_VERSION));
    ExitOnFirstPaint<TfrmLinkwellLogon> exitOnPaint;
    app.installEventFilter(&exitOnPaint);
    RealPacer pacer;
    MessageBoxes messages;
    LinkwellRun run(pacer, messages);
    run.start();
    return 0;
}
