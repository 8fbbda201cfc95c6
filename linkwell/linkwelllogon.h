#pragma once

#include "router/routeraddress.h"
#include "router/ttestresults.h"

#include <QString>

class RouterSession;

// Logs on as "admin" with `password` at `address` on a fresh connection; once the router
// accepts, both PPPoE links are switched off until the main window reads or saves them.
TTestResults LinkwellLogon(RouterSession& session, const QString& password,
                           const RouterAddress& address);
