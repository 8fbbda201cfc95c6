#pragma once

#include <QByteArray>

// Drops Telnet command sequences (IAC ...) from the router's byte stream. The state survives
// between chunks, so a sequence split across two reads is still removed whole. IAC IAC stands
// for one 0xFF data byte. A plain-text router never sends IAC and passes through untouched.
class TelnetFilter {
public:
    QByteArray filter(const QByteArray& chunk);
    void reset();

private:
    enum class State { Data, Command, Option, Subnegotiation, SubnegotiationCommand };

    bool takeByte(unsigned char byte);
    void enterSubnegotiation();

    State m_state = State::Data;
    int m_subnegotiationBytes = 0;
};
