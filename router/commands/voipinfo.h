#pragma once

#include "router/routerresult.h"

#include <QString>

class Progress;
class RouterSession;

// The SIP parameters of one telephone line.
struct TVoIPSetings {
    QString registrar;
    QString registrarPort;
    QString regExpires;
    QString userDomain;
    QString outboundProxy;
    QString outboundProxyPort;
};

// One VoIP endpoint as the router's console shows it.
struct TRouterVoIPInfo {
    QString voipNumber;
    QString voipPassword;
    QString registrationStatus; // "registered" when the line is registered
    bool callWaitEnabled = false;
    TVoIPSetings sipSettings;
};

// Reads endpoint "1" or "2" from the console into `info` (at least 10 seconds). The number is
// cleared first; other fields keep their values when their lines never come.
void LoadVoIPInfo(RouterSession& session, const QString& endpoint, TRouterVoIPInfo& info);

// Stores one line: protocol, silence suppression, call waiting, RTP port, the six SIP values,
// then the number as endpoint, login and display name, and the password. Confirmed when the
// router's prompt followed. Nothing is sent when not connected or when a value holds a control
// character.
RouterResult SaveVoIPInfo(RouterSession& session, Progress& progress, bool setSipProtocol,
                          bool silenceSuppression, bool callWait, const TVoIPSetings& settings,
                          const QString& password, const QString& number, const QString& endpoint,
                          const QString& rtpPort);
