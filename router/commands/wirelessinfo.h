#pragma once

#include "router/routerresult.h"

#include <QString>

class Progress;
class RouterSession;

// The router's access point: switch, network name, WPA security, key and radio channel.
// Security counts as on only when both WPA flags are set.
struct TWirelessInfo {
    // One bit per field, set as the router lists it.
    enum Listed : unsigned {
        ListedSwitch = 1,
        ListedEssid = 2,
        ListedWpa = 4,
        ListedWpa1 = 8,
        ListedKey = 16,
        ListedChannel = 32,
        ListedAll = 63,
    };

    bool wirelessEnabled = false;
    QString essid;
    bool wpaEnabled = false;
    bool wpa1Enabled = false;
    QString preSharedKey;
    QString defaultChannel;
    unsigned listed = 0;
};

// True when the router listed every field that a store writes back.
inline bool wirelessListedInFull(const TWirelessInfo& info) {
    return info.listed == TWirelessInfo::ListedAll;
}

// Reads the settings into `info`; without a key in the listing, the pass phrase comes from the
// console. Not connected: `info` stays as it was.
void LoadWirelessInfo(RouterSession& session, TWirelessInfo& info);

// Writes the whole record; confirmed when the router's prompt followed. Nothing is sent when
// not connected or when a value holds a control character.
RouterResult SaveWirelessInfo(RouterSession& session, Progress& progress,
                              const TWirelessInfo& info);

// Writes the key and the network name, each only when not empty; confirmed when the prompt
// followed.
RouterResult SaveWirelessKeyAndName(RouterSession& session, Progress& progress, const QString& key,
                                    const QString& essid);
