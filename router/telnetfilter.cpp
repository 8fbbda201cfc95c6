#include "router/telnetfilter.h"

namespace {

constexpr unsigned char kIac = 255;
constexpr unsigned char kSe = 240;
constexpr unsigned char kSb = 250;
constexpr unsigned char kWill = 251;
constexpr unsigned char kDont = 254;

// A subnegotiation that never ends with IAC SE would swallow the rest of the session (a
// stray 0xFF 0xFA from a router that does not speak Telnet); real ones are a few bytes.
constexpr int kMaxSubnegotiationBytes = 1024;

} // namespace

QByteArray TelnetFilter::filter(const QByteArray& chunk) {
    if (m_state == State::Data && !chunk.contains(static_cast<char>(kIac)))
        return chunk;
    QByteArray data;
    data.reserve(chunk.size());
    for (const char c : chunk) {
        if (takeByte(static_cast<unsigned char>(c)))
            data.append(c);
    }
    return data;
}

void TelnetFilter::reset() {
    m_state = State::Data;
    m_subnegotiationBytes = 0;
}

// Advances the state by one byte; true when the byte is data to keep.
bool TelnetFilter::takeByte(unsigned char byte) {
    switch (m_state) {
    case State::Data:
        if (byte != kIac)
            return true;
        m_state = State::Command;
        return false;
    case State::Command:
        if (byte == kIac) {
            m_state = State::Data;
            return true;
        }
        if (byte == kSb)
            enterSubnegotiation();
        else
            m_state = byte >= kWill && byte <= kDont ? State::Option : State::Data;
        return false;
    case State::Option:
        m_state = State::Data;
        return false;
    case State::Subnegotiation:
        // Every byte counts, IAC pairs too: endless IAC 0x01 must not swallow the session.
        if (++m_subnegotiationBytes > kMaxSubnegotiationBytes)
            m_state = State::Data;
        else if (byte == kIac)
            m_state = State::SubnegotiationCommand;
        return false;
    case State::SubnegotiationCommand:
        if (byte == kSe || ++m_subnegotiationBytes > kMaxSubnegotiationBytes)
            m_state = State::Data;
        else
            m_state = State::Subnegotiation;
        return false;
    }
    return false;
}

void TelnetFilter::enterSubnegotiation() {
    m_state = State::Subnegotiation;
    m_subnegotiationBytes = 0;
}
