#include "app/discstart/discstartrun.h"

#include <cstring>

#include <QApplication>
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
    return RunDiscstart();
}
