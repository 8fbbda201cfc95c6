#pragma once

#include "pc/tnetworkcardinfo.h"
#include "router/routeraddress.h"

#include <QString>
#include <QStringList>

// The network page's decisions, made from the adapter table alone (no router is asked).

// The first adapter, in table order, that leads to the router at `routerIp`: an address in
// `routerIpRange` (a plain, case-sensitive substring) with the router as DHCP or DNS server, or
// the router as default gateway. -1 when none does.
int FindRouterCard(const NetworkCardTable& table, const RouterAddress& routerIp,
                   const QString& routerIpRange);

// The adapter the page chooses for the user when none leads to the router.
struct DefaultCardChoice {
    // Table position of the choice; -1 for none.
    int index = -1;
    // A record was passed over on the way: the value labels read "N/A".
    bool labelsNotAvailable = false;
};

DefaultCardChoice ChooseDefaultCard(const NetworkCardTable& table);

// The seven lines of the page's information box.
QStringList NetworkCardInfoLines(const QString& routerName, const QString& routerIp,
                                 const QString& routerIpRange);
