#include "platform/networkbackend.h"

#include "platform/networkmanagerbackend.h"
#include "platform/sysfsnetworkbackend.h"

std::unique_ptr<NetworkBackend> makeNetworkBackend() {
    if (NetworkManagerBackend::isRunning())
        return std::make_unique<NetworkManagerBackend>();
    return std::make_unique<SysfsNetworkBackend>();
}
