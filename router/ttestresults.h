#pragma once

#include <QString>

// The outcome of a logon or of one diagnostic check. A fresh record has every flag false and
// every text empty; each operation sets only its own fields.
struct TTestResults {
    bool logonOk = false;
    bool lineSynchronised = false;
    bool pppOpen = false;
    bool routerPingOk = false;
    bool pcPingOk = false;
    bool logonRefused = false;
    // The last router check got nothing back at all (or lost the session): the router stopped
    // answering, which says nothing of the line, the link or the Internet.
    bool routerStoppedAnswering = false;
    QString macAddress;
    QString localSnrMargin;
    QString remoteSnrMargin;
    QString localLineAttenuation;
    QString remoteLineAttenuation;
};
