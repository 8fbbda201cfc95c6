#include "utility/closingsteps.h"

#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/routersession.h"

namespace {

// The wait lasts its full length whether or not the prompt comes back.
void saveConfiguration(RouterSession& session, Progress& progress) {
    progress.show(QStringLiteral("Saving information to ADSL Router...."), kSaveProgressRange);
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("system config save"));
    Pacer& pacer = session.pacer();
    for (int pass = 0; pass < kSaveWaitPasses; ++pass) {
        pacer.sleep(1000);
        progress.setPosition(progress.position() + 10);
        pacer.processMessages();
        if (session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) >= 0)
            progress.setPosition(kSaveProgressRange);
    }
}

void restartRouter(RouterSession& session, MessagePresenter& presenter) {
    presenter.showAppMessage(40);
    Pacer& pacer = session.pacer();
    pacer.processMessages();
    pacer.sleep(1000);
    session.SendRouterLine(QStringLiteral("system restart"));
    pacer.processMessages();
    pacer.sleep(1000);
}

} // namespace

bool RunClosingSteps(RouterSession& session, Progress& progress, MessagePresenter& presenter,
                     const UtilityRunFlags& flags) {
    if (flags.ConfigChanged)
        saveConfiguration(session, progress);
    if (flags.RestartNeeded)
        restartRouter(session, presenter);
    session.SendRouterLine(QStringLiteral("user logout"));
    session.close();
    return flags.RestartNeeded;
}
