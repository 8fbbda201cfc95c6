#pragma once

#include <QString>
#include <QStringList>

// What a DHCP client on this PC recorded for one interface: systemd-networkd's lease, else the
// newest lease of ISC dhclient.
struct DhcpLease {
    bool found = false;
    QString server;
    QStringList dnsServers;
};

DhcpLease readDhcpLease(int interfaceIndex, const QString& interfaceName);

// The lease file formats on their own.
DhcpLease parseNetworkdLease(const QString& text);
DhcpLease parseDhclientLeases(const QString& text, const QString& interfaceName);
