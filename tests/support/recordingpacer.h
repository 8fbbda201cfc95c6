#pragma once

#include "platform/pacer.h"

#include <QList>

// Processes messages for real and sleeps for real, but scaled down (never below 1 ms), so a
// router on another thread still answers between passes. Every requested wait is recorded.
class RecordingPacer final : public Pacer {
public:
    explicit RecordingPacer(int scaleDivisor = 100)
        : m_scaleDivisor(scaleDivisor) {}

    void processMessages() override;
    void sleep(int milliseconds) override;

    // The milliseconds asked for, one entry per sleep, in order.
    const QList<int>& sleeps() const { return m_sleeps; }
    int processCount() const { return m_processCount; }
    qint64 totalRequested() const;
    // How many sleeps of exactly `milliseconds` were asked for.
    int countOf(int milliseconds) const { return static_cast<int>(m_sleeps.count(milliseconds)); }
    void clear();

private:
    int m_scaleDivisor;
    QList<int> m_sleeps;
    int m_processCount = 0;
};
