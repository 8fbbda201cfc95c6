#include "linkwell/linkwellpc.h"

#include "pc/networksetup.h"
#include "platform/networkbackend.h"
#include "router/commands/diagnostictests.h"

#include <QHostAddress>
#include <QHostInfo>

namespace {

constexpr int kHostNameLength = 64;

} // namespace

LinkwellPc realLinkwellPc(NetworkBackend& backend, Pacer& pacer, int checkpointSeconds) {
    LinkwellPc pc{backend, {}, {}, {}};
    pc.setAddress = [&backend, &pacer,
                     checkpointSeconds](const QString& address, const QString& gateway,
                                        const QString& mask, const QString& filter) {
        const bool automatic = address.isEmpty();
        if (!automatic)
            backend.createCheckpoint(filter, checkpointSeconds);
        const int result = SetNetworkCardAddress(backend, address, gateway, mask, filter, &pacer);
        if (automatic && result == kNetworkSetupSuccess)
            backend.destroyCheckpoints();
        return result;
    };
    pc.ping = [](const QString& address) {
        TTestResults result;
        PingFromPC(address, result);
        return result.pcPingOk;
    };
    pc.hostAddress = HostAddress;
    return pc;
}

void keepAdapterChanges(LinkwellPc& pc) {
    pc.backend.destroyCheckpoints();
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
