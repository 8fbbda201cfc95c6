#include "router/routerresult.h"

#include "router/routersession.h"

RouterReplyMark markReplies(const RouterSession& session) {
    return {session.answersPaid(), session.answersOwed()};
}

bool routerStoppedAnswering(const RouterSession& session, RouterReplyMark mark) {
    const quint64 since = session.answersPaid() - mark.paid;
    return session.RouterSessionClosed() || since <= static_cast<quint64>(mark.owed);
}

RouterResult routerResult(const RouterSession& session, RouterReplyMark mark, bool confirmed) {
    if (confirmed)
        return {RouterOutcome::Confirmed};
    if (routerStoppedAnswering(session, mark))
        return {RouterOutcome::StoppedAnswering};
    return {RouterOutcome::NeverConfirmed};
}

QString routerResultText(RouterOutcome outcome, const QString& what) {
    switch (outcome) {
    case RouterOutcome::Confirmed:
        return {};
    case RouterOutcome::NotConnected:
        return QStringLiteral("%1 was not set: this PC has no connection to the router. Check "
                              "that the router is switched on and that its network cable is "
                              "plugged in, then try again.")
            .arg(what);
    case RouterOutcome::RefusedBeforeSending:
        return QStringLiteral("%1 was not set: it holds a character the router cannot take, so "
                              "nothing was sent. Type it again without it.")
            .arg(what);
    case RouterOutcome::NeverConfirmed:
        return QStringLiteral("%1 was not set: the router did not confirm it. Please try again; "
                              "if it fails again, switch the router off and on and try once "
                              "more.")
            .arg(what);
    case RouterOutcome::StoppedAnswering:
        return QStringLiteral("%1 was not set: the router stopped answering. Check that the "
                              "router is switched on and that its network cable is plugged in, "
                              "then try again.")
            .arg(what);
    }
    return {};
}
