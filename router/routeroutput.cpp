#include "router/routeroutput.h"

#include "config/datafiletext.h"

#include <QRegularExpression>
#include <QStringMatcher>

void RouterOutputBuffer::appendChunk(const QByteArray& chunk) {
    QByteArray text = m_telnet.filter(chunk);
    // Bytes that were all Telnet commands never reached the line rule.
    if (text.isEmpty())
        return;
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    // The LF of a CR LF that the last chunk cut after its CR ended nothing new.
    if (m_endedWithCr && text.startsWith('\n'))
        text.remove(0, 1);
    m_endedWithCr = text.endsWith('\r');
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    keep(decodeDataFileText(text).split(lineBreak));
}

void RouterOutputBuffer::keep(const QStringList& lines) {
    for (const QString& line : lines) {
        if (m_lines.size() >= kMaxLines || m_chars + line.size() > kMaxChars) {
            m_dropped = true;
            return;
        }
        m_chars += line.size();
        m_lines.append(line);
    }
}

qsizetype RouterOutputBuffer::indexOfLineContaining(const QString& marker) const {
    // One matcher for the whole scan: a flooded buffer is searched once per pass.
    const QStringMatcher matcher(marker, Qt::CaseSensitive);
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (matcher.indexIn(m_lines.at(i)) >= 0)
            return i;
    }
    return -1;
}

QString RouterOutputBuffer::firstLineContaining(const QString& marker) const {
    const qsizetype index = indexOfLineContaining(marker);
    return index < 0 ? QString() : m_lines.at(index);
}
