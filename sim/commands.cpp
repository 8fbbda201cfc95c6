#include "sim/commands.h"

namespace {

using Family = Reply (*)(CommandContext&, CommandLine&);

struct FamilyEntry {
    const char* word;
    Family run;
};

constexpr FamilyEntry kFamilies[] = {
    {"system", systemCommand},
    {"user", userCommand},
    {"pppoe", pppoeCommand},
    {"transports", transportsCommand},
    {"rfc1483", rfc1483Command},
    {"bridge", bridgeCommand},
    {"ip", ipCommand},
    {"security", securityCommand},
    {"nat", natCommand},
    {"port", portCommand},
    {"wpa", wpaCommand},
    {"voip", voipCommand},
    {"dhcpserver", dhcpserverCommand},
    {"console", consoleCommand},
};

} // namespace

Reply unknownCommand() {
    return Reply::error(QStringLiteral("command not recognised"));
}

QStringList fillerLines(int count, const QString& prefix) {
    QStringList lines;
    lines.reserve(count);
    for (int i = 1; i <= count; ++i)
        lines.append(QStringLiteral("  %1 %2 = 0").arg(prefix).arg(i));
    return lines;
}

namespace {

Reply dispatch(CommandContext& context, const QString& line) {
    if (context.consoleMode)
        return consoleLevelCommand(context, line);
    CommandLine words(line);
    if (words.atEnd())
        return Reply::ok();
    for (const FamilyEntry& family : kFamilies) {
        if (words.take(QLatin1String(family.word)))
            return family.run(context, words);
    }
    return unknownCommand();
}

} // namespace

Reply runCommand(CommandContext& context, const QString& line) {
    Reply reply = dispatch(context, line);
    const bool listing = reply.lines.size() > 1 && reply.action == Reply::Action::None;
    if (listing && context.faults.longListing > 0)
        reply.lines += fillerLines(context.faults.longListing, QStringLiteral("Extra"));
    return reply;
}
