#include "sim/commandline.h"

CommandLine::CommandLine(const QString& line)
    : m_line(line) {}

qsizetype CommandLine::nextWordStart() const {
    qsizetype pos = m_afterWord;
    while (pos < m_line.size() && m_line.at(pos).isSpace())
        ++pos;
    return pos;
}

qsizetype CommandLine::wordEnd(qsizetype start) const {
    qsizetype pos = start;
    while (pos < m_line.size() && !m_line.at(pos).isSpace())
        ++pos;
    return pos;
}

QString CommandLine::peek() const {
    const qsizetype start = nextWordStart();
    return m_line.mid(start, wordEnd(start) - start);
}

bool CommandLine::take(QLatin1String keyword) {
    if (peek().compare(keyword, Qt::CaseInsensitive) != 0)
        return false;
    word();
    return true;
}

QString CommandLine::word() {
    const qsizetype start = nextWordStart();
    const qsizetype end = wordEnd(start);
    if (start == end)
        return {};
    m_afterWord = end;
    return m_line.mid(start, end - start);
}

QString CommandLine::rest() const {
    if (m_afterWord < m_line.size() && m_line.at(m_afterWord) == QLatin1Char(' '))
        return m_line.mid(m_afterWord + 1);
    return m_line.mid(m_afterWord);
}

bool CommandLine::atEnd() const {
    return nextWordStart() >= m_line.size();
}
