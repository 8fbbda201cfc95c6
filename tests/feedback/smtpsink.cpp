/*
 * Runs the Python mail server as a child process and reads its results from a temporary folder. A
 * test calls unavailableReason() first and then start(), which learns the port from the child's
 * standard output; port() and relayHost() are of use only after that. messages() reads the files
 * the child has left so far.
 */
#include "tests/feedback/smtpsink.h"

#include "tests/support/testpaths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");

QString scriptPath() {
    return sourcePath(QStringLiteral("tests/feedback/smtpsink.py"));
}

} // namespace

// Closing standard input comes first and the kill is the fallback. Waiting here means the child is
// gone, as far as the timeouts allow, before m_folder removes its files.
SmtpSink::~SmtpSink() {
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QString SmtpSink::unavailableReason() {
    if (!QFile::exists(kPython))
        return QStringLiteral("no %1 (scripts/install-deps installs python3-aiosmtpd)")
            .arg(kPython);
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import aiosmtpd")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0)
        return QStringLiteral("%1 has no aiosmtpd (scripts/install-deps installs python3-aiosmtpd)")
            .arg(kPython);
    return {};
}

bool SmtpSink::start() {
    if (!m_folder.isValid())
        return false;
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(kPython, {scriptPath(), m_folder.path()});
    QDeadlineTimer deadline(10000);
    // waitForReadyRead() can return with half a line, so the loop goes on until a full line is
    // there or the shared ten seconds are up.
    while (!m_process.canReadLine() && !deadline.hasExpired()) {
        if (!m_process.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break;
    }
    // A line "PORT 40123" gives 40123; text after "PORT " that is not a number gives 0, and
    // start() fails.
    const QByteArray line = m_process.readLine().trimmed();
    if (!line.startsWith("PORT "))
        return false;
    m_port = line.mid(5).toInt();
    return m_port > 0;
}

QString SmtpSink::relayHost() const {
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

QList<QJsonObject> SmtpSink::messages() const {
    QList<QJsonObject> found;
    // Numbering starts at 1, and the first number that cannot be opened ends the list.
    for (int n = 1;; ++n) {
        QFile file(QDir(m_folder.path()).filePath(QStringLiteral("message%1.json").arg(n)));
        if (!file.open(QIODevice::ReadOnly))
            return found;
        found.append(QJsonDocument::fromJson(file.readAll()).object());
    }
}
