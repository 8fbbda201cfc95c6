#include "sim/commands.h"
#include "sim/routerstatus.h"

namespace {

QString flagText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// One endpoint object as the console prints it: "ImVoipEndpoint::name = value" lines.
QStringList endpointLines(const CommandContext& c, int item) {
    const VoipEndpoint& e = c.state.voip.endpoints[item];
    const QString p = QStringLiteral("  ImVoipEndpoint::");
    return {QStringLiteral("ImVoipEndpoint item%1").arg(item),
            p + QStringLiteral("epname = ") + e.epname,
            p + QStringLiteral("loginName = ") + e.loginName,
            p + QStringLiteral("password = ") + e.password,
            p + QStringLiteral("displayName = ") + e.displayName,
            p + QStringLiteral("regstatus = ") + voipRegistration(c.state, c.faults, item),
            p + QStringLiteral("registrar = ") + e.registrar,
            p + QStringLiteral("registrarPort = ") + e.registrarPort,
            p + QStringLiteral("regExpires = ") + e.regExpires,
            p + QStringLiteral("userDomain = ") + e.userDomain,
            p + QStringLiteral("outboundserver = ") + e.outboundServer,
            p + QStringLiteral("outboundserverPort = ") + e.outboundServerPort,
            p + QStringLiteral("callWaitEnabled = ") + flagText(e.callWait)};
}

QStringList rsnKeyLines(const WirelessSettings& w) {
    return {QStringLiteral("ImDot1xRSNKey"), QStringLiteral("  ImDot1xRSNKey::keyType = psk"),
            QStringLiteral("  ImDot1xRSNKey::passphrase = ") + w.passphrase};
}

Reply imShow(const CommandContext& c, CommandLine& words) {
    if (words.take(QLatin1String("imdot1xrsnkey")) && words.atEnd())
        return Reply::ok(rsnKeyLines(c.state.wireless));
    if (!words.take(QLatin1String("ImVoipEndpoint")))
        return Reply::error(QStringLiteral("no such object"));
    const QString item = words.word();
    if (item.compare(QLatin1String("item0"), Qt::CaseInsensitive) == 0 && words.atEnd())
        return Reply::ok(endpointLines(c, 0));
    if (item.compare(QLatin1String("item1"), Qt::CaseInsensitive) == 0 && words.atEnd())
        return Reply::ok(endpointLines(c, 1));
    return Reply::error(QStringLiteral("no such object"));
}

} // namespace

Reply consoleCommand(CommandContext& context, CommandLine& words) {
    if (!words.take(QLatin1String("enable")) || !words.atEnd())
        return unknownCommand();
    context.consoleMode = true;
    return Reply::ok({QStringLiteral("Console enabled; \"exit\" leaves it.")});
}

Reply consoleLevelCommand(CommandContext& context, const QString& line) {
    CommandLine words(line);
    if (words.atEnd())
        return Reply::ok();
    if (words.take(QLatin1String("exit")) && words.atEnd()) {
        context.consoleMode = false;
        return Reply::ok();
    }
    if (words.take(QLatin1String("im")) && words.take(QLatin1String("show")))
        return imShow(context, words);
    return Reply::error(QStringLiteral("the console knows \"im show OBJECT\" and \"exit\""));
}
