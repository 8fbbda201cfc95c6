#include "router/linescancursor.h"

qsizetype LineScanCursor::from(const RouterOutputBuffer& output) {
    if (output.clears() != m_clears || output.size() < m_next) {
        m_clears = output.clears();
        m_next = 0;
        m_seen = false;
    }
    return m_next;
}

qsizetype LineScanCursor::indexOfLineContaining(const RouterOutputBuffer& output,
                                                const QString& marker) {
    const qsizetype found = output.indexOfLineContaining(marker, from(output));
    if (found >= 0) {
        m_next = found;
        return found;
    }
    m_next = output.size() == 0 ? 0 : output.size() - 1;
    return -1;
}

QString LineScanCursor::firstLineContaining(const RouterOutputBuffer& output,
                                            const QString& marker) {
    const qsizetype index = indexOfLineContaining(output, marker);
    return index < 0 ? QString() : output.lines().at(index);
}
