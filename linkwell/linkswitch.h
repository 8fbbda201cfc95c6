#pragma once

#include "router/routeraddress.h"

#include <QString>

class RouterSession;

// Switches both PPPoE links back on and waits for the router's two prompts. A session that
// gives none (the router closed it, or it went silent) is replaced by a logon at `address` with
// `password`, and the links are switched on there. False when neither took them.
bool SwitchBothLinksOn(RouterSession& session, const QString& password,
                       const RouterAddress& address);
