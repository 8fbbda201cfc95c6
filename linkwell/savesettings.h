#pragma once

#include <QString>
#include <QStringList>

// What "Save Settings" writes, as the main window holds it when the click passes its checks.
struct SaveSettings {
    QString internetUserName;
    QString internetPassword;
    QString siteUserName;
    QString sitePassword;
    QString localRange;
    QStringList sites;
    int RouteCount = 0;
    bool dhcpToBeDisabled = false;
    QString DhcpRangeStart;
    QString DhcpRangeEnd;
    QString LogonAddress;
    QString LogonPassword;
};

// How a full save ended.
enum class SaveOutcome {
    // Saved and restarted, and the router was seen to hold the new settings after its
    // restart; the user was told and the program ends.
    Saved,
    // The save and the restart went out, but the router was not seen to keep the settings (no
    // answer to the save, not back at its new address, or back without some of them); the user
    // was told what to do and the program ends.
    SavedUnconfirmed,
    // The router could not be reached at its new address (or the PC not moved there): the
    // router keeps the commands unsaved, a moved adapter is back on automatic addressing, only
    // Cancel stays usable.
    NotSaved,
};
