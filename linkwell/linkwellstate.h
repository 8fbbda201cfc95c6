#pragma once

#include <QString>

// What the logon hands to the main window.
struct LinkwellState {
    bool LogonCancelled = false;
    QString LogonAddress;
    QString LogonPassword;
};
