#include "router/routeranswers.h"

namespace {

// Answers show in a line's first characters; a longer line is kept no further.
constexpr qsizetype kLineHead = 256;

} // namespace

void RouterAnswers::startStream() {
    m_telnet.reset();
    m_line.clear();
    m_lineCounted = false;
    m_sentEndedWithCr = false;
    m_loggedOn = false;
    m_owed = 0;
}

void RouterAnswers::sent(const QByteArray& bytes) {
    for (const char byte : bytes) {
        if (byte == '\r')
            ++m_owed;
        else if (byte == '\n' && !m_sentEndedWithCr)
            ++m_owed;
        m_sentEndedWithCr = byte == '\r';
    }
}

void RouterAnswers::received(const QByteArray& chunk) {
    for (const char byte : m_telnet.filter(chunk)) {
        if (byte == '\r' || byte == '\n') {
            lineSoFar();
            m_line.clear();
            m_lineCounted = false;
        } else if (byte != '\0' && m_line.size() < kLineHead) {
            m_line.append(byte);
        }
    }
    // A prompt need not end its line.
    lineSoFar();
}

// Each line counts once, as soon as enough of it has come.
void RouterAnswers::lineSoFar() {
    if (m_lineCounted || !isAnswer(m_line))
        return;
    m_lineCounted = true;
    if (m_owed == 0)
        return;
    --m_owed;
    ++m_paid;
}

bool RouterAnswers::isAnswer(const QByteArray& line) {
    if (line.startsWith("admin>"))
        return true;
    if (m_loggedOn)
        return false;
    if (line.contains("Login successful."))
        m_loggedOn = true;
    return line.contains("Password:") || line.contains("Login failed");
}
