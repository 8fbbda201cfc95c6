#pragma once

#include <QString>

class SetupIni;

// Where the router listens: "host", "host:port" or "[ipv6]:port"; port 23 when none is given.
// Parsed once where the text comes in (setup.ini, a form's field, the command line); the session
// and the logon take the value.
struct RouterAddress {
    static constexpr quint16 kTelnetPort = 23;

    QString host;
    quint16 port = kTelnetPort;
    // False when the port is not a number from 1 to 65535 or the host is empty: nothing connects.
    bool valid = false;
    // As it was written: what forms and messages show.
    QString text;

    // The host, as leases and gateways name the router; the text itself when it is no router
    // address, so that it matches what it matched before.
    QString hostOrText() const { return valid ? host : text; }
};

// Where a router answers when it leaves the factory.
inline const QString kFactoryRouterAddress = QStringLiteral("192.168.1.254");

// What the logon dialog shows and the logons connect to when setup.ini names no router.
inline const QString kNoRouterAddress = QStringLiteral("0.0.0.0");

RouterAddress parseRouterAddress(const QString& text);

// [MAIN] RouterIP as the logons, the router search and the firewall retry use it, read now:
// kNoRouterAddress when setup.ini leaves it out.
RouterAddress ReadRouterAddress(const SetupIni& ini);
