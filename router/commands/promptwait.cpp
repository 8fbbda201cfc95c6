#include "router/commands/promptwait.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/linescancursor.h"
#include "router/routersession.h"

namespace {

const QString kPrompt = QStringLiteral("admin>");
constexpr int kFinalBarPosition = 180;

} // namespace

bool waitForPromptAfterSave(RouterSession& session, Progress& progress, int passes,
                            int firstBarPosition) {
    Pacer& pacer = session.pacer();
    pacer.sleep(2000);
    LineScanCursor cursor;
    for (int pass = 0; pass < passes; ++pass) {
        pacer.sleep(1000);
        progress.setPosition(firstBarPosition + pass);
        pacer.processMessages();
        if (cursor.indexOfLineContaining(session.RouterOutput(), kPrompt) < 0)
            continue;
        progress.setPosition(kFinalBarPosition);
        pacer.processMessages();
        // A router that hung up after an earlier command's prompt never took the later ones.
        const bool stillOpen = !session.RouterSessionClosed();
        pacer.sleep(500);
        progress.close();
        return stillOpen;
    }
    progress.close();
    return false;
}
