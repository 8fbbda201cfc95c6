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
    // Saved and restarted; the user was told and the program ends.
    Saved,
    // Saved and restarted, but the router did not answer at its new address before the user
    // gave up or the limit came; the user was told and the program ends.
    SavedUnconfirmed,
    // The PC could not reach the router at its new address: the router keeps the commands
    // unsaved, the PC's adapter is back on automatic addressing, only Cancel stays usable.
    NotSaved,
};
