#pragma once

#include "platform/networkbackend.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// A connection profile as NetworkManager hands it over: settings groups by name.
using NmConnectionSettings = QMap<QString, QVariantMap>;

// Makes the profile and address-list types known to D-Bus; cheap after the first call.
void registerNmSettingsTypes();

// A new wired profile for the interface, with automatic IPv4 and no IPv6 changes.
NmConnectionSettings newWiredProfile(const QString& interfaceName);

// How a profile fits a wired adapter: made for it (its interface or hardware address), made for
// any wired adapter, or not for it.
enum class ProfileFit { ThisAdapter, AnyAdapter, Other };
ProfileFit wiredProfileFit(const NmConnectionSettings& settings, const QString& interfaceName,
                           const QString& hardwareAddress);

// Edits of a profile's "ipv4" group.
void setAutomaticIpv4(NmConnectionSettings& settings);
void setFixedIpv4(NmConnectionSettings& settings, const FixedIpv4Address& address);
// None: the DNS servers that come with the address.
void setIpv4DnsServers(NmConnectionSettings& settings, const QStringList& servers);
