/*
 * Answers the "port" commands for the wireless and a1 ports, and the "wpa" command that sets the
 * pass phrase. Settings are written straight into the wireless part of the shared state, and
 * "show" turns that part back into "Name = value" lines. The a1 listings are built elsewhere from
 * the state and the faults. A fault can also shorten the wireless listing, which makes the order
 * of its lines matter.
 */
#include "sim/adsllisting.h"
#include "sim/commands.h"

namespace {

// On any other text the function returns false and leaves *value alone, so a mistyped flag keeps
// its old setting. Letter case is ignored.
bool readFlag(const QString& text, bool* value) {
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        *value = true;
    else if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        *value = false;
    else
        return false;
    return true;
}

QString flagText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// The key line is left out while there is no key; readers then ask the console.
QStringList wirelessLines(const WirelessSettings& w) {
    // Keep the order of these lines: wireless() may cut the list after a given number. The pass
    // phrase set by "wpa set" is kept apart from the key and is not listed here.
    QStringList lines = {QStringLiteral("Disable = ") + flagText(w.disable),
                         QStringLiteral("Mode = 802.11g"),
                         QStringLiteral("ESSID = ") + w.essid,
                         QStringLiteral("DefaultChannel = ") + w.defaultChannel,
                         QStringLiteral("BeaconPeriod = 100"),
                         QStringLiteral("WPA = ") + flagText(w.wpa),
                         QStringLiteral("WPAEnableWPA1 = ") + flagText(w.wpa1)};
    if (!w.pskKey.isEmpty())
        lines.append(QStringLiteral("WPAPSK-Key = ") + w.pskKey);
    return lines;
}

// The field is a reference into the router state, so a successful read has already changed the
// setting when this returns.
Reply setFlag(bool& field, const QString& value) {
    if (!readFlag(value, &field))
        return Reply::error(QStringLiteral("the value must be true or false"));
    return Reply::ok();
}

// "port wireless set NAME VALUE"
Reply setWireless(WirelessSettings& w, CommandLine& words) {
    if (words.take(QLatin1String("Disable")))
        return setFlag(w.disable, words.rest());
    if (words.take(QLatin1String("WPAEnableWPA1")))
        return setFlag(w.wpa1, words.rest());
    if (words.take(QLatin1String("WPA")))
        return setFlag(w.wpa, words.rest());
    if (words.take(QLatin1String("ESSID"))) {
        // The whole rest of the line is taken, not one word, so a network name may contain blanks.
        w.essid = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("WPAPSK-Key"))) {
        w.pskKey = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("DefaultChannel"))) {
        bool ok = false;
        const int channel = words.rest().toInt(&ok);
        if (!ok || channel < 1 || channel > 13)
            return Reply::error(QStringLiteral("the channel must be from 1 to 13"));
        // The number is written back as text in plain form: "06" is stored as "6". Text, 0 or 14
        // is refused above, and the old channel stays.
        w.defaultChannel = QString::number(channel);
        return Reply::ok();
    }
    return unknownCommand();
}

Reply wireless(CommandContext& c, CommandLine& words) {
    if (words.take(QLatin1String("show")) && words.atEnd()) {
        QStringList lines = wirelessLines(c.state.wireless);
        // A count of 0 means no cut. With 3, only the Disable, Mode and ESSID lines are sent; a
        // count beyond the end of the list sends all of it.
        if (c.faults.wirelessShowLines > 0)
            lines = lines.mid(0, c.faults.wirelessShowLines);
        return Reply::ok(lines);
    }
    if (words.take(QLatin1String("set")))
        return setWireless(c.state.wireless, words);
    return unknownCommand();
}

Reply adsl(CommandContext& c, CommandLine& words) {
    if (words.take(QLatin1String("status")) && words.atEnd())
        return Reply::ok(adslStatusLines(c.state, c.faults));
    if (words.take(QLatin1String("show")) && words.atEnd())
        return Reply::ok(adslShowLines(c.state, c.faults));
    return unknownCommand();
}

} // namespace

Reply portCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("wireless")))
        return wireless(context, words);
    if (words.take(QLatin1String("a1")))
        return adsl(context, words);
    return unknownCommand();
}

// "wpa set shared passphrase VALUE": the console's pass phrase.
Reply wpaCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("set")) && words.take(QLatin1String("shared")) &&
        words.take(QLatin1String("passphrase"))) {
        // This is a separate field from pskKey, which "port wireless set WPAPSK-Key" writes;
        // setting one does not change the other.
        context.state.wireless.passphrase = words.rest();
        return Reply::ok();
    }
    return unknownCommand();
}
