#pragma once

#include <QAbstractSocket>

// A free TCP port kept from every other automatic choice on this machine (Linux: a bound,
// never listening socket on the wildcard address), so that a router finds its port free again
// after a restart and at each loopback address it moves to: without it, another program's free
// port may be this router's while it is away, or at the next address.
class PortHold {
public:
    PortHold() = default;
    ~PortHold();
    PortHold(const PortHold&) = delete;
    PortHold& operator=(const PortHold&) = delete;

    // Picks a free port and keeps it (the one held before is let go); 0 when none could be.
    quint16 hold(QAbstractSocket::NetworkLayerProtocol protocol);
    void release();

private:
    int m_fd = -1;
};
