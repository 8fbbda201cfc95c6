#pragma once

#include <QString>

class Progress;
class RouterSession;

// The router's access point: switch, network name, WPA security, key and radio channel.
// Security counts as on only when both WPA flags are set.
struct TWirelessInfo {
    bool wirelessEnabled = false;
    QString essid;
    bool wpaEnabled = false;
    bool wpa1Enabled = false;
    QString preSharedKey;
    QString defaultChannel;
};

// Reads the settings into `info`; without a key in the listing, the pass phrase comes from the
// console. Not connected: `info` stays as it was.
void LoadWirelessInfo(RouterSession& session, TWirelessInfo& info);

// Writes the whole record; true when the router's prompt followed. False without sending when
// not connected or when a value holds a control character.
bool SaveWirelessInfo(RouterSession& session, Progress& progress, const TWirelessInfo& info);

// Writes the key and the network name, each only when not empty; true when the prompt followed.
bool SaveWirelessKeyAndName(RouterSession& session, Progress& progress, const QString& key,
                            const QString& essid);
