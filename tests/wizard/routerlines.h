#pragma once

#include "router/commands/voipinfo.h"

#include <QStringList>

// What the router receives from the wizard's router steps, for transcripts in tests.

// A ping from the router that the router answered after `cycles` passes.
inline QStringList routerPingLines(const QString& address, int cycles = 1) {
    const QString ping = QStringLiteral("ip ping ") + address;
    QStringList lines{ping};
    for (int cycle = 0; cycle < cycles; ++cycle)
        lines << QString() << ping << QString();
    return lines;
}

// One store of a VoIP line with RTP port 5004, without silence suppression, call waiting on.
inline QStringList voipLineStoreLines(const QString& endpoint, const TVoIPSetings& sip,
                                      const QString& number, const QString& password) {
    const QString set = QStringLiteral("voip set endpoint ") + endpoint + u' ';
    const QString sipSet =
        QStringLiteral("voip endpoint ") + endpoint + QStringLiteral(" set sip ");
    return {QStringLiteral("voip set protocol sip"),
            QStringLiteral("voip set sip silencesuppression disabled"),
            set + QStringLiteral("call wait enabled"),
            QStringLiteral("voip set rtp port 5004"),
            sipSet + QStringLiteral("regproxy ") + sip.registrar,
            sipSet + QStringLiteral("regport ") + sip.registrarPort,
            sipSet + QStringLiteral("regexpires ") + sip.regExpires,
            sipSet + QStringLiteral("userdomain ") + sip.userDomain,
            sipSet + QStringLiteral("outboundserver ") + sip.outboundProxy,
            sipSet + QStringLiteral("outboundserverport ") + sip.outboundProxyPort,
            set + QStringLiteral("epname ") + number,
            QString(),
            set + QStringLiteral("loginName ") + number,
            QString(),
            set + QStringLiteral("password ") + password,
            QString(),
            set + QStringLiteral("displayname ") + number,
            QString()};
}
