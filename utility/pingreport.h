#pragma once

#include <functional>

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class Pacer;
class Pinger;

// The ping page's test: four ICMP echoes from this PC to a typed address, reported line by
// line in the style of the system's ping command. It blocks its thread for up to 14 seconds
// and processes no window messages; the half-second waits go through the Pacer.
//
//     Pinger pinger;
//     pinger.open();
//     QStringList text;
//     const auto sink = [&](const QString& line) { text << line; };
//     const PingTestOutcome outcome =
//         RunPingTest(pinger, pacer, typed, QDateTime::currentDateTime(), sink);
//     if (outcome == PingTestOutcome::NoIcmpHandle)
//         return kNoIcmpHandleExitCode; // the program ends with this code
//
// The caller opens `pinger`; one that is not open gives NoIcmpHandle after the date line.
// It is closed at the end.
enum class PingTestOutcome { Done, NoIcmpHandle };

// The exit code of the program when no ICMP handle can be opened.
inline constexpr int kNoIcmpHandleExitCode = 2;

inline constexpr int kPingTestEchoes = 4;
inline constexpr int kPingTestTimeoutMs = 3000;
inline constexpr int kPingTestPauseMs = 500;

using PingTestLineSink = std::function<void(const QString& line)>;

PingTestOutcome RunPingTest(Pinger& pinger, Pacer& pacer, const QString& typedAddress,
                            const QDateTime& now, const PingTestLineSink& addLine,
                            const QLocale& locale = QLocale::system());

// The first line: the date in the short form and the time with seconds, without a time zone.
QString pingDateLine(const QDateTime& now, const QLocale& locale);

// The statistics for `address` after four echoes: round-trip times of the replies that came.
// Without any time above 0 ms, no round-trip block.
QStringList pingStatisticsLines(const QString& address, const QList<int>& replyTimesMs);
