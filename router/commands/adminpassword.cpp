#include "router/commands/adminpassword.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/commandtext.h"
#include "router/linescancursor.h"
#include "router/routersession.h"

namespace {

constexpr int kProgressRange = 10;
constexpr int kPromptPasses = 21;
constexpr int kPassMs = 1500;
constexpr int kFoundBarPosition = 20;

bool waitForPrompt(RouterSession& session, Progress& progress) {
    Pacer& pacer = session.pacer();
    LineScanCursor cursor;
    for (int pass = 1; pass <= kPromptPasses; ++pass) {
        progress.setPosition(pass);
        pacer.processMessages();
        pacer.sleep(kPassMs);
        if (cursor.indexOfLineContaining(session.RouterOutput(), QStringLiteral("admin>")) < 0)
            continue;
        progress.setPosition(kFoundBarPosition);
        pacer.processMessages();
        pacer.sleep(kPassMs);
        return true;
    }
    return false;
}

} // namespace

RouterResult SaveAdminPassword(RouterSession& session, Progress& progress,
                               const QString& newPassword) {
    if (!valuesArePlain({newPassword}))
        return {RouterOutcome::RefusedBeforeSending};
    RouterResult result{RouterOutcome::NotConnected};
    if (session.RouterConnected()) {
        progress.show(QStringLiteral("Saving Admin Password..."), kProgressRange);
        session.RouterOutput().clear();
        session.pacer().processMessages();
        const RouterReplyMark mark = markReplies(session);
        session.SendRouterLine(QStringLiteral("system set user admin password ") + newPassword);
        session.pacer().sleep(kPassMs);
        result = routerResult(session, mark, waitForPrompt(session, progress));
    }
    progress.close();
    session.RouterOutput().clear();
    return result;
}
