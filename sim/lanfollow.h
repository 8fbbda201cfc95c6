#pragma once

#include <QString>

// A router that follows its LAN address: after "ip set interface iplan ipaddress" it listens
// at the new address, and on a network interface of its own it also moves that interface's
// address (for tests in network namespaces; needs the right to change it).

// The netmask's prefix length, or -1 for a mask that is not one.
int netmaskLength(const QString& netmask);

// Replaces the IPv4 addresses of `interface` with `address`/`netmask` using the system's ip
// tool. False with `error` set when that fails.
bool moveInterfaceAddress(const QString& interface, const QString& address, const QString& netmask,
                          QString* error);
