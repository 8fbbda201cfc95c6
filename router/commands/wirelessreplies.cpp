#include "router/commands/wirelessreplies.h"

#include "router/replyvalue.h"

namespace {

QString equalsValue(const QString& line) {
    return ReplyValue(line, QLatin1Char('='), 1);
}

bool isTrue(const QString& line) {
    return equalsValue(line) == QStringLiteral("true");
}

// True when the line held the key.
bool takeListingLine(const QString& line, TWirelessInfo& info) {
    using L = TWirelessInfo;
    if (line.startsWith(QStringLiteral("Disable"))) {
        info.wirelessEnabled = !isTrue(line);
        info.listed |= L::ListedSwitch;
    }
    if (line.contains(QStringLiteral("ESSID"))) {
        info.essid = equalsValue(line);
        info.listed |= L::ListedEssid;
    }
    if (line.contains(QStringLiteral("DefaultChannel"))) {
        info.defaultChannel = equalsValue(line);
        info.listed |= L::ListedChannel;
    }
    if (line.contains(QStringLiteral("WPAEnableWPA1"))) {
        info.wpa1Enabled = isTrue(line);
        info.listed |= L::ListedWpa1;
    }
    if (line.contains(QStringLiteral("WPA "))) {
        info.wpaEnabled = isTrue(line);
        info.listed |= L::ListedWpa;
    }
    if (!line.contains(QStringLiteral("WPAPSK-Key")))
        return false;
    info.preSharedKey = equalsValue(line);
    info.listed |= L::ListedKey;
    return true;
}

} // namespace

bool scanWirelessListing(LineScanCursor& cursor, const RouterOutputBuffer& output,
                         TWirelessInfo& info) {
    return cursor.scan(output, [&info](const QString& line) {
        return takeListingLine(line, info) ? LineTake::Stop : LineTake::Next;
    });
}

bool scanWirelessListing(const QStringList& lines, TWirelessInfo& info) {
    for (const QString& line : lines) {
        if (takeListingLine(line, info))
            return true;
    }
    return false;
}
