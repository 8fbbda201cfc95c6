#include "app/desktopentry/desktopentry.h"
#include "app/discstart/discstartrun.h"
#include "widgets/mirroredplaces.h"

#include <cstring>

#include <QApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[]) {
    // Answered in a terminal without a display, before any window system.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        QTextStream(stdout) << "discstart " ROUTEWISE_VERSION "\n";
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        QTextStream(stdout) << "Usage: discstart\n\nThe disc launcher: started in the operator's "
                               "kit folder, it shows the kit's menu.\n";
        return 0;
    }
    QApplication app(argc, argv);
    MirrorPlacedControls(app);
    NameWindowsAfterDesktopEntry(kDiscstartDesktopEntry);
    // The kit's installer starts the launcher that started it again once it has installed, so
    // that the first run ends with the menu, wherever this launcher is installed.
    qputenv("ROUTEWISE_LAUNCHER", QFile::encodeName(QCoreApplication::applicationFilePath()));
    return RunDiscstart();
}
