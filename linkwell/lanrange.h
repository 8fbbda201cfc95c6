#pragma once

#include <QString>

// One LAN range "10.0.0.0/24" split into what the router commands need.
struct TIpResult {
    QString network;
    QString netmask;
    QString routerAddress;
    QString rangeStartAddress;
    QString rangeEndAddress;
    QString lowestHost;
    QString highestHost;
    QString prefix;
    int prefixLength = 0;
};

// Splits `range` at its first "/". The prefix is the network without its last character, so the
// range is expected to end in ".0"; the DHCP range takes the given last octets.
TIpResult ParseLanRange(const QString& range, const QString& dhcpRangeStart = {},
                        const QString& dhcpRangeEnd = {});

// "/N" for the dotted masks of lengths 8 to 30, compared on the exact text; otherwise empty.
QString MaskToPrefix(const QString& mask);

// The dotted mask of `length` leading one-bits for lengths 8 to 31; otherwise empty.
QString PrefixToMask(int length);

// A local range the save can build its commands from: a dotted network address ending in ".0",
// "/" and a prefix length from 8 to 30, so the router's ".2" lies inside it.
bool isReadableLanRange(const QString& range);

// The last octets that this PC and the router's DHCP server may take in a readable range: after
// the router's ".2", below the subnet's broadcast address, at most 254. first > last when the
// range leaves none (a /30).
struct HostOctets {
    int first = 3;
    int last = 254;
};
HostOctets hostOctetsOf(const QString& range);

// Whether `octet` is written in one to three digits and lies within `span`.
bool octetWithin(const QString& octet, const HostOctets& span);
