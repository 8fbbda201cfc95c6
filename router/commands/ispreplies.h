#pragma once

#include "router/commands/ispaccount.h"
#include "router/linescancursor.h"

#include <QString>
#include <QStringList>

// How the ISP operations read the router's listings, one scan of the lines at a time.

// Whether a listing confirms the account: a "Dialout username:" line holding the name and a
// "Dialout password:" line holding the password, each anywhere in its line.
struct AccountConfirmation {
    bool name = false;
    bool password = false;
    bool both() const { return name && password; }
};
void confirmAccountListing(const QStringList& lines, const QString& accountName,
                           const QString& password, AccountConfirmation& confirmed);

// The LAN interface: "Ipaddr" gives the address, "Mask" the mask and ends the scan there, so
// an address listed after the mask is never read. True when a line gave a value.
bool scanLanListing(const QStringList& lines, TTRouterUserInfo& info);
// The WAN interface: every "Ipaddr" line gives the address, the last one wins.
bool scanWanListing(const QStringList& lines, TTRouterUserInfo& info);
// The account: "Dialout username:" gives the name (cut at its first "@" with splitRealm), the
// first "Dialout password:" the password. True when the password came, which ends the read.
bool scanAccountListing(const QStringList& lines, bool splitRealm, TTRouterUserInfo& info);

// The same reads, pass after pass, over the lines the cursor has not seen.
void confirmAccountListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                           const QString& accountName, const QString& password,
                           AccountConfirmation& confirmed);
bool scanLanListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                    TTRouterUserInfo& info);
bool scanWanListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                    TTRouterUserInfo& info);
bool scanAccountListing(LineScanCursor& cursor, const RouterOutputBuffer& output, bool splitRealm,
                        TTRouterUserInfo& info);
