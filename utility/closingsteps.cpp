#include "utility/closingsteps.h"

#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/routersession.h"

namespace {

constexpr int kSavePassMs = 1000;
constexpr int kSaveProgressStep = 10;
constexpr int kRestartWaitMs = 1000;

} // namespace

bool SaveRouterConfiguration(RouterSession& session, Progress& progress) {
    progress.show(QStringLiteral("Saving information to ADSL Router...."), kSaveProgressRange);
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("system config save"));
    Pacer& pacer = session.pacer();
    bool prompted = false;
    // The wait lasts its full length whether or not the prompt comes back.
    for (int pass = 0; pass < kSaveWaitPasses; ++pass) {
        pacer.sleep(kSavePassMs);
        progress.setPosition(progress.position() + kSaveProgressStep);
        pacer.processMessages();
        if (session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) < 0)
            continue;
        prompted = true;
        progress.setPosition(kSaveProgressRange);
    }
    return prompted;
}

void RestartRouter(RouterSession& session) {
    Pacer& pacer = session.pacer();
    pacer.processMessages();
    pacer.sleep(kRestartWaitMs);
    session.SendRouterLine(QStringLiteral("system restart"));
    pacer.processMessages();
    pacer.sleep(kRestartWaitMs);
}

void LogOutOfRouter(RouterSession& session) {
    session.SendRouterLine(QStringLiteral("user logout"));
    session.close();
}

bool RunClosingSteps(RouterSession& session, Progress& progress, MessagePresenter& presenter,
                     const UtilityRunFlags& flags) {
    if (flags.ConfigChanged)
        SaveRouterConfiguration(session, progress);
    if (flags.RestartNeeded) {
        presenter.showAppMessage(AppMessage::PanelRestartsRouter);
        RestartRouter(session);
    }
    LogOutOfRouter(session);
    return flags.RestartNeeded;
}
