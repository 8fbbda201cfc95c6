#pragma once

#include "utility/utilityrunflags.h"

class MessagePresenter;
class Progress;
class RouterSession;

// What closing the utility window does on the router, in order: save the configuration when a
// setting was stored, restart the router when the wireless settings were submitted
// (PanelRestartsRouter first), then log out. Sends on a closed connection do nothing.
//
// Returns true when the restart step asked for the end of the program; the caller ends it in
// every case once this returns.
bool RunClosingSteps(RouterSession& session, Progress& progress, MessagePresenter& presenter,
                     const UtilityRunFlags& flags);

// The steps on their own, which routewise-cli runs too.

// "system config save", then 16 passes of 1000 ms with the progress window, whether or not the
// prompt comes back; the window stays open. True when a line with "admin>" arrived meanwhile.
bool SaveRouterConfiguration(RouterSession& session, Progress& progress);
// 1000 ms, "system restart", 1000 ms.
void RestartRouter(RouterSession& session);
// "user logout" and the end of the connection.
void LogOutOfRouter(RouterSession& session);

inline constexpr int kSaveWaitPasses = 16;
inline constexpr int kSaveProgressRange = 180;
