#include "platform/dbuswait.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QEventLoop>
#include <QTimer>

QDBusMessage callWithoutBlocking(const QDBusConnection& bus, const QDBusMessage& message,
                                 int timeoutMs) {
    const QDBusPendingCall call = bus.asyncCall(message, timeoutMs);
    // The bus ends an unanswered call with a NoReply error at its timeout; the extra time
    // only guards against a bus that never does.
    waitWithoutBlocking(call, timeoutMs + 1000);
    if (!call.isFinished())
        return message.createErrorReply(QDBusError::NoReply, QStringLiteral("No answer"));
    return call.reply();
}

bool waitWithoutBlocking(const QDBusPendingCall& call, int waitMs) {
    if (call.isFinished())
        return true;
    // Nothing else could run: the call's own timeout is the bound then.
    if (QCoreApplication::instance() == nullptr) {
        QDBusPendingCall(call).waitForFinished();
        return call.isFinished();
    }
    QEventLoop loop;
    QDBusPendingCallWatcher watcher(call);
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(waitMs);
    if (!call.isFinished())
        loop.exec();
    return call.isFinished();
}
