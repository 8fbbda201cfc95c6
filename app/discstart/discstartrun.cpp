#include "app/discstart/discstartrun.h"

#include "app/discstart/discstartmessages.h"
#include "app/discstart/discstartstartup.h"
#include "app/discstart/launcherstyle.h"
#include "app/discstart/unitdiscstartmain.h"
#include "messages/dialogpresenter.h"
#include "messages/focusmarkstyle.h"
#include "messages/kitdirection.h"
#include "platform/elevation.h"
#include "platform/processshell.h"

#include <QApplication>
#include <QDir>

namespace {

void showStartFailure(const QString& errorText) {
    AppContext bare;
    bare.AppTitle = DiscstartAppTitle();
    DialogPresenter(bare).showSystemMessage(bare.AppTitle, errorText);
}

} // namespace

int RunDiscstart() {
    QApplication::setStyle(new FocusMarkStyle(new LauncherStyle));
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

    UseKitTextDirection(globals.setupIni);
    const AppContext messageContext = DiscstartMessageContext(globals);
    DialogPresenter presenter(messageContext);
    TfrmDiscstartMain window(globals, startApp, presenter, IsVistaOrLater());
    window.ReadMenuTexts();
    window.show();
    return QApplication::exec();
}
