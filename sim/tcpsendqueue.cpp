#include "sim/tcpsendqueue.h"

// The one OS call of the simulator: Qt says when bytes reach the kernel, not when they leave.
#ifdef Q_OS_LINUX
#include <linux/sockios.h>
#include <sys/ioctl.h>
#endif

TcpSendQueue tcpSendQueue(qintptr socketDescriptor) {
    TcpSendQueue queue;
#ifdef Q_OS_LINUX
    const int fd = static_cast<int>(socketDescriptor);
    int queued = 0;
    int unsent = 0;
    if (fd < 0 || ::ioctl(fd, SIOCOUTQ, &queued) != 0 || ::ioctl(fd, SIOCOUTQNSD, &unsent) != 0)
        return queue;
    queue.unsent = unsent;
    queue.inFlight = queued - unsent;
#else
    Q_UNUSED(socketDescriptor);
#endif
    return queue;
}
