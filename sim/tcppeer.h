#pragma once

#include <QtGlobal>

// Where the bytes between the two ends of a TCP connection on this machine are (Linux, both
// ends in this network namespace): what one end has written is not in the other's receive
// queue at once. On a busy machine the kernel hands loopback segments over in a thread of its
// own, milliseconds later.
struct TcpPeerGap {
    // The other end was found; otherwise only `unread` is known.
    bool known = false;
    // Sent from here, not yet in the other end's receive queue.
    qint64 toPeer = 0;
    // Written at the other end, not yet in this end's receive queue (bytes its kernel holds
    // back included).
    qint64 fromPeer = 0;
    // In this end's receive queue, not yet read.
    qint64 unread = 0;
};

TcpPeerGap tcpPeerGap(qintptr socketDescriptor);
