/*
 * Answers the "system" and "user" commands: it prints the device data, sets the admin password,
 * and handles save, restart and logout. These last three change nothing here. They return a line
 * of text together with an action in the Reply, and carrying it out is left to the caller.
 */
#include "sim/commands.h"

namespace {

Reply systemInfo(const RouterState& state) {
    // The serial number is made from the MAC address without its colons, last six digits:
    // aa:bb:cc:dd:ee:ff ends in ddeeff. remove() edits its string in place, so it works on a copy
    // and the state keeps the colons.
    return Reply::ok({QStringLiteral("System information"),
                      QStringLiteral("  Product: RV-650 ADSL2+ VoIP gateway"),
                      QStringLiteral("  Firmware: ") + state.firmware,
                      QStringLiteral("  MAC address: ") + state.macAddress,
                      QStringLiteral("  Serial number: RV650-") +
                          QString(state.macAddress).remove(QLatin1Char(':')).right(6),
                      QStringLiteral("  Phone ports: 2"), QStringLiteral("  Wireless: 802.11b/g")});
}

} // namespace

Reply systemCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("info")) && words.atEnd())
        return systemInfo(context.state);
    if (words.take(QLatin1String("set")) && words.take(QLatin1String("user"))) {
        if (!words.take(QLatin1String("admin")) || !words.take(QLatin1String("password")))
            return Reply::error(QStringLiteral("only the admin password can be set"));
        // The rest of the line is taken so that a password may contain blanks.
        context.state.adminPassword = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("config")) && words.take(QLatin1String("save")) && words.atEnd())
        return {{QStringLiteral("Saving configuration...")}, Reply::Action::Save};
    if (words.take(QLatin1String("restart")) && words.atEnd())
        return {{QStringLiteral("Restarting the router...")}, Reply::Action::Restart};
    return unknownCommand();
}

Reply userCommand(CommandContext&, CommandLine& words) {
    if (words.take(QLatin1String("logout")) && words.atEnd())
        return {{QStringLiteral("Goodbye.")}, Reply::Action::Logout};
    return unknownCommand();
}
