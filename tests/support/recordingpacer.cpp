#include "tests/support/recordingpacer.h"

#include <numeric>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

void RecordingPacer::processMessages() {
    ++m_processCount;
    if (m_beforeProcessing)
        m_beforeProcessing();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool RecordingPacer::record(int milliseconds) {
    const bool repeat = !m_sleeps.isEmpty() && m_sleeps.last() == milliseconds;
    m_repeatRun = repeat ? m_repeatRun + 1 : 1;
    m_sleeps.append(milliseconds);
    return m_spendRepeats <= 0 || m_repeatRun <= m_spendRepeats;
}

int RecordingPacer::scaled(int milliseconds) const {
    return qMax(1, milliseconds / qMax(1, m_scaleDivisor));
}

void RecordingPacer::sleep(int milliseconds) {
    if (!record(milliseconds))
        return;
    // Once the router catches up before every pass, how long a pass sleeps changes nothing it
    // reads: short waits are scaled as they are. Otherwise the router's thread needs a
    // millisecond at least to answer between passes.
    if (m_beforeProcessing) {
        const int divisor = qMax(1, m_scaleDivisor);
        QThread::usleep(static_cast<unsigned long>(qMax(1, milliseconds * 1000 / divisor)));
        return;
    }
    QThread::msleep(static_cast<unsigned long>(scaled(milliseconds)));
}

void RecordingPacer::sleepUnlessEnded(int milliseconds, const EarlyEnd& ended) {
    if (!record(milliseconds)) {
        ended(0);
        return;
    }
    const QDeadlineTimer deadline(scaled(milliseconds));
    for (;;) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (ended(left)) {
            if (left > 0)
                m_earlyEnds.append(milliseconds);
            return;
        }
        if (left <= 0)
            return;
    }
}

qint64 RecordingPacer::totalRequested() const {
    return std::accumulate(m_sleeps.begin(), m_sleeps.end(), qint64{0});
}

void RecordingPacer::clear() {
    m_sleeps.clear();
    m_processCount = 0;
    m_earlyEnds.clear();
    m_repeatRun = 0;
    m_spendRepeats = 0;
}
