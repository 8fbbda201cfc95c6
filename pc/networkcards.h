#pragma once

#include "pc/tnetworkcardinfo.h"

#include <QString>
#include <QStringList>

class NetworkBackend;

// Marks the text of a listing pair that carries the connection name.
inline constexpr QLatin1StringView kConnectionNameMark{"/@"};

// The wired adapters in pairs: the description, then "/@" and the connection name. Adapters
// whose description names a wireless, FireWire, mobile or USB device are left out.
QStringList ListNetworkCards(NetworkBackend& backend);

// Empties `table` and fills it from a ListNetworkCards result, one record per adapter.
void BuildNetworkCardTable(NetworkBackend& backend, const QStringList& cards,
                           NetworkCardTable& table);

// Reads the adapter with exactly this description. Its connection name comes from the last
// record of `table` with that description.
TNetworkCardInfo ReadNetworkCardInfo(NetworkBackend& backend, const NetworkCardTable& table,
                                     const QString& description);
