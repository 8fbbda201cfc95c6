#pragma once

#include "platform/pacer.h"

#include <functional>

#include <QList>

// Processes messages for real and sleeps for real, but scaled down: never below 1 ms, so that a
// router on another thread still answers between passes, except the plain sleeps of a pacer
// whose hook makes the router catch up before every pass. Every requested wait is recorded.
class RecordingPacer final : public Pacer {
public:
    explicit RecordingPacer(int scaleDivisor = 100)
        : m_scaleDivisor(scaleDivisor) {}

    void processMessages() override;
    void sleep(int milliseconds) override;
    // Recorded as a sleep of `milliseconds`; spent scaled down, ending when `ended` says so.
    void sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) override;

    // Runs before every processMessages(), e.g. to let the simulator answer all it was sent
    // first: on a busy machine its thread may lag behind the scaled sleeps, and a pass that
    // reads a reply half-way splits its lines.
    void setBeforeProcessing(std::function<void()> hook) { m_beforeProcessing = std::move(hook); }

    // For a router that cannot answer (silenced): once the same wait has been asked `count`
    // times in a row, the next ones of that run are recorded but not spent. 0 spends them all.
    void spendRepeatsUpTo(int count) { m_spendRepeats = count; }

    // The milliseconds asked for, one entry per sleep, in order.
    const QList<int>& sleeps() const { return m_sleeps; }
    int processCount() const { return m_processCount; }
    // The milliseconds asked for by each sleep that ended before its (scaled) length was spent.
    const QList<int>& earlyEnds() const { return m_earlyEnds; }
    qint64 totalRequested() const;
    // How many sleeps of exactly `milliseconds` were asked for.
    int countOf(int milliseconds) const { return static_cast<int>(m_sleeps.count(milliseconds)); }
    // Forgets what was asked for; every wait is spent again.
    void clear();

private:
    // Records the sleep; false when it is not to be spent.
    bool record(int milliseconds);
    int scaled(int milliseconds) const;

    int m_scaleDivisor;
    QList<int> m_sleeps;
    int m_processCount = 0;
    QList<int> m_earlyEnds;
    int m_spendRepeats = 0;
    int m_repeatRun = 0;
    std::function<void()> m_beforeProcessing;
};
