/*
 * Runs router operations against a rig's simulator and reports each outcome as a Reading. Loads
 * fill their text fields with a marker first, so a value that was never read stands out. Saves set
 * what the operation claims against the simulator's own state, and checks set it against the fault
 * in force. The table at the end joins each function to its kind and to the limits on its waits.
 */
#include "tests/faultmatrix/matrixoperations.h"

#include "router/commands/adminpassword.h"
#include "router/commands/diagnostictests.h"
#include "router/commands/ispaccount.h"
#include "router/commands/voipinfo.h"
#include "router/commands/wirelessinfo.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/faultmatrix/matrixrig.h"

namespace {

// A separate marker is needed because an empty string could also be a value the router really
// gave.
const QString kUnread = QStringLiteral("?unread");
const QString kAny = QStringLiteral("*");

QString flag(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

// Compares as text, so a flag must be given as "true" or "false", the form stateText returns. One
// value that differs makes the whole answer false.
bool stateHolds(const MatrixRig& rig,
                std::initializer_list<std::pair<const char*, QString>> values) {
    for (const auto& [path, value] : values) {
        if (rig.stateText(QString::fromLatin1(path)) != value)
            return false;
    }
    return true;
}

// For operations judged by the two flags alone; fields and sentinels stay empty.
Reading claim(bool claimed, bool confirmed) {
    Reading reading;
    reading.claimed = claimed;
    reading.confirmed = confirmed;
    return reading;
}

// Any one of these four faults keeps a logon from succeeding. A router that closes after the logon
// is not among them, since the logon itself was accepted.
bool logonAccepted(const SimFaults& f) {
    return !f.refusePassword && !f.noPasswordPrompt && !f.silent && !f.closeOnConnect;
}

// The password comes from the simulator's state, so it is the right one and only a fault can make
// the logon fail. The MAC address is the one field read on the way.
Reading runLogon(MatrixRig& rig, const SimFaults& faults) {
    TTestResults result;
    result.macAddress = kUnread;
    RouterLogon(rig.session, rig.stateText(QStringLiteral("adminPassword")),
                parseRouterAddress(rig.sim.address()), result);
    return {result.logonOk, logonAccepted(faults), {result.macAddress}, {kUnread}};
}

// A bool cannot hold the marker, so the sentinel for the three flags is false. Fields and
// sentinels must stay in the same order, as they are matched by position.
Reading runLoadWireless(MatrixRig& rig, const SimFaults&) {
    TWirelessInfo info;
    info.essid = kUnread;
    info.preSharedKey = kUnread;
    info.defaultChannel = kUnread;
    LoadWirelessInfo(rig.session, info);
    return {false,
            false,
            {flag(info.wirelessEnabled), info.essid, flag(info.wpaEnabled), flag(info.wpa1Enabled),
             info.preSharedKey, info.defaultChannel},
            {flag(false), kUnread, flag(false), flag(false), kUnread, kUnread}};
}

Reading runSaveWireless(MatrixRig& rig, const SimFaults&) {
    TWirelessInfo info;
    info.wirelessEnabled = true;
    info.essid = QStringLiteral("matrix net");
    info.wpaEnabled = true;
    info.wpa1Enabled = true;
    info.preSharedKey = QStringLiteral("matrix pass phrase");
    info.defaultChannel = QStringLiteral("3");
    const bool claimed = static_cast<bool>(SaveWirelessInfo(rig.session, rig.progress, info));
    // The state holds the switch the other way round: wirelessEnabled set to true is confirmed by
    // "wireless/disable" being "false".
    return claim(claimed, stateHolds(rig, {{"wireless/essid", info.essid},
                                           {"wireless/pskKey", info.preSharedKey},
                                           {"wireless/wpa", flag(true)},
                                           {"wireless/wpa1", flag(true)},
                                           {"wireless/disable", flag(false)},
                                           {"wireless/defaultChannel", info.defaultChannel}}));
}

// Uses another key and name than the full wireless save, and confirms just these two entries.
Reading runSaveKeyAndName(MatrixRig& rig, const SimFaults&) {
    const QString key = QStringLiteral("matrix key two");
    const QString essid = QStringLiteral("matrix name two");
    const bool claimed =
        static_cast<bool>(SaveWirelessKeyAndName(rig.session, rig.progress, key, essid));
    return claim(claimed, stateHolds(rig, {{"wireless/pskKey", key}, {"wireless/essid", essid}}));
}

// With the link down, a WAN address that was read becomes "*", but one still at "?unread" is left
// alone, so a load that read nothing is not hidden by the wildcard.
Reading runLoadIsp(MatrixRig& rig, const SimFaults& faults) {
    TTRouterUserInfo info{kUnread, kUnread, kUnread, kUnread, kUnread, kUnread};
    LoadISPInfo(rig.session, rig.progress, true, true, QStringLiteral("wanlink"), info);
    // Without the link the WAN side lists an address of its own.
    if ((faults.adslDown || faults.pppDown) && info.wanAddress != kUnread)
        info.wanAddress = kAny;
    return {false,
            false,
            {info.userName, info.realm, info.accountPassword, info.wanAddress, info.lanAddress,
             info.lanMask},
            QStringList(6, kUnread)};
}

Reading runSaveIsp(MatrixRig& rig, const SimFaults&) {
    const QString name = QStringLiteral("matrix@isp.test");
    const QString password = QStringLiteral("matrixsecret");
    const bool claimed = static_cast<bool>(SaveISPInfo(rig.session, rig.progress, name, password));
    return claim(claimed, stateHolds(rig, {{"pppoe/wanlink/username", name},
                                           {"pppoe/wanlink/password", password}}));
}

// The address is a return value, so there is no field to mark beforehand and the sentinel is an
// empty string. An empty answer stays empty even when the link is down.
Reading runPppRemote(MatrixRig& rig, const SimFaults& faults) {
    const QString remote = ReadPPPRemoteAddress(rig.session);
    // A link that is down may list any remote address, or none.
    return {false,
            false,
            {(faults.pppDown || faults.adslDown) && !remote.isEmpty() ? kAny : remote},
            {QString()}};
}

Reading runLoadVoip(MatrixRig& rig, const SimFaults& faults) {
    TRouterVoIPInfo info;
    info.voipPassword = kUnread;
    info.registrationStatus = kUnread;
    info.sipSettings = {kUnread, kUnread, kUnread, kUnread, kUnread, kUnread};
    LoadVoIPInfo(rig.session, QStringLiteral("1"), info);
    const TVoIPSetings& sip = info.sipSettings;
    QString status = info.registrationStatus;
    // With the phone unregistered, a status other than "registered" becomes "*". "registered"
    // itself is kept because it would contradict the fault, and the marker is kept because it
    // means nothing was read.
    if (faults.voipUnregistered && status != QLatin1String("registered") && status != kUnread)
        status = kAny;
    return {false,
            false,
            {info.voipNumber, info.voipPassword, status, flag(info.callWaitEnabled), sip.registrar,
             sip.registrarPort, sip.regExpires, sip.userDomain, sip.outboundProxy,
             sip.outboundProxyPort},
            QStringList{QString(), kUnread, kUnread, flag(false)} << QStringList(6, kUnread)};
}

Reading runSaveVoip(MatrixRig& rig, const SimFaults&) {
    const TVoIPSetings sip{QStringLiteral("sip.matrix.test"),
                           QStringLiteral("5060"),
                           QStringLiteral("3600"),
                           QStringLiteral("matrix.test"),
                           QStringLiteral("out.matrix.test"),
                           QStringLiteral("5060")};
    const bool claimed = static_cast<bool>(SaveVoIPInfo(
        rig.session, rig.progress, true, false, true, sip, QStringLiteral("voipsecret"),
        QStringLiteral("5550123"), QStringLiteral("1"), QStringLiteral("5004")));
    // The claim is checked against four of the values sent: registrar, proxy, number and password.
    return claim(claimed,
                 stateHolds(rig, {{"voip/endpoints/0/registrar", sip.registrar},
                                  {"voip/endpoints/0/outboundServer", sip.outboundProxy},
                                  {"voip/endpoints/0/loginName", QStringLiteral("5550123")},
                                  {"voip/endpoints/0/password", QStringLiteral("voipsecret")}}));
}

// MatrixRig::logOn takes its password from the same state entry, so after a successful change a
// later logon on this rig uses the new one.
Reading runAdminPassword(MatrixRig& rig, const SimFaults&) {
    const QString password = QStringLiteral("matrixadmin");
    const bool claimed = static_cast<bool>(SaveAdminPassword(rig.session, rig.progress, password));
    return claim(claimed, stateHolds(rig, {{"adminPassword", password}}));
}

// The condition checked is lineSynchronised against adslDown. With the line down all four figures
// become "*", whether they were read or not, unlike the WAN address in runLoadIsp.
Reading runAdslLine(MatrixRig& rig, const SimFaults& faults) {
    TTestResults result;
    result.localSnrMargin = kUnread;
    result.remoteSnrMargin = kUnread;
    result.localLineAttenuation = kUnread;
    result.remoteLineAttenuation = kUnread;
    TestAdslLine(rig.session, result);
    QStringList values{result.localSnrMargin, result.remoteSnrMargin, result.localLineAttenuation,
                       result.remoteLineAttenuation};
    // A line that is down lists values of its own.
    if (faults.adslDown)
        values = QStringList(4, kAny);
    return {result.lineSynchronised, !faults.adslDown, values, QStringList(4, kUnread)};
}

// Has no fields to read: the link reported open must agree with pppDown being off.
Reading runPppLink(MatrixRig& rig, const SimFaults& faults) {
    TTestResults result;
    TestPppLink(rig.session, result);
    return claim(result.pppOpen, !faults.pppDown);
}

Reading runRouterPing(MatrixRig& rig, const SimFaults& faults) {
    TTestResults result;
    PingFromRouter(rig.session, QStringLiteral("8.8.8.8"), result);
    return claim(result.routerPingOk, !faults.pingsFail);
}

// Each row gives name, kind, whether to log on first, the longest total wait in milliseconds, the
// most sleeps, and the function. For "isp save" that is 2000 + 10 * 1500 + 1000 = 18000 ms in 1 +
// 10 + 1 = 12 sleeps. "adsl line" comes to 44000 ms in 4007 sleeps, as its 5000 and 15000 ms waits
// are taken in 500 and 1500 steps of 10 ms. When a wait or pass count in a command changes, both
// sums must change with it.
QList<Operation> makeOperations() {
    using K = Operation::Kind;
    // The bounds add up each operation's passes as written, every pass run.
    return {
        {QStringLiteral("logon"), K::Check, false, 2 * 101 * 10 + 500 + 11 * 1000 + 11 * 200,
         2 * 101 + 1 + 2 * 11 + 11, runLogon},
        {QStringLiteral("wireless load"), K::Read, true, 500 + 1000 + 500 + 1000, 1 + 10 + 1 + 10,
         runLoadWireless},
        {QStringLiteral("wireless save"), K::Store, true, 2000 + 181 * 1000 + 500, 1 + 181 + 1,
         runSaveWireless},
        {QStringLiteral("key+name save"), K::Store, true, 2000 + 181 * 1000 + 500, 1 + 181 + 1,
         runSaveKeyAndName},
        {QStringLiteral("isp load"), K::Read, true, 3 * 30 * 200, 3 * 30, runLoadIsp},
        {QStringLiteral("isp save"), K::Store, true, 2000 + 10 * 1500 + 1000, 1 + 10 + 1,
         runSaveIsp},
        {QStringLiteral("ppp remote"), K::Read, true, 1000 + 10 * 100, 1 + 10, runPppRemote},
        {QStringLiteral("voip load"), K::Read, true, 1000 + 30 * 300 + 200 + 300, 1 + 30 + 2,
         runLoadVoip},
        {QStringLiteral("voip save"), K::Store, true, 2000 + 16 * 1000 + 500, 1 + 16 + 1,
         runSaveVoip},
        {QStringLiteral("admin password"), K::Store, true, 1500 + 21 * 1500 + 1500, 1 + 21 + 1,
         runAdminPassword},
        {QStringLiteral("adsl line"), K::Check, true, 5 * (500 + 5000) + 1000 + 15000 + 500,
         5 * (1 + 500) + 1 + 1500 + 1, runAdslLine},
        {QStringLiteral("ppp link"), K::Check, true, 11 * 1000, 11, runPppLink},
        {QStringLiteral("router ping"), K::Check, true, 2000 + 11 * 300, 1 + 11, runRouterPing},
    };
}

} // namespace

// Built once and never altered, so callers may keep an index into the list or a pointer to an
// element.
const QList<Operation>& matrixOperations() {
    static const QList<Operation> operations = makeOperations();
    return operations;
}
