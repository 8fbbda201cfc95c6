/*
 * Runs the ping test and turns each step into lines of text handed to the caller's sink as the
 * test goes on. RunPingTest writes the date, looks the address up, sends the echoes through
 * sendEchoes and feeds the collected round-trip times to pingStatisticsLines. Nothing is kept
 * between runs: the times travel as a list that holds replies only, so its length is the number
 * received. The pinger must be open on entry, and it is closed after a failed look-up as well as
 * after a full test.
 */
#include "utility/pingreport.h"

#include "platform/pacer.h"
#include "platform/pinger.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

const QString kDone = QStringLiteral("Ping test done.");

// The PC's long time form carries seconds; its time-zone part is left out here.
QString longTimeWithoutZone(const QTime& time, const QLocale& locale) {
    // Removing the zone letter can leave a space behind, which trimmed() drops: `HH:mm:ss t`
    // becomes `HH:mm:ss`.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

QString lossPercentage(int lost) {
    // Multiplying by 100.0 keeps the division out of whole numbers; one lost echo of four gives
    // 25.
    return QString::number(lost * 100.0 / kPingTestEchoes, 'g', 3);
}

// Halves go to the even neighbour.
int roundedAverage(int sum, int count) {
    // With the default rounding mode, 10 / 4 = 2.5 becomes 2 and 14 / 4 = 3.5 becomes 4. `count`
    // must not be 0.
    return static_cast<int>(std::nearbyint(static_cast<double>(sum) / count));
}

void finish(const PingTestLineSink& addLine) {
    addLine(QString());
    addLine(kDone);
}

QString replyLine(const PingReply& reply, const QString& address) {
    return QStringLiteral("Reply from ") + address + QStringLiteral(": bytes = ") +
           QString::number(Pinger::kDataBytes) + QStringLiteral(" time=") +
           QString::number(reply.roundTripMs) + QStringLiteral("ms TTL=") +
           QString::number(reply.timeToLive);
}

} // namespace

QString pingDateLine(const QDateTime& now, const QLocale& locale) {
    return QStringLiteral("Date : ") + locale.toString(now.date(), QLocale::ShortFormat) +
           QStringLiteral(" ") + QStringLiteral("Time : ") +
           longTimeWithoutZone(now.time(), locale);
}

QStringList pingStatisticsLines(const QString& address, const QList<int>& replyTimesMs) {
    const int received = static_cast<int>(replyTimesMs.size());
    const int lost = kPingTestEchoes - received;
    QStringList lines = {QStringLiteral("Ping statistics for ") + address + QStringLiteral(":"),
                         QStringLiteral("    Packets: Sent = ") + QString::number(kPingTestEchoes) +
                             QStringLiteral(", Received = ") + QString::number(received) +
                             QStringLiteral(" Lost = ") + QString::number(lost) +
                             QStringLiteral(" (") + lossPercentage(lost) +
                             QStringLiteral("% loss)")};
    const int sum = std::accumulate(replyTimesMs.begin(), replyTimesMs.end(), 0);
    // A sum of 0 covers both an empty list and replies that all took 0 ms. Leaving here also keeps
    // the end iterators of an empty list from being read and the average from dividing by zero.
    if (sum == 0)
        return lines;
    const auto [minimum, maximum] = std::minmax_element(replyTimesMs.begin(), replyTimesMs.end());
    lines << QStringLiteral("Approximate round trip times in milli-seconds:")
          << QStringLiteral("    Minimum = ") + QString::number(*minimum) +
                 QStringLiteral("ms Maximum = ") + QString::number(*maximum) +
                 QStringLiteral("ms Average =  ") + QString::number(roundedAverage(sum, received)) +
                 QStringLiteral("ms");
    return lines;
}

namespace {

// True when the look-up found nothing to ping and the text says so.
bool reportLookUpFailure(const PingLookup& lookup, const QString& typedAddress,
                         const PingTestLineSink& addLine) {
    if (lookup.status == PingLookup::Status::Found)
        return false;
    if (lookup.status == PingLookup::Status::NoHost) {
        addLine(QStringLiteral("Ping request could not find host ") + typedAddress);
        addLine(QStringLiteral("Please check the name and try again."));
    } else {
        addLine(QStringLiteral("Error getting IP from Host Name"));
    }
    // The closing lines are written here because RunPingTest skips its own finish() when this
    // returns true.
    finish(addLine);
    return true;
}

// The round-trip times of the replies that came.
QList<int> sendEchoes(Pinger& pinger, Pacer& pacer, const QString& address,
                      const PingTestLineSink& addLine) {
    QList<int> replyTimes;
    for (int echo = 0; echo < kPingTestEchoes; ++echo) {
        // An echo can take 3000 ms and the pause 500 ms, also after the last one, so four of them
        // make up to 14000 ms.
        const PingReply reply = pinger.echo(address, kPingTestTimeoutMs);
        if (reply.status == PingReply::Status::Reply) {
            addLine(replyLine(reply, address));
            replyTimes << reply.roundTripMs;
        } else {
            // Every status other than Reply is worded as a timeout and adds no time to the list,
            // so the statistics count it as lost.
            addLine(QStringLiteral("Request timed out"));
        }
        pacer.sleep(kPingTestPauseMs);
    }
    return replyTimes;
}

} // namespace

PingTestOutcome RunPingTest(Pinger& pinger, Pacer& pacer, const QString& typedAddress,
                            const QDateTime& now, const PingTestLineSink& addLine,
                            const QLocale& locale) {
    addLine(pingDateLine(now, locale));
    addLine(QString());
    // Only the date line and the empty line have been written by now; no closing line follows.
    if (!pinger.isOpen())
        return PingTestOutcome::NoIcmpHandle;
    const PingLookup lookup = Pinger::lookUpHost(typedAddress);
    if (!reportLookUpFailure(lookup, typedAddress, addLine)) {
        const QString& address = lookup.address;
        addLine(QStringLiteral("Pinging ") + typedAddress + QStringLiteral(" [") + address +
                QStringLiteral("]") + QStringLiteral(" with 32 bytes of data:"));
        const QList<int> replyTimes = sendEchoes(pinger, pacer, address, addLine);
        for (const QString& line : pingStatisticsLines(address, replyTimes))
            addLine(line);
        finish(addLine);
    }
    pinger.close();
    return PingTestOutcome::Done;
}
