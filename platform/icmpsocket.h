#pragma once

#include <cstdint>

#include <QString>

// Socket-level ICMP echo, used by the pinger only.
namespace icmpecho {

struct EchoResult {
    bool sent = false;
    bool replied = false;
    int roundTripMs = 0;
    int timeToLive = 0;
};

// An ICMP socket with time to live 64; raw needs privilege, datagram the ping group range.
// -1 when the system refuses it.
int openSocket(bool raw);
void closeSocket(int socket);

// Sends one echo request with 32 data bytes to `address` and waits for its reply, ignoring
// everything else that arrives, until `timeoutMs` has passed.
EchoResult sendEcho(int socket, bool raw, const QString& address, std::uint16_t identifier,
                    std::uint16_t sequence, int timeoutMs);

} // namespace icmpecho
