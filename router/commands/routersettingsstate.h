#pragma once

#include "router/commands/ispaccount.h"
#include "router/commands/voipinfo.h"
#include "router/commands/wirelessinfo.h"

// The router records a run keeps between pages: owned by the caller (the wizard's or the
// utility panel's main) for the whole run, beside the AppContext.
struct RouterSettingsState {
    // The ISP account of "wanlink" as the utility panel read it last.
    TTRouterUserInfo RouterUserInfo;
    TWirelessInfo WirelessSettings;
    // Both start empty and take the values of the custom SIP dialog.
    TVoIPSetings Line1SipSettings;
    TVoIPSetings Line2SipSettings;
};
