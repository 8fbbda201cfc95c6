#pragma once

#include <QString>

class NetworkBackend;

// Result of a set-up operation that worked; every other value is a failure code.
inline constexpr int kNetworkSetupSuccess = 0;
// What a set-up operation answers while this PC's network cannot be changed from here.
inline constexpr int kNetworkSetupUnsupported = 1;

// Switches on the wired adapter with this description. kNetworkSetupSuccess when it is on.
int EnableNetworkCard(NetworkBackend& backend, const QString& description);

// Brings up the adapter's connection by its name; true when the request was made.
bool EnableConnectionByShell(NetworkBackend& backend, const QString& connectionName);

// Gives the adapters whose description contains `captionFilter` a fixed address, or automatic
// addressing when `address` is empty or "DHCP" in any case. An empty mask is "255.255.255.0".
int SetNetworkCardAddress(NetworkBackend& backend, const QString& address, const QString& gateway,
                          const QString& mask, const QString& captionFilter);

// Sets the DNS servers of the adapters whose description contains `captionFilter`; with no
// server the adapter takes its DNS servers automatically.
int SetNetworkCardDns(NetworkBackend& backend, const QString& captionFilter, const QString& server1,
                      const QString& server2);
