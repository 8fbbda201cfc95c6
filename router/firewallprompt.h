#pragma once

#include "router/routersession.h"

struct AppContext;

// The firewall question of a Routewise run: [MAIN] FierwallError with Retry and Cancel. Retry
// processes pending messages and gives [MAIN] RouterIP as it stands in setup.ini now.
RouterSession::FirewallPrompt makeFirewallPrompt(AppContext& context);
