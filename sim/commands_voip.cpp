/*
 * Handles the "voip" commands, which set and list the telephone settings in the shared router
 * state. The word order decides the path: "set endpoint N" changes the account fields of an
 * endpoint, while "endpoint N set sip" changes its server fields. Both look the endpoint up by
 * number and write through the pointer they get. Most values are kept as text just as given; only
 * switches and the protocol are checked.
 */
#include "sim/commands.h"

namespace {

// Endpoints are "1" and "2" on the command line, items 0 and 1 inside.
VoipEndpoint* endpoint(CommandContext& c, const QString& word) {
    if (word == QLatin1String("1"))
        return &c.state.voip.endpoints[0];
    if (word == QLatin1String("2"))
        return &c.state.voip.endpoints[1];
    return nullptr;
}

// Accepts "enable" as well as "enabled", and likewise for disable, in any letter case. Other text
// returns false and leaves *value unchanged.
bool readSwitch(const QString& word, bool* value) {
    const QString w = word.toLower();
    if (w == QLatin1String("enable") || w == QLatin1String("enabled"))
        *value = true;
    else if (w == QLatin1String("disable") || w == QLatin1String("disabled"))
        *value = false;
    else
        return false;
    return true;
}

Reply badSwitch() {
    return Reply::error(QStringLiteral("the value must be enabled or disabled"));
}

// "voip set endpoint N call wait enabled" and "voip set endpoint N epname|loginName|password|
// displayname VALUE"
Reply setEndpoint(CommandContext& c, CommandLine& words) {
    VoipEndpoint* e = endpoint(c, words.word());
    if (!e)
        return Reply::error(QStringLiteral("the endpoint must be 1 or 2"));
    if (words.take(QLatin1String("call"))) {
        if (!words.take(QLatin1String("wait")) || !readSwitch(words.word(), &e->callWait) ||
            !words.atEnd())
            return badSwitch();
        return Reply::ok();
    }
    // The two arrays are paired by index: names[1], "loginName", writes fields[1]. A new field
    // must be added at the same place in both, and the loop bound of 4 raised with it.
    QString* fields[] = {&e->epname, &e->loginName, &e->password, &e->displayName};
    const char* names[] = {"epname", "loginName", "password", "displayname"};
    for (int i = 0; i < 4; ++i) {
        if (words.take(QLatin1String(names[i]))) {
            *fields[i] = words.rest();
            return Reply::ok();
        }
    }
    return unknownCommand();
}

Reply set(CommandContext& c, CommandLine& words) {
    VoipSettings& v = c.state.voip;
    if (words.take(QLatin1String("protocol"))) {
        if (!words.take(QLatin1String("sip")) || !words.atEnd())
            return Reply::error(QStringLiteral("the protocol must be sip"));
        // "sip" is the one value accepted, so the fixed text is stored and not the typed word.
        v.protocol = QStringLiteral("sip");
        return Reply::ok();
    }
    if (words.take(QLatin1String("sip")) && words.take(QLatin1String("silencesuppression"))) {
        if (!readSwitch(words.word(), &v.silenceSuppression) || !words.atEnd())
            return badSwitch();
        return Reply::ok();
    }
    if (words.take(QLatin1String("rtp")) && words.take(QLatin1String("port"))) {
        v.rtpPort = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("endpoint")))
        return setEndpoint(c, words);
    return unknownCommand();
}

// "voip endpoint N set sip regproxy|regport|regexpires|userdomain|outboundserver|
// outboundserverport VALUE"
Reply endpointSip(CommandContext& c, CommandLine& words) {
    VoipEndpoint* e = endpoint(c, words.word());
    if (!e)
        return Reply::error(QStringLiteral("the endpoint must be 1 or 2"));
    if (!words.take(QLatin1String("set")) || !words.take(QLatin1String("sip")))
        return unknownCommand();
    // Same pairing as in setEndpoint, here with six entries: "regexpires" is names[2] and fills
    // regExpires through fields[2]. Ports and the expiry time are stored as text too.
    QString* fields[] = {&e->registrar,  &e->registrarPort,  &e->regExpires,
                         &e->userDomain, &e->outboundServer, &e->outboundServerPort};
    const char* names[] = {"regproxy",   "regport",        "regexpires",
                           "userdomain", "outboundserver", "outboundserverport"};
    for (int i = 0; i < 6; ++i) {
        if (words.take(QLatin1String(names[i]))) {
            *fields[i] = words.rest();
            return Reply::ok();
        }
    }
    return unknownCommand();
}

QString onOff(bool value) {
    return value ? QStringLiteral("enabled") : QStringLiteral("disabled");
}

Reply show(const VoipSettings& v) {
    QStringList lines = {QStringLiteral("VoIP"), QStringLiteral("  Protocol: ") + v.protocol,
                         QStringLiteral("  Silence suppression: ") + onOff(v.silenceSuppression),
                         QStringLiteral("  RTP port: ") + v.rtpPort};
    // The loop covers both endpoints and prints i + 1, so item 0 appears as Endpoint 1, the number
    // that the commands expect. Passwords are left out of this listing.
    for (int i = 0; i < 2; ++i) {
        const VoipEndpoint& e = v.endpoints[i];
        const QString number = e.loginName.isEmpty() ? QStringLiteral("(none)") : e.loginName;
        const QString registrar = e.registrar.isEmpty() ? QStringLiteral("(none)") : e.registrar;
        // The number is filled in first, then the three texts in one pass. Filling them one by one
        // would let a percent marker inside a login name be replaced by the next value.
        lines.append(QStringLiteral("  Endpoint %1: number %2, registrar %3, call wait %4")
                         .arg(i + 1)
                         .arg(number, registrar, onOff(e.callWait)));
    }
    return Reply::ok(lines);
}

} // namespace

Reply voipCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("set")))
        return set(context, words);
    if (words.take(QLatin1String("endpoint")))
        return endpointSip(context, words);
    // Showing needs just the settings, passed as const, so a listing cannot change them.
    if (words.take(QLatin1String("show")) && words.atEnd())
        return show(context.state.voip);
    return unknownCommand();
}
