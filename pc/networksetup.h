#pragma once

#include <QString>

class NetworkBackend;
class Pacer;

// Result codes of the set-up operations, those of the system's own adapter configuration calls.
inline constexpr int kNetworkSetupSuccess = 0;
// A call into the system failed.
inline constexpr int kNetworkSetupFailed = -1;
// This PC's network cannot be changed from here (NetworkManager does not run).
inline constexpr int kNetworkSetupUnsupported = 64;
inline constexpr int kNetworkSetupInvalidMask = 66;
inline constexpr int kNetworkSetupInvalidAddress = 70;
inline constexpr int kNetworkSetupInvalidGateway = 71;
// The system's authorisation refused the change.
inline constexpr int kNetworkSetupAccessDenied = 91;

// How long a change of the PC's adapter set-up outlives a program that died half-way through
// it: then the system puts the previous set-up back (NetworkBackend::createCheckpoint).
inline constexpr int kNetworkCheckpointSeconds = 30;

// Switches on the wired adapter with exactly this description and brings up its connection.
// kNetworkSetupSuccess also when no adapter has that description.
int EnableNetworkCard(NetworkBackend& backend, const QString& description);

// Brings up the connection with exactly this name on its adapter; true when that was asked
// for and accepted. The adapter set-up does not use it: switching on goes by the description.
bool EnableConnectionByShell(NetworkBackend& backend, const QString& connectionName);

// Gives the adapters whose description contains `captionFilter` (in any letter case) a fixed
// address, or automatic addressing when `address` is empty or "DHCP" in any case; the gateway
// is not used then, and the change is given a second (through `pacer` when there is one). An
// empty mask is "255.255.255.0". The last adapter's result; success when none matched.
int SetNetworkCardAddress(NetworkBackend& backend, const QString& address, const QString& gateway,
                          const QString& mask, const QString& captionFilter,
                          Pacer* pacer = nullptr);

// Sets the DNS servers of the adapters whose description contains `captionFilter`; with no
// server the adapter takes its DNS servers automatically. Each adapter's change is given two
// seconds (through `pacer` when there is one). The last adapter's result.
int SetNetworkCardDns(NetworkBackend& backend, const QString& captionFilter, const QString& server1,
                      const QString& server2, Pacer* pacer = nullptr);

// Automatic DNS servers on the connection with this name; nobody waits for it or reads it.
void SetConnectionDnsAutomatic(NetworkBackend& backend, const QString& connectionName);

// Whether `result` says the PC's network cannot be changed from here at all.
bool IsNetworkSetupRefusal(int result);

// A plain sentence that says why the set-up could not change this PC's network, for a refusal
// result; `systemWords` are the system's own words for it.
QString NetworkSetupRefusalText(int result, const QString& systemWords);
