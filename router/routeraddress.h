#pragma once

#include <QString>

// Where the router listens: "host", "host:port" or "[ipv6]:port"; port 23 when none is given.
struct RouterAddress {
    static constexpr quint16 kTelnetPort = 23;

    QString host;
    quint16 port = kTelnetPort;
    // False when the port is not a number from 1 to 65535 or the host is empty.
    bool valid = false;
};

// Where a router answers when it leaves the factory.
inline const QString kFactoryRouterAddress = QStringLiteral("192.168.1.254");

RouterAddress parseRouterAddress(const QString& address);

// The host `address` names, as leases and gateways name the router; `address` itself when it is
// no router address, so that it matches what it matched before.
QString routerHostOf(const QString& address);
