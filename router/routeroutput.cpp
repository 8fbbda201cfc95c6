#include "router/routeroutput.h"

#include "config/datafiletext.h"
#include "router/bytesearch.h"

#include <algorithm>

#include <QRegularExpression>
#include <QStringMatcher>
#include <QVarLengthArray>

namespace {

constexpr char kNotAscii = '\x80';

void appendAsBytes(QByteArray& bytes, const QString& line) {
    const qsizetype start = bytes.size();
    bytes.resize(start + line.size() + 1);
    char* out = bytes.data() + start;
    for (const QChar c : line)
        *out++ = c.unicode() < 0x80 ? static_cast<char>(c.unicode()) : kNotAscii;
    *out = kNotAscii;
}

// The marker's bytes into `bytes` when every character is ASCII; false otherwise.
bool asciiBytes(const QString& marker, QVarLengthArray<char, 64>& bytes) {
    for (const QChar c : marker) {
        if (c.unicode() >= 0x80)
            return false;
        bytes.append(static_cast<char>(c.unicode()));
    }
    return true;
}

} // namespace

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
        if (m_lines.size() >= m_maxLines || m_chars + line.size() > m_maxChars) {
            m_dropped = true;
            return;
        }
        m_chars += line.size();
        m_lines.append(line);
        m_starts.append(m_bytes.size());
        appendAsBytes(m_bytes, line);
    }
}

qsizetype RouterOutputBuffer::indexOfLineContaining(const QString& marker, qsizetype from) const {
    if (from < 0 || from >= m_lines.size())
        return -1;
    QVarLengthArray<char, 64> needle;
    if (marker.isEmpty() || !asciiBytes(marker, needle))
        return searchLines(marker, from);
    // One search through the bytes of all the lines left: a flooded buffer is a megabyte.
    const qsizetype start = m_starts.at(from);
    const qsizetype found = findBytes(QByteArrayView(m_bytes).sliced(start),
                                      QByteArrayView(needle.data(), needle.size()));
    if (found < 0)
        return -1;
    const auto line = std::upper_bound(m_starts.begin(), m_starts.end(), start + found);
    return static_cast<qsizetype>(line - m_starts.begin()) - 1;
}

// Line by line, for an empty marker or one with characters beyond ASCII.
qsizetype RouterOutputBuffer::searchLines(const QString& marker, qsizetype from) const {
    const QStringMatcher matcher(marker, Qt::CaseSensitive);
    for (qsizetype i = from; i < m_lines.size(); ++i) {
        if (matcher.indexIn(m_lines.at(i)) >= 0)
            return i;
    }
    return -1;
}

QString RouterOutputBuffer::firstLineContaining(const QString& marker) const {
    const qsizetype index = indexOfLineContaining(marker);
    return index < 0 ? QString() : m_lines.at(index);
}
