#pragma once

#include <QAbstractSocket>

// A free TCP port kept from every other automatic choice on this machine (Linux: a bound,
// never listening socket on the wildcard address), so that a router that moves from one
// loopback address to another finds its port free at each: without it, another program's free
// port at the first address may be this router's at the next.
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
