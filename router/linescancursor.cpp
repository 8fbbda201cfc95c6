#include "router/linescancursor.h"

#include <QStringMatcher>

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
    // One matcher for the whole pass: a flooded buffer is searched once.
    const QStringMatcher matcher(marker, Qt::CaseSensitive);
    const bool found = scan(output, [&matcher](const QString& line) {
        return matcher.indexIn(line) >= 0 ? LineTake::Stop : LineTake::Next;
    });
    return found ? m_next : -1;
}

QString LineScanCursor::firstLineContaining(const RouterOutputBuffer& output,
                                            const QString& marker) {
    const qsizetype index = indexOfLineContaining(output, marker);
    return index < 0 ? QString() : output.lines().at(index);
}
