#pragma once

#include <QList>
#include <QString>

// One wired network adapter as the PC reports it. Texts start empty, numbers zero, flags false.
struct TNetworkCardInfo {
    QString Description;
    QString ConnectionName;
    // 0 disconnected or switched off, 1 connecting, 2 connected, 3 disconnecting, 7 no cable.
    qint32 ConnectionStatus = 0;
    QString IPAddress;
    bool DHCPEnabled = false;
    QString DHCPServer;
    QString MACAddress;
    QString DNSServer1;
    QString DNSServer2;
    QString DefaultGateway;
    bool ConfigurationFound = false;

    bool operator==(const TNetworkCardInfo&) const = default;
};

// The PC's wired adapters in listing order; a position in it is a position in the wizard's
// adapter list.
using NetworkCardTable = QList<TNetworkCardInfo>;
