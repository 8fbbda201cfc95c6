#pragma once

class Progress;
class RouterSession;

// The closing steps of a utility run, for the terminal. They belong beside the utility panel's
// own closing once its core offers them; until then they live here, as thin as they can be.

// "system config save", then 16 passes of 1000 ms whether or not the prompt comes back. True
// when a line with "admin>" arrived meanwhile.
bool saveRouterConfiguration(RouterSession& session, Progress& progress);

// 1000 ms, "system restart", 1000 ms.
void restartRouter(RouterSession& session);

// "user logout" and the end of the connection.
void logOutOfRouter(RouterSession& session);
