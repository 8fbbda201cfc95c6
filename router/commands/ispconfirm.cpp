#include "platform/pacer.h"
#include "router/commands/commandtext.h"
#include "router/commands/ispaccount.h"
#include "router/commands/ispreplies.h"
#include "router/routersession.h"

namespace {

constexpr int kConfirmPasses = 10;
constexpr int kConfirmPassMs = 500;

} // namespace

RouterResult ConfirmISPInfo(RouterSession& session, const QString& accountName,
                            const QString& password) {
    if (!valuesArePlain({accountName, password}))
        return {RouterOutcome::RefusedBeforeSending};
    if (!session.RouterConnected())
        return {RouterOutcome::NotConnected};
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    const RouterReplyMark mark = markReplies(session);
    session.SendRouterLine(QStringLiteral("pppoe show transport wanlink"));
    AccountConfirmation confirmed;
    LineScanCursor cursor;
    for (int pass = 1; pass <= kConfirmPasses && !confirmed.both(); ++pass) {
        pacer.processMessages();
        pacer.sleep(kConfirmPassMs);
        confirmAccountListing(cursor, session.RouterOutput(), accountName, password, confirmed);
    }
    session.RouterOutput().clear();
    return routerResult(session, mark, confirmed.both());
}
