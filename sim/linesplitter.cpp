/*
 * Runs a state machine over the bytes: filterTelnet drops commands, feedLines cuts the rest at CR
 * or LF, and feed passes on just the texts. The Telnet state, the unfinished line and the
 * last-was-CR flag are members, so a command, a line or a CR LF pair may be split between two
 * calls.
 */
#include "sim/linesplitter.h"

namespace {

constexpr unsigned char kIac = 0xFF;
constexpr unsigned char kSb = 0xFA;
constexpr unsigned char kSe = 0xF0;
constexpr unsigned char kWill = 0xFB; // WILL, WONT, DO, DONT take one option byte

} // namespace

// True when the byte belongs to a Telnet command and is to be dropped.
bool LineSplitter::filterTelnet(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    switch (m_telnet) {
    case Telnet::Data:
        if (b != kIac)
            return false;
        m_telnet = Telnet::Command;
        return true;
    case Telnet::Command:
        if (b == kIac) { // an escaped 0xFF is data
            m_telnet = Telnet::Data;
            return false;
        }
        // 0xFF was handled above, so b >= kWill means 0xFB to 0xFE, the four commands with an
        // option byte.
        m_telnet = b == kSb ? Telnet::Sub : (b >= kWill ? Telnet::Option : Telnet::Data);
        return true;
    case Telnet::Option:
        m_telnet = Telnet::Data;
        return true;
    case Telnet::Sub:
        if (b == kIac)
            m_telnet = Telnet::SubCommand;
        return true;
    case Telnet::SubCommand:
        // Only IAC SE ends a subnegotiation; after another byte, a doubled 0xFF included, it goes
        // on.
        m_telnet = b == kSe ? Telnet::Data : Telnet::Sub;
        return true;
    }
    return false;
}

void LineSplitter::append(char byte) {
    if (m_line.size() < kMaxLine)
        m_line.append(byte);
}

QList<LineSplitter::Line> LineSplitter::feedLines(const QByteArray& bytes) {
    QList<Line> lines;
    for (const char byte : bytes) {
        // Skipped before m_lastWasCr is updated, so CR NUL LF still counts as CR LF.
        if (filterTelnet(byte) || byte == '\0')
            continue;
        const bool lfAfterCr = byte == '\n' && m_lastWasCr;
        m_lastWasCr = byte == '\r';
        if (lfAfterCr) {
            // Input "a\r\nb\n" gives three entries: a with CR, this marker, b with LF.
            lines.append({{}, {}, true});
            continue;
        }
        if (byte == '\r' || byte == '\n') {
            lines.append({m_line, QByteArray(1, byte), false});
            m_line.clear();
            continue;
        }
        append(byte);
    }
    return lines;
}

QList<QByteArray> LineSplitter::feed(const QByteArray& bytes) {
    QList<QByteArray> texts;
    for (const Line& line : feedLines(bytes)) {
        if (!line.lfAfterCr)
            texts.append(line.text);
    }
    return texts;
}
