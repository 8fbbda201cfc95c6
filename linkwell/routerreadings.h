#pragma once

#include <QString>
#include <QStringList>

class RouterSession;

// Whether the router reports its DHCP server enabled. A range listing with its header sets the
// range's last octets; without one they keep their values. False when not connected.
bool ReadDhcpServerState(RouterSession& session, QString& DhcpRangeStart, QString& DhcpRangeEnd);

// Appends the router's "linkwell" routes as ranges to `siteList` (no entry twice) and returns
// how many route lines the listing held; 0 and nothing appended when not connected.
int ReadVpnRoutes(RouterSession& session, QStringList& siteList);
