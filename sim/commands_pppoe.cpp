/*
 * Handles the "pppoe", "transports" and "rfc1483" commands, which create, change, list and delete
 * the router's transports. PPPoE transports are records with credentials and options, while
 * rfc1483 ones are just a name with a parameter text; they live in two maps of the shared state.
 * Both kinds share one set of names, so creating either looks in both maps and deleting tries
 * both. Whether a PPPoE link counts as open is asked anew for each listing and is not stored here.
 */
#include "sim/commands.h"
#include "sim/routerstatus.h"

namespace {

// These are the spellings under which options are stored. Code that looks an option up, such as
// the route listing with "createroute", has to use the same spelling.
const QStringList kOptions = {QStringLiteral("createroute"), QStringLiteral("autoconnect"),
                              QStringLiteral("idletimeout"), QStringLiteral("welogin"),
                              QStringLiteral("autodns"),     QStringLiteral("mtu")};

// Returns the listed spelling, not the typed one, so "MTU" and "mtu" share one entry in the option
// map. An empty result means the option is unknown.
QString optionName(const QString& word) {
    for (const QString& option : kOptions) {
        if (option.compare(word, Qt::CaseInsensitive) == 0)
            return option;
    }
    return {};
}

QStringList transportLines(const CommandContext& c, const QString& name) {
    // The name must already be in the map; show() checks it or takes it from the map's own keys.
    const PppoeTransport& t = c.state.pppoe[name];
    const bool open = pppLinkOpen(c.state, c.faults, name);
    const QString noAddress = QStringLiteral("0.0.0.0");
    QStringList lines = {
        QStringLiteral("Transport: ") + name,
        QStringLiteral("  Type: PPPoE dialout over eth %1").arg(t.ethPort),
        QStringLiteral("  Admin state: ") +
            (t.enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")),
        QStringLiteral("  Dialout username: ") + t.username,
        QStringLiteral("  Dialout password: ") + t.password,
    };
    for (auto it = t.options.begin(); it != t.options.end(); ++it)
        lines.append(QStringLiteral("  Option %1: %2").arg(it.key(), it.value()));
    // The admin setting is looked at first, so a disabled transport is never reported as open or
    // down.
    const QString state = !t.enabled ? QStringLiteral("disabled")
                          : open     ? QStringLiteral("open for IP")
                                     : QStringLiteral("down");
    lines.append(QStringLiteral("  Link state: ") + state);
    // Both addresses are kept in the transport all the time, but they are shown only while the
    // link is open, as a real link would have none before.
    lines.append(QStringLiteral("  Local NCP Address: ") + (open ? t.localAddress : noAddress));
    lines.append(QStringLiteral("  Remote NCP Address: ") + (open ? t.remoteAddress : noAddress));
    return lines;
}

Reply show(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("transport")) && !words.take(QLatin1String("transports")))
        return unknownCommand();
    const QString name = words.word();
    // With no name, all transports are listed one after another; if there are none, the reply is a
    // success without lines.
    if (name.isEmpty()) {
        QStringList lines;
        for (auto it = c.state.pppoe.begin(); it != c.state.pppoe.end(); ++it)
            lines += transportLines(c, it.key());
        return Reply::ok(lines);
    }
    if (!c.state.pppoe.contains(name) || !words.atEnd())
        return Reply::error(QStringLiteral("no such PPPoE transport"));
    return Reply::ok(transportLines(c, name));
}

Reply setOption(PppoeTransport& t, CommandLine& words) {
    // This option takes a second word as part of its name, so it cannot be looked up in kOptions.
    // "discoverdns primary" and "discoverdns secondary" become two separate keys, each with its
    // own value.
    if (words.take(QLatin1String("discoverdns"))) {
        const QString which = words.word().toLower();
        if (which != QLatin1String("primary") && which != QLatin1String("secondary"))
            return Reply::error(QStringLiteral("discoverdns wants primary or secondary"));
        t.options.insert(QStringLiteral("discoverdns ") + which, words.rest());
        return Reply::ok();
    }
    const QString option = optionName(words.word());
    if (option.isEmpty())
        return unknownCommand();
    // Only the option's name is brought to a fixed spelling. The value is stored as given, and the
    // route listing compares createroute with "enabled" exactly, so letter case counts there.
    t.options.insert(option, words.rest());
    return Reply::ok();
}

