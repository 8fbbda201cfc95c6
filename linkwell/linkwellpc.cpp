#include "linkwell/linkwellpc.h"

#include "pc/networksetup.h"
#include "router/commands/diagnostictests.h"

#include <QHostAddress>
#include <QHostInfo>

namespace {

constexpr int kHostNameLength = 64;

} // namespace

LinkwellPc realLinkwellPc(NetworkBackend& backend, Pacer& pacer) {
    LinkwellPc pc{backend, {}, {}, {}};
    pc.setAddress = [&backend, &pacer](const QString& address, const QString& gateway,
                                       const QString& mask, const QString& filter) {
        return SetNetworkCardAddress(backend, address, gateway, mask, filter, &pacer);
    };
    pc.ping = [](const QString& address) {
        TTestResults result;
        PingFromPC(address, result);
        return result.pcPingOk;
    };
    pc.hostAddress = HostAddress;
    return pc;
}

QString HostAddress() {
    const QString name = QHostInfo::localHostName().left(kHostNameLength);
    // QHostInfo asks getaddrinfo, as the resolver of the system does.
    const QList<QHostAddress> addresses = QHostInfo::fromName(name).addresses();
    for (auto it = addresses.crbegin(); it != addresses.crend(); ++it) {
        if (it->protocol() == QAbstractSocket::IPv4Protocol)
            return it->toString();
    }
    return {};
}
