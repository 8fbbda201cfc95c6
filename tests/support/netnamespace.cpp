/*
 * Keeps a descriptor on the thread's current network namespace, moves the thread into a new one,
 * and goes back through that descriptor on destruction. A failure on the way in leaves its reason
 * in m_error, which isReady() tests. The object must be destroyed on the thread that made it, as
 * unshare and setns move the calling thread alone.
 */
#include "tests/support/netnamespace.h"

#include <cerrno>
#include <cstring>

#include <QProcess>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

QString systemError(const char* what) {
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

ScopedNetworkNamespace::ScopedNetworkNamespace() {
    if (geteuid() != 0) {
        m_error = QStringLiteral("a network namespace of its own needs root");
        return;
    }
    m_original = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
    if (m_original < 0) {
        m_error = systemError("cannot keep the current network namespace");
        return;
    }
    if (unshare(CLONE_NEWNET) != 0) {
        m_error = systemError("cannot make a network namespace");
        return;
    }
    // Set before loopback is tried: if that fails, isReady() is false, yet the thread has moved
    // and the destructor must still bring it back.
    m_entered = true;
    if (!run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"),
                                    QStringLiteral("lo"), QStringLiteral("up")}))
        m_error = QStringLiteral("cannot bring loopback up: ") + m_lastError;
}

ScopedNetworkNamespace::~ScopedNetworkNamespace() {
    if (m_entered && setns(m_original, CLONE_NEWNET) != 0)
        qFatal("cannot leave the test's network namespace: %s", strerror(errno));
    if (m_original >= 0)
        ::close(m_original);
}

bool ScopedNetworkNamespace::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(10000);
    m_lastError = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    // A tool that could not be started prints nothing, so QProcess's own message stands in.
    if (!finished && m_lastError.isEmpty())
        m_lastError = process.errorString();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
