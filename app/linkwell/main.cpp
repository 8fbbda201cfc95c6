/*
 * Starts the configurator: --version and --help are answered and left at once, then the
 * application object and its style are set up. A single-run check decides whether this process
 * goes on or leaves the work to the one already running. LinkwellRun then owns the course from the
 * logon dialog to the main window, and the event loop runs until the main window reports that it
 * has finished.
 */
#include "app/desktopentry/desktopentry.h"
#include "linkwell/linkwellrun.h"
#include "linkwell/messageboxes.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/bringforward.h"
#include "messages/focusmarkstyle.h"
#include "platform/realpacer.h"
#include "platform/singlerun.h"
#include "widgets/mirroredplaces.h"

#include <cstring>

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Answered in a terminal without a display, before any window system.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << "linkwell " ROUTEWISE_VERSION "\n";
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        QTextStream(stdout) << "Usage: linkwell\n\nThe VPN-site configurator: logs on to the "
                               "router and sets up the operator's VPN-site service.\n";
        return 0;
    }
    QApplication app(argc, argv);
    MirrorPlacedControls(app);
    QApplication::setStyle(new FocusMarkStyle);
    NameWindowsAfterDesktopEntry(kLinkwellDesktopEntry);
    QApplication::setApplicationVersion(QStringLiteral(ROUTEWISE_VERSION));
    // One configurator per user: a second start brings the first one's window forward.
    SingleRun single(QStringLiteral("linkwell"));
    if (single.outcome() == SingleRun::Outcome::Handed) {
        QTextStream(stderr) << "linkwell: already running; its window comes forward.\n";
        return 0;
    }
    RealPacer pacer;
    MessageBoxes messages;
    LinkwellRun run(pacer, messages);
    // Before the main window shows, the logon dialog is the one to bring forward.
    QObject::connect(&single, &SingleRun::comeForwardAsked, [&run, &single] {
        if (run.mainWindow().isVisible())
            BringForward(&run.mainWindow(), single.activationToken());
        else
            BringForward(&run.logonDialog(), single.activationToken());
    });
    if (!run.start())
        return 0;
    // Queued, because quit() does nothing before exec() runs: a finished signal sent earlier waits
    // as an event and still ends the loop.
    QObject::connect(&run.mainWindow(), &TfrmLinkwellMain::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
