#pragma once

#include <QtGlobal>

// What the kernel still holds of the bytes written to a TCP socket (Linux; zero elsewhere).
struct TcpSendQueue {
    qint64 unsent = 0;   // not yet sent
    qint64 inFlight = 0; // sent, not yet acknowledged
};

TcpSendQueue tcpSendQueue(qintptr socketDescriptor);
