#include "pc/networksetup.h"

// Placeholders until the network backend can write: every change reports that it cannot be made.

int EnableNetworkCard(NetworkBackend&, const QString&) {
    return kNetworkSetupUnsupported;
}

bool EnableConnectionByShell(NetworkBackend&, const QString&) {
    return false;
}

int SetNetworkCardAddress(NetworkBackend&, const QString&, const QString&, const QString&,
                          const QString&) {
    return kNetworkSetupUnsupported;
}

int SetNetworkCardDns(NetworkBackend&, const QString&, const QString&, const QString&) {
    return kNetworkSetupUnsupported;
}
