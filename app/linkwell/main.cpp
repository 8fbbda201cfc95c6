#include "linkwell/linkwellrun.h"
#include "linkwell/messageboxes.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "platform/realpacer.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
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
