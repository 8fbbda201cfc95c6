#include "platform/pacer.h"
#include "router/commands/diagnostictests.h"
#include "router/linescancursor.h"
#include "router/routerresult.h"
#include "router/routersession.h"

namespace {

constexpr int kCycles = 11;
const QString kOpenForIp = QStringLiteral("open for IP");

} // namespace

void TestPppLink(RouterSession& session, TTestResults& result) {
    result.pppOpen = false;
    result.routerStoppedAnswering = false;
    if (!session.RouterConnected()) {
        session.RouterOutput().clear();
        return;
    }
    const QString command = QStringLiteral("pppoe show transport wanlink");
    Pacer& pacer = session.pacer();
    const RouterReplyMark mark = markReplies(session);
    session.SendRouterLine(command);
    // Every cycle runs, so a link that comes up during the check still passes it.
    LineScanCursor cursor;
    LineScanCursor openSeen;
    const PollScope poll(session, [&session, &openSeen] {
        return openSeen.indexOfLineContaining(session.RouterOutput(), kOpenForIp) >= 0;
    });
    for (int cycle = 1; cycle <= kCycles; ++cycle) {
        pacer.processMessages();
        session.SendRouterLine(command);
        pacer.sleep(1000);
        if (cursor.indexOfLineContaining(session.RouterOutput(), kOpenForIp) >= 0)
            result.pppOpen = true;
    }
    result.routerStoppedAnswering = routerStoppedAnswering(session, mark);
    session.RouterOutput().clear();
}
