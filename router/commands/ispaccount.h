#pragma once

#include "router/routerresult.h"

#include <QString>

class Progress;
class RouterSession;

// The PPPoE account and the router's addresses, as the router lists them.
struct TTRouterUserInfo {
    QString userName;
    QString realm;
    QString accountPassword;
    QString wanAddress;
    QString lanAddress;
    QString lanMask;
};

// Stores the account of "wanlink" and confirms it from the router's listing. Nothing is sent
// when not connected or when a value holds a control character; unconfirmed when the listing
// never shows both values.
RouterResult SaveISPInfo(RouterSession& session, Progress& progress, const QString& accountName,
                         const QString& password);

// Reads the account of "wanlink" back, without changing it: confirmed when the router lists
// exactly what was stored (after a restart, say, whether its saved configuration held it).
RouterResult ConfirmISPInfo(RouterSession& session, const QString& accountName,
                            const QString& password);

// Reads the LAN and WAN addresses and the account of `transport` into `info`; fields whose
// lines never come keep their values. With splitRealm the account name is cut at its first "@".
void LoadISPInfo(RouterSession& session, Progress& progress, bool splitRealm, bool showProgress,
                 const QString& transport, TTRouterUserInfo& info);

// The address of the operator's end of the PPP link; empty when not found.
QString ReadPPPRemoteAddress(RouterSession& session);
