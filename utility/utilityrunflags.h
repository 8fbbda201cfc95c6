#pragma once

// The utility run's two flags, false at start and never cleared during the run.
struct UtilityRunFlags {
    // A setting was stored on the router: closing saves the configuration.
    bool ConfigChanged = false;
    // The wireless settings were submitted: closing restarts the router.
    bool RestartNeeded = false;
};
