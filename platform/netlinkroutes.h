#pragma once

#include <QList>
#include <QString>

// The kernel's own IPv4 view, read over rtnetlink (no tools started, nothing changed).

struct KernelIpv4Address {
    int interfaceIndex = 0;
    QString address;
    // False for an address with a lease time (handed out by DHCP), true for a fixed one.
    bool permanent = true;
};

struct KernelDefaultRoute {
    int interfaceIndex = 0;
    QString gateway;
    quint32 metric = 0;
};

// Every IPv4 address of the namespace, in the kernel's order (primary addresses first).
QList<KernelIpv4Address> readKernelIpv4Addresses();
// The default routes of the main table that go through a gateway, lowest metric first.
QList<KernelDefaultRoute> readKernelDefaultRoutes();
