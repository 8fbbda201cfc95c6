#include "app/routewise-cli/wirelesschanges.h"

#include "router/commands/wirelessinfo.h"

namespace {

constexpr int kMinimumKeyLength = 8;

} // namespace

bool WirelessChanges::isEmpty() const {
    return !wirelessEnabled && !essid && !defaultChannel && !security && !keyFromStdin;
}

void applyWirelessChanges(const WirelessChanges& changes, TWirelessInfo& info) {
    if (changes.wirelessEnabled)
        info.wirelessEnabled = *changes.wirelessEnabled;
    if (changes.essid)
        info.essid = *changes.essid;
    if (changes.defaultChannel)
        info.defaultChannel = *changes.defaultChannel;
    if (changes.security) {
        info.wpaEnabled = *changes.security;
        info.wpa1Enabled = *changes.security;
    }
    if (changes.preSharedKey)
        info.preSharedKey = *changes.preSharedKey;
}

QString wirelessRefusal(const TWirelessInfo& info) {
    const bool securityOn = info.wpaEnabled && info.wpa1Enabled;
    if (!info.wirelessEnabled || !securityOn)
        return {};
    if (info.essid.isEmpty())
        return QStringLiteral("the wireless network needs a name (--essid)");
    if (info.preSharedKey.size() < kMinimumKeyLength)
        return QStringLiteral("the WPA key must have at least 8 characters (--key-stdin)");
    return {};
}
