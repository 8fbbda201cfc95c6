/*
 * Runs the system's ping tool once and judges the result by the reply line in its output, not by
 * its exit code. pingOnce blocks the caller until the tool ends or is killed, then passes the text
 * to parseOutput. An Outcome with `ran` false means the tool was not found or did not start.
 */
#include "platform/systemping.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace systemping {
namespace {

QString pingProgram() {
    return QStandardPaths::findExecutable(QStringLiteral("ping"));
}

// Extra time the tool gets beyond its own wait, for starting and name printing.
constexpr int kStartAllowanceMs = 2000;

} // namespace

bool available() {
    return !pingProgram().isEmpty();
}

Outcome parseOutput(const QString& output) {
    static const QRegularExpression reply(
        QStringLiteral("ttl=(\\d+)\\s+time[=<]\\s*([0-9]+(?:\\.[0-9]+)?)\\s*ms"));
    Outcome outcome;
    outcome.ran = true;
    const QRegularExpressionMatch match = reply.match(output);
    if (!match.hasMatch())
        return outcome;
    outcome.replied = true;
    outcome.timeToLive = match.captured(1).toInt();
    // The fraction is cut off, so "time=0.045 ms" gives 0; `replied` tells that apart from no
    // answer.
    outcome.roundTripMs = static_cast<int>(match.captured(2).toDouble());
    return outcome;
}

Outcome pingOnce(const QString& address, int timeoutMs) {
    const QString program = pingProgram();
    if (program.isEmpty())
        return {};
    // 1500 ms becomes 2 seconds, and a timeout of 0 still becomes 1.
    const int seconds = qMax(1, (timeoutMs + 999) / 1000);
    QProcess ping;
    ping.setProcessChannelMode(QProcess::MergedChannels);
    ping.start(program, {QStringLiteral("-n"), QStringLiteral("-c"), QStringLiteral("1"),
                         QStringLiteral("-s"), QStringLiteral("32"), QStringLiteral("-t"),
                         QStringLiteral("64"), QStringLiteral("-W"), QString::number(seconds),
                         QStringLiteral("--"), address});
    if (!ping.waitForStarted())
        return {};
    // For 2 seconds this waits up to 4000 ms. After a kill, the output so far is still parsed.
    if (!ping.waitForFinished(seconds * 1000 + kStartAllowanceMs)) {
        ping.kill();
        ping.waitForFinished();
    }
    return parseOutput(QString::fromLocal8Bit(ping.readAll()));
}

} // namespace systemping
