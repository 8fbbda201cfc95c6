#include "router/routeroutput.h"

#include "config/datafiletext.h"

void RouterOutputBuffer::appendChunk(const QByteArray& chunk) {
    QByteArray text = m_telnet.filter(chunk);
    // Bytes that were all Telnet commands never reached the line rule.
    if (text.isEmpty())
        return;
    const qsizetype nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);
    m_lines.append(decodeDataFileText(text).split(QStringLiteral("\r\n")));
}

qsizetype RouterOutputBuffer::indexOfLineContaining(const QString& marker) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).contains(marker))
            return i;
    }
    return -1;
}

QString RouterOutputBuffer::firstLineContaining(const QString& marker) const {
    const qsizetype index = indexOfLineContaining(marker);
    return index < 0 ? QString() : m_lines.at(index);
}
