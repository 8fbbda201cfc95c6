#pragma once

#include "sim/simfaults.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// Everything the simulated router remembers. One instance is shared by all sessions; the state
// file holds it as JSON (routerstatejson.h).

struct PppoeTransport {
    bool enabled = true;
    QString username;
    QString password;
    int ethPort = 1;
    QString localAddress;           // our end of the link while it is open
    QString remoteAddress;          // the operator's end
    QMap<QString, QString> options; // createroute, autoconnect, idletimeout, welogin, ...
};

struct IpInterface {
    QString ipAddress;
    QString netmask;
    QString attachedTo; // transport name, empty for the LAN side
};

struct IpRoute {
    QString name;
    QString destination;
    QString netmask;
    QString gateway = QStringLiteral("0.0.0.0");
    QString interface;
};

struct AdslLine {
    bool synchronised = true;
    QString localSnrMargin = QStringLiteral("12.5");
    QString remoteSnrMargin = QStringLiteral("9.5");
    QString localLineAttn = QStringLiteral("31.5");
    QString remoteLineAttn = QStringLiteral("19.0");
    int downstreamKbps = 8128;
    int upstreamKbps = 832;
};

struct WirelessSettings {
    bool disable = false;
    QString essid = QStringLiteral("RV650-3C4D5E");
    bool wpa = true;
    bool wpa1 = true;
    QString pskKey = QStringLiteral("kelpforest42");
    QString defaultChannel = QStringLiteral("6");
    QString passphrase = QStringLiteral("kelpforest42"); // the console's ImDot1xRSNKey
};

struct VoipEndpoint {
    QString epname;
    QString loginName;
    QString password;
    QString displayName;
    QString registrar;
    QString registrarPort = QStringLiteral("5060");
    QString regExpires = QStringLiteral("3600");
    QString userDomain;
    QString outboundServer;
    QString outboundServerPort = QStringLiteral("5060");
    bool callWait = false;
};

struct VoipSettings {
    QString protocol = QStringLiteral("sip");
    bool silenceSuppression = false;
    QString rtpPort = QStringLiteral("5004");
    VoipEndpoint endpoints[2];
};

struct DhcpRange {
    QString start;
    QString end;
};

struct DhcpServer {
    bool enabled = true;
    bool bootp = false;
    QList<DhcpRange> ranges; // of subnet 1, numbered from 1 in this order
};

struct RouterState {
    QString adminPassword = QStringLiteral("kelpy");
    QString macAddress = QStringLiteral("00:1A:2B:3C:4D:5E");
    QString firmware = QStringLiteral("RV-650 firmware 4.11.2");
    AdslLine adsl;
    QMap<QString, PppoeTransport> pppoe;
    QMap<QString, QString> rfc1483; // transport name -> its parameters as given
    QMap<QString, IpInterface> interfaces;
    QMap<QString, QString> bridges;  // bridge interface -> attached transport
    QMap<QString, QString> security; // interface -> role
    QStringList nat;                 // "ipwan ipwan internal"
    QList<IpRoute> routes;
    WirelessSettings wireless;
    VoipSettings voip;
    DhcpServer dhcp;
    QStringList pingHosts; // hosts on the Internet that answer the router's pings
    SimFaults faults;      // as the state file gave them

    static RouterState factory();
};
