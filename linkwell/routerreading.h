#pragma once

#include <QString>
#include <QStringList>

class Progress;
class RouterSession;

// What the main window shows of the router once it is logged on.
struct RouterInspection {
    QString internetUserName;
    QString internetPassword;
    QString siteUserName;
    QString sitePassword;
    // The router's LAN address cut to its network ("10.0.0." + "0") and its mask's "/N".
    QString localRange;
    bool dhcpEnabled = false;
    QString DhcpRangeStart;
    QString DhcpRangeEnd;
    // The three private ranges, then the router's "linkwell" routes not among them.
    QStringList sites;
    int RouteCount = 0;
};

// The ranges every site list starts with.
QStringList defaultSiteRanges();

// The local range shown for a LAN address and mask: "10.0.0.2" and "255.255.255.0" give
// "10.0.0.0/24"; an address without a dot gives "0" and the mask's prefix text.
QString localRangeOf(const QString& lanAddress, const QString& lanMask);

// Reads both accounts, the LAN range, the DHCP server and the routes, each PPPoE link enabled
// only while it is read; leaves both disabled. The bar moves once per reading (maximum 4).
RouterInspection InspectRouter(RouterSession& session, Progress& progress);
