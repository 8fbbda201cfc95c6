#include "router/commands/ispreplies.h"

#include "router/replyvalue.h"

namespace {

const QString kUserNameMarker = QStringLiteral("Dialout username:");
const QString kPasswordMarker = QStringLiteral("Dialout password:");

QString colonValue(const QString& line) {
    return ReplyValue(line, QLatin1Char(':'), 1);
}

bool takeIfMarked(const QString& line, const QString& marker, QString& field) {
    if (!line.contains(marker))
        return false;
    field = colonValue(line);
    return true;
}

void takeAccountName(const QString& name, bool splitRealm, TTRouterUserInfo& info) {
    if (!splitRealm) {
        info.userName = name;
        return;
    }
    // A name without "@" leaves the user part empty and the whole name in the realm.
    const qsizetype at = name.indexOf(QLatin1Char('@'));
    info.userName = at < 0 ? QString() : name.left(at);
    info.realm = at < 0 ? name : name.mid(at);
}

void confirmAccountLine(const QString& line, const QString& accountName, const QString& password,
                        AccountConfirmation& confirmed) {
    if (line.contains(kUserNameMarker) && line.contains(accountName))
        confirmed.name = true;
    if (line.contains(kPasswordMarker) && line.contains(password))
        confirmed.password = true;
}

LineTake takeLanLine(const QString& line, TTRouterUserInfo& info) {
    const bool address = takeIfMarked(line, QStringLiteral("Ipaddr"), info.lanAddress);
    if (takeIfMarked(line, QStringLiteral("Mask"), info.lanMask))
        return LineTake::Stop;
    return address ? LineTake::Seen : LineTake::Next;
}

LineTake takeWanLine(const QString& line, TTRouterUserInfo& info) {
    return takeIfMarked(line, QStringLiteral("Ipaddr"), info.wanAddress) ? LineTake::Seen
                                                                         : LineTake::Next;
}

LineTake takeAccountLine(const QString& line, bool splitRealm, TTRouterUserInfo& info) {
    if (line.contains(kUserNameMarker))
        takeAccountName(colonValue(line), splitRealm, info);
    return takeIfMarked(line, kPasswordMarker, info.accountPassword) ? LineTake::Stop
                                                                     : LineTake::Next;
}

} // namespace

void confirmAccountListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                           const QString& accountName, const QString& password,
                           AccountConfirmation& confirmed) {
    cursor.scan(output, [&](const QString& line) {
        confirmAccountLine(line, accountName, password, confirmed);
        return LineTake::Next;
    });
}

bool scanLanListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                    TTRouterUserInfo& info) {
    return cursor.scan(output, [&info](const QString& line) { return takeLanLine(line, info); });
}

bool scanWanListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                    TTRouterUserInfo& info) {
    return cursor.scan(output, [&info](const QString& line) { return takeWanLine(line, info); });
}

bool scanAccountListing(LineScanCursor& cursor, const RouterOutputBuffer& output, bool splitRealm,
                        TTRouterUserInfo& info) {
    return cursor.scan(
        output, [&](const QString& line) { return takeAccountLine(line, splitRealm, info); });
}

void confirmAccountListing(const QStringList& lines, const QString& accountName,
                           const QString& password, AccountConfirmation& confirmed) {
    for (const QString& line : lines) {
        if (line.contains(kUserNameMarker) && line.contains(accountName))
            confirmed.name = true;
        if (line.contains(kPasswordMarker) && line.contains(password))
            confirmed.password = true;
    }
}

bool scanLanListing(const QStringList& lines, TTRouterUserInfo& info) {
    bool found = false;
    for (const QString& line : lines) {
        found = takeIfMarked(line, QStringLiteral("Ipaddr"), info.lanAddress) || found;
        if (takeIfMarked(line, QStringLiteral("Mask"), info.lanMask))
            return true;
    }
    return found;
}

bool scanWanListing(const QStringList& lines, TTRouterUserInfo& info) {
    bool found = false;
    for (const QString& line : lines)
        found = takeIfMarked(line, QStringLiteral("Ipaddr"), info.wanAddress) || found;
    return found;
}

bool scanAccountListing(const QStringList& lines, bool splitRealm, TTRouterUserInfo& info) {
    for (const QString& line : lines) {
        if (line.contains(kUserNameMarker))
            takeAccountName(colonValue(line), splitRealm, info);
        if (takeIfMarked(line, kPasswordMarker, info.accountPassword))
            return true;
    }
    return false;
}
