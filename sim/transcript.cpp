/*
 * Records received lines under one mutex, in memory, in a log file or both, so one thread can add
 * while another reads. Readers get copies, and clear() empties only the list, not the file.
 */
#include "sim/transcript.h"

#include <QMutexLocker>

bool Transcript::openFile(const QString& path) {
    QMutexLocker lock(&m_mutex);
    m_file.setFileName(path);
    // The router's own log holds what it was sent, passwords too: only its owner reads it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}

void Transcript::add(int session, const QString& line, const QByteArray& ending) {
    QMutexLocker lock(&m_mutex);
    if (!m_keepLines && !m_file.isOpen())
        return;
    const TranscriptEntry entry{QDateTime::currentDateTime(), session, line, ending};
    if (m_keepLines)
        m_entries.append(entry);
    if (!m_file.isOpen())
        return;
    const QString text = entry.time.toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
                         QString::number(session) + QLatin1Char('\t') + line + QLatin1Char('\n');
    m_file.write(text.toUtf8());
    // Flushed line by line, so the log is current while the router runs.
    m_file.flush();
}

// add() has already stored the line with "\r" when its LF turns up. The search runs backwards
// because other sessions may have added lines since, and it ends at this session's newest entry,
// leaving older ones alone. Without an entry nothing happens.
void Transcript::endInCrLf(int session) {
    QMutexLocker lock(&m_mutex);
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        if (it->session != session)
            continue;
        if (it->ending == "\r")
            it->ending = "\r\n";
        return;
    }
}

QStringList Transcript::lines() const {
    QMutexLocker lock(&m_mutex);
    QStringList lines;
    lines.reserve(m_entries.size());
    for (const TranscriptEntry& entry : m_entries)
        lines.append(entry.line);
    return lines;
}

QList<TranscriptEntry> Transcript::entries() const {
    QMutexLocker lock(&m_mutex);
    return m_entries;
}

void Transcript::clear() {
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}
