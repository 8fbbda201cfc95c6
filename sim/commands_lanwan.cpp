/*
 * Handles the "bridge", "security" and "nat" commands, each of which edits its own container in
 * the shared router state. Bridges map an interface name to its transport, security maps a name to
 * its role, and NAT rules are kept as plain text lines. Commands consume their words in order and
 * answer with an empty success or an error text. Bridges depend on the rfc1483 transports, which
 * must exist before one can be attached.
 */
#include "sim/commands.h"

// "bridge add interface NAME", "bridge attach NAME TRANSPORT", "bridge delete interface NAME"
Reply bridgeCommand(CommandContext& context, CommandLine& words) {
    QMap<QString, QString>& bridges = context.state.bridges;
    if (words.take(QLatin1String("add")) && words.take(QLatin1String("interface"))) {
        const QString name = words.word();
        if (name.isEmpty() || !words.atEnd())
            return Reply::error(QStringLiteral("usage: bridge add interface NAME"));
        if (bridges.contains(name))
            return Reply::error(QStringLiteral("the bridge interface exists"));
        // An empty transport marks a bridge interface that is not attached yet.
        bridges.insert(name, QString());
        return Reply::ok();
    }
    if (words.take(QLatin1String("attach"))) {
        const QString name = words.word();
        const QString transport = words.word();
        // The name is tested before the assignment below, because operator[] would otherwise
        // create the bridge. Attaching again replaces the earlier transport.
        if (!bridges.contains(name))
            return Reply::error(QStringLiteral("no such bridge interface"));
        if (!context.state.rfc1483.contains(transport) || !words.atEnd())
            return Reply::error(QStringLiteral("no such transport"));
        bridges[name] = transport;
        return Reply::ok();
    }
    if (words.take(QLatin1String("delete")) && words.take(QLatin1String("interface"))) {
        if (bridges.remove(words.word()) == 0 || !words.atEnd())
            return Reply::error(QStringLiteral("no such bridge interface"));
        return Reply::ok();
    }
    return unknownCommand();
}

// "security add interface NAME external|internal", "security delete interface NAME"
Reply securityCommand(CommandContext& context, CommandLine& words) {
    QMap<QString, QString>& security = context.state.security;
    if (words.take(QLatin1String("add")) && words.take(QLatin1String("interface"))) {
        const QString name = words.word();
        // The role is stored in lower case, so "External" and "external" end up as the same value.
        const QString role = words.word().toLower();
        const bool known = role == QLatin1String("external") || role == QLatin1String("internal");
        if (name.isEmpty() || !known || !words.atEnd())
            return Reply::error(
                QStringLiteral("usage: security add interface NAME external|internal"));
        // insert() replaces the value of an existing key: adding a name first as internal and then
        // as external leaves one entry, external.
        security.insert(name, role);
        return Reply::ok();
    }
    if (words.take(QLatin1String("delete")) && words.take(QLatin1String("interface"))) {
        if (security.remove(words.word()) == 0 || !words.atEnd())
            return Reply::error(QStringLiteral("no such interface"));
        return Reply::ok();
    }
    return unknownCommand();
}

// "nat enable OUTSIDE INSIDE internal", "nat disable OUTSIDE"
Reply natCommand(CommandContext& context, CommandLine& words) {
    QStringList& nat = context.state.nat;
    if (words.take(QLatin1String("enable"))) {
        // Runs of blanks are reduced to one, which makes equal rules compare equal below and lets
        // the split count words. Enabling the same rule twice keeps one copy and succeeds both
        // times.
        const QString rule = words.rest().simplified();
        if (rule.split(QLatin1Char(' ')).size() != 3)
            return Reply::error(QStringLiteral("usage: nat enable OUTSIDE INSIDE internal"));
        if (!nat.contains(rule))
            nat.append(rule);
        return Reply::ok();
    }
    if (words.take(QLatin1String("disable"))) {
        const QString outside = words.word();
        // The outside name is the first word of the stored text, so "nat disable ipwan" drops
        // every rule that begins with ipwan, whatever its inside interface is.
        const qsizetype removed = nat.removeIf(
            [&](const QString& rule) { return rule.section(QLatin1Char(' '), 0, 0) == outside; });
        if (removed == 0 || !words.atEnd())
            return Reply::error(QStringLiteral("no such NAT rule"));
        return Reply::ok();
    }
    return unknownCommand();
}
