#pragma once

#include <QString>

class RouterSession;

// Why a router operation ended as it did, so that a form can name the real cause.
enum class RouterOutcome {
    Confirmed,            // the router confirmed what was sent
    NotConnected,         // no session: nothing was sent
    RefusedBeforeSending, // a value the router's command line cannot carry: nothing was sent
    NeverConfirmed,       // the router answered, but not with the confirmation, within the wait
    StoppedAnswering,     // nothing came back after the commands, or the session was lost
};

// The result of a router operation that stores something. True only when confirmed.
struct RouterResult {
    RouterOutcome outcome = RouterOutcome::NotConnected;

    constexpr explicit operator bool() const { return outcome == RouterOutcome::Confirmed; }
    constexpr bool operator==(RouterOutcome other) const { return outcome == other; }
};

// The router's answers so far, taken before an operation sends its commands.
struct RouterReplyMark {
    quint64 paid = 0;
    int owed = 0;
};
RouterReplyMark markReplies(const RouterSession& session);
// Whether the router answered none of the lines sent since `mark` (a prompt is an answer; late
// answers to earlier lines are not), or the session was lost meanwhile.
bool routerStoppedAnswering(const RouterSession& session, RouterReplyMark mark);
// Confirmed, or why not: a silent router is told apart from one that answered otherwise.
RouterResult routerResult(const RouterSession& session, RouterReplyMark mark, bool confirmed);

// A plain sentence for a store that failed, naming `what` was not set ("The ISP account"),
// its cause and what to do. Empty for a confirmed result.
QString routerResultText(RouterOutcome outcome, const QString& what);
