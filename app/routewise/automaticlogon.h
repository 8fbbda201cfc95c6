#pragma once

#include "pc/tnetworkcardinfo.h"

#include <QString>

struct AppContext;
struct TTestResults;
class RouterLogonFields;
class RouterSession;

// The logon of a "/UTILD" run without asking: the stored password, then the factory password,
// at [MAIN] RouterIP; then each wired adapter's default gateway with the factory password and
// with the stored one. Each attempt leaves its outcome in `routerLogonResult`; the first that
// logs on puts its address and password into `fields` and ends the sequence. An empty stored
// password means none is stored, and is not tried. False when no attempt logged on.
// `stored` is StoredAdminPassword, read by the caller (it may wait for the keyring).
bool RunAutomaticLogon(AppContext& context, RouterSession& session, RouterLogonFields& fields,
                       const QString& stored, NetworkCardTable& networkCardTable,
                       TTestResults& routerLogonResult);
