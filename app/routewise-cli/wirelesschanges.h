#pragma once

#include <optional>

#include <QString>

struct TWirelessInfo;

// What "wireless set" was asked to change; everything unset keeps the router's value.
struct WirelessChanges {
    std::optional<bool> wirelessEnabled;
    std::optional<QString> essid;
    std::optional<QString> defaultChannel;
    std::optional<bool> security; // both WPA flags together, as the utility panel sets them
    bool keyFromStdin = false;
    std::optional<QString> preSharedKey; // filled from standard input before the logon

    bool isEmpty() const;
};

void applyWirelessChanges(const WirelessChanges& changes, TWirelessInfo& info);

// The utility panel's checks before a store, on the record as it would be sent: with wireless
// and security on, a network name and a key of at least 8 characters. Empty when it may go.
QString wirelessRefusal(const TWirelessInfo& info);
