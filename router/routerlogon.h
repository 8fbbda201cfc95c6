#pragma once

#include "router/routeraddress.h"
#include "router/ttestresults.h"

#include <QString>

class RouterSession;

// Logs on as "admin" on a new connection to `address` and, when accepted, reads the MAC
// address. The outcome goes into `result`, which the caller passes fresh.
void RouterLogon(RouterSession& session, const QString& password, const RouterAddress& address,
                 TTestResults& result);
