#include "linkwell/linkwellpc.h"

#include "pc/networksetup.h"
#include "platform/hostaddress.h"
#include "platform/networkbackend.h"
#include "router/commands/diagnostictests.h"

#include <QSysInfo>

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
    return lastIpv4AddressOf(QSysInfo::machineHostName().left(kHostNameLength));
}
