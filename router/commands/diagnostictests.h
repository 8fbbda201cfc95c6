#pragma once

#include "router/ttestresults.h"

#include <QString>

class Pinger;
class RouterSession;

// The single checks of the diagnostics. Each sets only its own fields of the caller's record;
// the router checks need a logged-on session and send nothing without one.

// The bound of each wait for the router's first status line, and for its port listing; after
// it the check goes on with what it has.
constexpr int kAdslStatusReplyBoundMs = 5000;
constexpr int kAdslListingBoundMs = 15000;
// Lines the port listing must reach before it is read.
constexpr int kAdslListingLines = 121;
// The step of those waits: each processes messages, then sleeps this long.
constexpr int kAdslLineWaitStepMs = 10;

// Line synchronisation and the four line values; the listing goes to "Tavlin_test.txt" in the
// home folder (a failed write changes nothing).
void TestAdslLine(RouterSession& session, TTestResults& result);

// Whether the PPP link "wanlink" is open for IP (about 11 seconds whatever the outcome).
void TestPppLink(RouterSession& session, TTestResults& result);

// A ping sent by the router itself to `address`, as written.
void PingFromRouter(RouterSession& session, const QString& address, TTestResults& result);

// One ICMP echo from this PC (32 data bytes, 4000 ms, time to live 64); a name that does not
// resolve counts as no reply.
constexpr int kPcPingTimeoutMs = 4000;
void PingFromPC(Pinger& pinger, const QString& address, TTestResults& result);
// The same with a pinger of its own.
void PingFromPC(const QString& address, TTestResults& result);
