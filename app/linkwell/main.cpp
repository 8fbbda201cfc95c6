#include "linkwell/linkwellrun.h"
#include "linkwell/messageboxes.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/focusmarkstyle.h"
#include "platform/realpacer.h"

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
    QApplication::setStyle(new FocusMarkStyle);
    QApplication::setApplicationName(QStringLiteral("linkwell"));
    QApplication::setApplicationVersion(QStringLiteral(ROUTEWISE_VERSION));
    RealPacer pacer;
    MessageBoxes messages;
    LinkwellRun run(pacer, messages);
    if (!run.start())
        return 0;
    QObject::connect(&run.mainWindow(), &TfrmLinkwellMain::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
