#pragma once

#include "linkwell/savesettings.h"
#include "router/routerresult.h"

class LinkwellMessages;
class Progress;
class RouterSession;
struct LinkwellPc;

// The way out of a logon loop that the progress window offers while the save waits for the
// router: a Cancel button, shown only then.
class LogonLoopExit {
public:
    virtual ~LogonLoopExit() = default;
    virtual void offerCancel(bool offered) = 0;
    virtual bool cancelRequested() const = 0;
};

// Pings of the connection test at the router's new address before it counts as failed.
inline constexpr int kConnectionTestPings = 5;
// Logons tried at the router's new address before the save gives up, before the restart and
// after it (the router takes its time to come back). Each takes 2.5 to 14 seconds.
inline constexpr int kLogonsAtNewAddress = 12;
inline constexpr int kLogonsAfterRestart = 40;
inline constexpr int kSaveProgressMaximum = 3000;

// The Internet account alone: stores it, re-enables both links, saves and restarts the router.
// Values with control characters must have been refused before. The result is the account's
// store: the save and restart go out whatever it was.
RouterResult SaveInternetAccountOnly(RouterSession& session, Progress& progress,
                                     const SaveSettings& settings);

// Both links, the routes, the router's LAN address and DHCP server; moves this PC into the new
// range, saves and restarts the router, waits for it at its new address and reads back what it
// kept. The settings must have passed the main window's checks (readable local range, a DHCP
// range inside it, no control characters).
SaveOutcome SaveAllSettings(RouterSession& session, Progress& progress, LinkwellMessages& messages,
                            LinkwellPc& pc, LogonLoopExit& exit, const SaveSettings& settings);