Reply set(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("transport")))
        return unknownCommand();
    const QString name = words.word();
    // The check comes before operator[], which would otherwise add an empty transport under the
    // mistyped name.
    if (!c.state.pppoe.contains(name))
        return Reply::error(QStringLiteral("no such PPPoE transport"));
    PppoeTransport& t = c.state.pppoe[name];
    if (words.take(QLatin1String("username"))) {
        t.username = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("password"))) {
        t.password = words.rest();
        return Reply::ok();
    }
    if (words.take(QLatin1String("enabled")) && words.atEnd()) {
        t.enabled = true;
        return Reply::ok();
    }
    if (words.take(QLatin1String("disabled")) && words.atEnd()) {
        t.enabled = false;
        return Reply::ok();
    }
    return setOption(t, words);
}

// "pppoe add transport NAME dialout eth N pppoe"
Reply add(CommandContext& c, CommandLine& words) {
    if (!words.take(QLatin1String("transport")))
        return unknownCommand();
    const QString name = words.word();
    if (name.isEmpty())
        return unknownCommand();
    // Both maps are searched because "transports delete" knows a transport by name alone.
    if (c.state.pppoe.contains(name) || c.state.rfc1483.contains(name))
        return Reply::error(QStringLiteral("transport already exists"));
    // ok stays false when "dialout" or "eth" is missing, so the single test below covers a missing
    // keyword as well as a bad port number.
    bool ok = false;
    PppoeTransport t;
    if (words.take(QLatin1String("dialout")) && words.take(QLatin1String("eth")))
        t.ethPort = words.word().toInt(&ok);
    if (!ok || !words.take(QLatin1String("pppoe")) || !words.atEnd())
        return Reply::error(QStringLiteral("usage: pppoe add transport NAME dialout eth N pppoe"));
    // The last part of the local address comes from the number of PPPoE transports before this one
    // is inserted: 17 for the first, 18 when one exists. Counting after the insert would shift
    // every address by one.
    const int octet = 17 + static_cast<int>(c.state.pppoe.size());
    t.localAddress = QStringLiteral("81.130.24.%1").arg(octet);
    t.remoteAddress = QStringLiteral("81.130.24.1");
    c.state.pppoe.insert(name, t);
    return Reply::ok();
}

} // namespace

Reply pppoeCommand(CommandContext& context, CommandLine& words) {
    if (words.take(QLatin1String("show")))
        return show(context, words);
    if (words.take(QLatin1String("set")))
        return set(context, words);
    if (words.take(QLatin1String("add")))
        return add(context, words);
    return unknownCommand();
}

Reply transportsCommand(CommandContext& context, CommandLine& words) {
    RouterState& s = context.state;
    if (words.take(QLatin1String("delete"))) {
        const QString name = words.word();
        // Surplus words are refused before anything is removed. The two counts are added, not
        // joined with ||, so both maps are tried in each case; a sum of 0 means neither had the
        // name. Interfaces and bridges attached to the transport keep its name.
        if (!words.atEnd() || (s.pppoe.remove(name) + s.rfc1483.remove(name)) == 0)
            return Reply::error(QStringLiteral("no such transport"));
        return Reply::ok();
    }
    if (words.take(QLatin1String("list")) && words.atEnd()) {
        QStringList lines = {QStringLiteral("Transports:")};
        for (auto it = s.pppoe.begin(); it != s.pppoe.end(); ++it)
            lines.append(QStringLiteral("  %1 (pppoe)").arg(it.key()));
        for (auto it = s.rfc1483.begin(); it != s.rfc1483.end(); ++it)
            lines.append(QStringLiteral("  %1 (rfc1483 %2)").arg(it.key(), it.value()));
        return Reply::ok(lines);
    }
    return unknownCommand();
}

// "rfc1483 add transport @NAME a1 VPI VCI llc bridged"
Reply rfc1483Command(CommandContext& context, CommandLine& words) {
    if (!words.take(QLatin1String("add")) || !words.take(QLatin1String("transport")))
        return unknownCommand();
    const QString name = words.word();
    // The parameters are kept as one text with single blanks and are not taken apart; "transports
    // list" prints them after the type.
    const QString parameters = words.rest().simplified();
    if (name.isEmpty() || parameters.isEmpty())
        return Reply::error(QStringLiteral("usage: rfc1483 add transport NAME PORT VPI VCI ..."));
    if (context.state.pppoe.contains(name) || context.state.rfc1483.contains(name))
        return Reply::error(QStringLiteral("transport already exists"));
    context.state.rfc1483.insert(name, parameters);
    return Reply::ok();
}
