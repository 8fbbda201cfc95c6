#include "platform/cpucounter.h"

#include <ctime>

#include <QFile>
#include <QRegularExpression>

#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

namespace {

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.read(1 << 20));
}

[[maybe_unused]] quint64 portableCounter() {
    static const quint64 clockKHz = ParseCpuClockKHz(
        readText(QStringLiteral("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq")),
        readText(QStringLiteral("/proc/cpuinfo")));
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const quint64 nanoseconds =
        static_cast<quint64>(now.tv_sec) * 1000000000u + static_cast<quint64>(now.tv_nsec);
    return CyclesAtClock(nanoseconds, clockKHz);
}

} // namespace

quint64 ReadCpuCounter() {
#if defined(__x86_64__) || defined(__i386__)
    return __rdtsc();
#else
    return portableCounter();
#endif
}

quint64 ParseCpuClockKHz(const QString& cpufreqMaxText, const QString& cpuinfoText) {
    bool ok = false;
    const quint64 kHz = cpufreqMaxText.trimmed().toULongLong(&ok);
    if (ok && kHz > 0)
        return kHz;
    static const QRegularExpression mhzLine(QStringLiteral(R"((?m)^cpu MHz\s*:\s*([0-9.]+))"));
    const QRegularExpressionMatch match = mhzLine.match(cpuinfoText);
    if (!match.hasMatch())
        return 0;
    const double mhz = match.captured(1).toDouble(&ok);
    return ok && mhz > 0 ? static_cast<quint64>(mhz * 1000.0 + 0.5) : 0;
}

quint64 CyclesAtClock(quint64 nanoseconds, quint64 clockKHz) {
    if (clockKHz == 0)
        return nanoseconds;
    // Seconds and the rest apart, so that a machine up for years does not overflow.
    const quint64 seconds = nanoseconds / 1000000000u;
    const quint64 rest = nanoseconds % 1000000000u;
    return seconds * clockKHz * 1000u + rest * clockKHz / 1000000u;
}
