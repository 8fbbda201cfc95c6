#include "sim/porthold.h"

#ifdef Q_OS_LINUX
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

PortHold::~PortHold() {
    release();
}

void PortHold::release() {
#ifdef Q_OS_LINUX
    if (m_fd >= 0)
        ::close(m_fd);
#endif
    m_fd = -1;
}

quint16 PortHold::hold(QAbstractSocket::NetworkLayerProtocol protocol) {
    release();
#ifdef Q_OS_LINUX
    // Address reuse as the listening sockets have it: they may then bind the held port at any
    // one address, while an automatic choice passes it by.
    const bool v6 = protocol == QAbstractSocket::IPv6Protocol;
    const int fd = ::socket(v6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    const int on = 1;
    sockaddr_storage address{};
    socklen_t length = v6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
    address.ss_family = v6 ? AF_INET6 : AF_INET;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        return 0;
    }
    m_fd = fd;
    const in_port_t port = v6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                              : reinterpret_cast<const sockaddr_in&>(address).sin_port;
    return ntohs(port);
#else
    Q_UNUSED(protocol);
    return 0;
#endif
}
