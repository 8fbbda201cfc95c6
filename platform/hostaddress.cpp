#include "platform/hostaddress.h"

#include "platform/ipv4text.h"

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

QString lastIpv4AddressOf(const QString& name) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM; // one entry an address
    addrinfo* found = nullptr;
    if (name.isEmpty() || getaddrinfo(name.toUtf8().constData(), nullptr, &hints, &found) != 0)
        return {};
    QString last;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        if (entry->ai_family == AF_INET)
            last = ipv4Text(
                ntohl(reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr.s_addr));
    }
    freeaddrinfo(found);
    return last;
}
