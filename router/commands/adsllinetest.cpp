#include "platform/pacer.h"
#include "router/commands/adsllinevalues.h"
#include "router/commands/adsllisting.h"
#include "router/commands/diagnostictests.h"
#include "router/routerresult.h"
#include "router/routersession.h"

namespace {

constexpr int kStatusAttempts = 5;
const QString kTrue = QStringLiteral("true");

// Waits, processing messages, until the buffer holds `count` lines or `boundMs` have been
// asked of the pacer.
bool waitForLines(RouterSession& session, qsizetype count, int boundMs) {
    Pacer& pacer = session.pacer();
    for (int waited = 0;; waited += kAdslLineWaitStepMs) {
        pacer.processMessages();
        if (session.RouterOutput().size() >= count)
            return true;
        if (waited >= boundMs)
            return false;
        pacer.sleep(kAdslLineWaitStepMs);
    }
}

bool statusAttempt(RouterSession& session) {
    RouterOutputBuffer& output = session.RouterOutput();
    session.pacer().processMessages();
    output.clear();
    const PollScope poll(session, [&output] { return output.indexOfLineContaining(kTrue) >= 0; });
    session.SendRouterLine(QStringLiteral("port a1 status"));
    session.pacer().sleep(500);
    waitForLines(session, 1, kAdslStatusReplyBoundMs);
    if (output.indexOfLineContaining(kTrue) < 0)
        return false;
    output.clear();
    return true;
}

void readPortListing(RouterSession& session, TTestResults& result) {
    Pacer& pacer = session.pacer();
    pacer.sleep(1000);
    session.SendRouterLine(QStringLiteral("port a1 show"));
    waitForLines(session, kAdslListingLines, kAdslListingBoundMs);
    pacer.sleep(500);
    readAdslLineValues(session.RouterOutput().lines(), result);
}

bool allLineValuesFound(const TTestResults& result) {
    return !result.localSnrMargin.isEmpty() && !result.remoteSnrMargin.isEmpty() &&
           !result.localLineAttenuation.isEmpty() && !result.remoteLineAttenuation.isEmpty();
}

} // namespace

void TestAdslLine(RouterSession& session, TTestResults& result) {
    result.lineSynchronised = false;
    result.routerStoppedAnswering = false;
    session.RouterOutput().clear();
    if (!session.RouterConnected())
        return;
    const RouterReplyMark mark = markReplies(session);
    for (int attempt = 1; attempt <= kStatusAttempts && !result.lineSynchronised; ++attempt)
        result.lineSynchronised = statusAttempt(session);
    readPortListing(session, result);
    result.routerStoppedAnswering = routerStoppedAnswering(session, mark);
    // The listing is a diagnostic aid only: a failed write decides nothing.
    writeAdslListing(session.RouterOutput().lines());
    if (!allLineValuesFound(result))
        session.RouterOutput().clear();
}
