#pragma once

#include <QString>

// The text a phone camera reads as "join this network": WPA with the key, or an open network
// when there is no key. No widgets, so the command line can print it too.
QString wifiJoinPayload(const QString& networkName, const QString& key);
