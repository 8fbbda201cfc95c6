#include "app/routewise-cli/routerclosing.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/routersession.h"

namespace {

constexpr int kSavePasses = 16;
constexpr int kSavePassMs = 1000;
constexpr int kSaveBarRange = 180;
constexpr int kSaveBarStep = 10;
constexpr int kRestartWaitMs = 1000;

} // namespace

bool saveRouterConfiguration(RouterSession& session, Progress& progress) {
    Pacer& pacer = session.pacer();
    progress.show(QStringLiteral("Saving information to ADSL Router...."), kSaveBarRange);
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("system config save"));
    bool prompted = false;
    for (int pass = 0; pass < kSavePasses; ++pass) {
        pacer.sleep(kSavePassMs);
        progress.setPosition(progress.position() + kSaveBarStep);
        pacer.processMessages();
        if (session.RouterOutput().indexOfLineContaining(QStringLiteral("admin>")) < 0)
            continue;
        prompted = true;
        progress.setPosition(kSaveBarRange);
    }
    progress.close();
    return prompted;
}

void restartRouter(RouterSession& session) {
    Pacer& pacer = session.pacer();
    pacer.processMessages();
    pacer.sleep(kRestartWaitMs);
    session.SendRouterLine(QStringLiteral("system restart"));
    pacer.processMessages();
    pacer.sleep(kRestartWaitMs);
}

void logOutOfRouter(RouterSession& session) {
    session.SendRouterLine(QStringLiteral("user logout"));
    session.close();
    session.pacer().processMessages();
}
