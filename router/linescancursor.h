#pragma once

#include "router/routeroutput.h"

#include <QString>

// What one line told a scan: nothing it keeps, a value it keeps, or the line that ends it.
enum class LineTake { Next, Seen, Stop };

// One scan of the receive buffer, repeated pass after pass: lines are only appended until the
// buffer is cleared, so a pass looks only at the lines the last pass has not seen, and at the
// last line again, as it may still grow. A cleared buffer starts the scan over. The takes must
// overwrite what they keep, so that a line looked at twice leaves what a full scan leaves.
class LineScanCursor {
public:
    // Runs `take` over the unseen lines in order, stopping at the first that answers Stop.
    // True when a line answered Stop, or any line since the start answered Seen.
    template <typename Take> bool scan(const RouterOutputBuffer& output, Take&& take) {
        const QStringList& lines = output.lines();
        for (qsizetype i = from(output); i < lines.size(); ++i) {
            const LineTake said = take(lines.at(i));
            if (said == LineTake::Stop) {
                m_next = i;
                return true;
            }
            m_seen = m_seen || said == LineTake::Seen;
        }
        m_next = lines.isEmpty() ? 0 : lines.size() - 1;
        return m_seen;
    }

    // The line the last scan stopped at; only meaningful after it returned true by a Stop.
    qsizetype stoppedAt() const { return m_next; }

    // Index of the first line that holds `marker` (case-sensitive), or -1.
    qsizetype indexOfLineContaining(const RouterOutputBuffer& output, const QString& marker);
    // The first line that holds `marker`, or an empty string.
    QString firstLineContaining(const RouterOutputBuffer& output, const QString& marker);

private:
    qsizetype from(const RouterOutputBuffer& output);

    quint64 m_clears = 0;
    qsizetype m_next = 0;
    bool m_seen = false;
};
