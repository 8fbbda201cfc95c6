#include "app/discstart/discstartmessages.h"
#include "app/discstart/discstartstartup.h"
#include "app/discstart/launcherstyle.h"
#include "app/discstart/unitdiscstartmain.h"
#include "messages/dialogpresenter.h"
#include "messages/focusmarkstyle.h"
#include "platform/elevation.h"
#include "platform/processshell.h"

#include <cstring>

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace {

void showStartFailure(const QString& errorText) {
    AppContext bare;
    bare.AppTitle = DiscstartAppTitle();
    DialogPresenter(bare).showSystemMessage(bare.AppTitle, errorText);
}

} // namespace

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
    app.setStyle(new FocusMarkStyle(new LauncherStyle));
    ProcessShell startApp;

    TDiscstartGlobals globals;
    const TDiscstartStartup startup =
        StartDiscstart(QDir::currentPath(), RegistryKey::defaultBaseDir(), startApp, globals);
    if (startup.outcome == TDiscstartOutcome::Failed) {
        showStartFailure(startup.errorText);
        return 1;
    }
    if (startup.outcome == TDiscstartOutcome::InstallerStarted)
        return 0;

    const AppContext messageContext = DiscstartMessageContext(globals);
    DialogPresenter presenter(messageContext);
    TfrmDiscstartMain window(globals, startApp, presenter, IsVistaOrLater());
    window.ReadMenuTexts();
    window.show();
    return app.exec();
}
