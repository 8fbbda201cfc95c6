#pragma once

#include "utility/utilityrunflags.h"

class MessagePresenter;
class Progress;
class RouterSession;

// What closing the utility window does on the router, in order: save the configuration when a
// setting was stored (a fixed 16-second wait with the progress window, which stays open),
// restart the router when the wireless settings were submitted (message 40 first), then
// "user logout" and the end of the connection. Sends on a closed connection do nothing.
//
// Returns true when the restart step asked for the end of the program; the caller ends it in
// every case once this returns.
bool RunClosingSteps(RouterSession& session, Progress& progress, MessagePresenter& presenter,
                     const UtilityRunFlags& flags);

inline constexpr int kSaveWaitPasses = 16;
inline constexpr int kSaveProgressRange = 180;
