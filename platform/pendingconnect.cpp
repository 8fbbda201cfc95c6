/*
 * Tells whether a socket's pending error is one of four unreachable or permission errors.
 */
#include "platform/pendingconnect.h"

#include <cerrno>

#include <sys/socket.h>

bool pendingConnectRefusedLocally(qintptr socketDescriptor) {
    if (socketDescriptor < 0)
        return false;
    int error = 0;
    socklen_t length = sizeof(error);
    // Reading SO_ERROR also clears it.
    if (getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    return error == EHOSTUNREACH || error == ENETUNREACH || error == EACCES || error == EPERM;
}
