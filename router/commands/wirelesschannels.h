#pragma once

#include <QString>
#include <QStringList>

// The radio channels the router offers: item N-1 is channel N.
constexpr int kWirelessChannelCount = 11;

// "Channel 1 (2.412 GHz)" to "Channel 11 (2.462 GHz)".
QStringList wirelessChannelCaptions();

// The `defaultChannel` text that choosing list item `index` stores.
QString channelForListIndex(int index);
