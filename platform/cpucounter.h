#pragma once

#include <QString>
#include <QtGlobal>

// The processor's clock as a counter of cycles. On x86 it is the time-stamp counter; other
// processors have no such counter that a program may read, so there the counter is the
// monotonic clock's nanoseconds scaled by the clock rate the kernel reports.
quint64 ReadCpuCounter();

// The clock rate in kHz that the kernel reports: cpufreq's cpuinfo_max_freq text (kHz), else
// the first "cpu MHz" line of /proc/cpuinfo; 0 when neither says.
quint64 ParseCpuClockKHz(const QString& cpufreqMaxText, const QString& cpuinfoText);

// Cycles at `clockKHz` in `nanoseconds`; without a known rate the nanoseconds themselves.
quint64 CyclesAtClock(quint64 nanoseconds, quint64 clockKHz);
