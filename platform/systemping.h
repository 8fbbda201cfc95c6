#pragma once

#include <QString>

// The system's ping tool, for systems where this program may open no ICMP socket: the tool
// carries the capability itself.
namespace systemping {

struct Outcome {
    bool ran = false;
    bool replied = false;
    int roundTripMs = 0;
    int timeToLive = 0;
};

// True when a ping tool is on the search path.
bool available();

// "ping -c 1" with 32 data bytes and time to live 64 to a dotted address; the tool's own
// wait is `timeoutMs` rounded up to whole seconds.
Outcome pingOnce(const QString& address, int timeoutMs);

// Reads the reply line of the tool's output ("... ttl=64 time=0.045 ms").
Outcome parseOutput(const QString& output);

} // namespace systemping
