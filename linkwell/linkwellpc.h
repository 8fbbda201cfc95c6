#pragma once

#include "pc/networksetup.h"
#include "pc/tnetworkcardinfo.h"

#include <functional>

#include <QString>
#include <QStringList>

class NetworkBackend;
class Pacer;

// What the save does to this PC: read its wired adapters, give one a fixed address or put it
// back on automatic addressing, ping the router, and name the PC's own address. Tests script
// the changes; the reads go to a network backend either way.
struct LinkwellPc {
    using SetAddress = std::function<int(const QString& address, const QString& gateway,
                                         const QString& mask, const QString& captionFilter)>;

    NetworkBackend& backend;
    // 0 when the adapters matching the filter took the address (empty: automatic addressing).
    SetAddress setAddress;
    // One echo to the router's address; true when it answered.
    std::function<bool(const QString& address)> ping;
    std::function<QString()> hostAddress;
};

// The real PC: the adapter set-up operations (their waits through `pacer`), an ICMP echo and
// the host name's address. A fixed address comes with a checkpoint of the adapter's set-up,
// which its return to automatic addressing (or keepAdapterChanges) destroys: should linkwell die
// in between, the adapter's previous set-up comes back by itself after `checkpointSeconds`.
LinkwellPc realLinkwellPc(NetworkBackend& backend, Pacer& pacer,
                          int checkpointSeconds = kNetworkCheckpointSeconds);

// What the save did to the PC's adapters stays: the checkpoints of their fixed addresses go.
void keepAdapterChanges(LinkwellPc& pc);

// The last IPv4 address that the PC's own host name (at most 64 characters) resolves to through
// the system resolver; empty when it does not resolve.
QString HostAddress();
