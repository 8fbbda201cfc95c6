#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>

// D-Bus calls that never stop this thread's event loop: while one waits for its answer, the
// windows keep painting and taking input, and the timers keep firing (a checkpoint's heartbeat
// among them). Without an application object they block, as nothing could run meanwhile.

// The answer to `message`, or an error reply once `timeoutMs` has gone by without one.
QDBusMessage callWithoutBlocking(const QDBusConnection& bus, const QDBusMessage& message,
                                 int timeoutMs);
// Waits at most `waitMs` for the call's answer; true once it has come. The call goes on after
// a false, until its own time runs out.
bool waitWithoutBlocking(const QDBusPendingCall& call, int waitMs);
