#include "app/routewise-cli/commandtable.h"

#include "app/routewise-cli/commands.h"
#include "app/routewise-cli/kitcheckcommand.h"
#include "app/routewise-cli/kitpreviewcommand.h"

namespace {

QString word(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

const QList<CliOptionRow>& cliOptions() {
    static const QList<CliOptionRow> rows = {
        {.names = {word("router")},
         .valueName = "ADDRESS",
         .value = &CliRequest::routerAddress,
         .help = "The router as HOST or HOST:PORT (port 23 when none is given).\n"
                 "Default: [MAIN] RouterIP of the kit's setup.ini, else\n"
                 "192.168.1.254."},
        {.names = {word("kit")},
         .valueName = "DIR",
         .value = &CliRequest::kitDir,
         .help = "The operator kit folder holding setup.ini. Default: the\n"
                 "current folder (without a setup.ini there, every setting\n"
                 "takes its default)."},
        {.names = {word("password-file")},
         .valueName = "FILE",
         .value = &CliRequest::passwordFile,
         .help = "Read the administrator password from the first line of FILE.\n"
                 "Without it: the environment variable ROUTEWISE_PASSWORD when\n"
                 "set and not empty, else the factory default password\n"
                 "([MAIN] FactoryPassword of setup.ini, \"kelpy\" by default).\n"
                 "Passwords are never taken from the command line."},
        {.names = {word("json")},
         .flag = &CliRequest::json,
         .help = "Print one JSON object with the same fields instead of lines."},
        {.names = {word("show-secrets")},
         .flag = &CliRequest::showSecrets,
         .help = "Print passwords and keys; otherwise they show as \"********\"."},
        {.names = {word("fast")},
         .flag = &CliRequest::fast,
         .help = "End every router wait as soon as the router has answered,\n"
                 "each wait keeping its usual length as its limit (also when\n"
                 "the kit's [MAIN] FastRouterWaits is \"True\")."},
        {.names = {word("h"), word("help")}, .help = "Print this text."},
        {.names = {word("version")}, .help = "Print the suite's version."},
    };
    return rows;
}

const QList<CliCommandRow>& cliCommands() {
    static const QList<CliCommandRow> rows = {
        {.command = CliCommand::Logon,
         .words = {word("logon")},
         .help = "Log on; prints \"logon: ok\" and \"mac: \" with the router's\n"
                 "MAC address.",
         .run = runLogon},
        {.command = CliCommand::IspShow,
         .words = {word("isp"), word("show")},
         .help = "The account of the PPPoE link \"wanlink\" and the router's\n"
                 "addresses: userName, realm, accountPassword, wanAddress,\n"
                 "lanAddress, lanMask. The name is split at its \"@\" into\n"
                 "userName and realm when the kit's [ROUTER_CONFIGURATION_PAGE]\n"
                 "activeateUsenameList is \"True\".",
         .run = runIspShow},
        {.command = CliCommand::IspSet,
         .words = {word("isp"), word("set")},
         .argumentName = "ACCOUNT",
         .argument = &CliRequest::account,
         .help = "Store ACCOUNT as the account name; the account password is\n"
                 "the first line of standard input. Confirmed from the router's\n"
                 "listing.",
         .run = runIspSet},
        {.command = CliCommand::WirelessShow,
         .words = {word("wireless"), word("show")},
         .help = "wirelessEnabled, essid, wpaEnabled, wpa1Enabled, preSharedKey,\n"
                 "defaultChannel.",
         .run = runWirelessShow},
        {.command = CliCommand::WirelessSet,
         .words = {word("wireless"), word("set")},
         .options = "[--enable|--disable] [--essid NAME] [--channel N] [--wpa on|off] "
                    "[--key-stdin]",
         .help = "Read the wireless settings, change the ones given and store\n"
                 "them all. --wpa switches both WPA flags; --key-stdin takes the\n"
                 "key from the first line of standard input; channels are 1 to\n"
                 "11. With wireless and WPA on, a network name and a key of at\n"
                 "least 8 characters are needed.",
         .run = runWirelessSet},
        {.command = CliCommand::VoipShow,
         .words = {word("voip"), word("show")},
         .argumentName = "1|2",
         .argument = &CliRequest::endpoint,
         .help = "One VoIP line: voipNumber, voipPassword, registrationStatus,\n"
                 "callWaitEnabled and its sipSettings (registrar, registrarPort,\n"
                 "regExpires, userDomain, outboundProxy, outboundProxyPort).",
         .run = runVoipShow},
        {.command = CliCommand::AdminPasswordSet,
         .words = {word("admin-password"), word("set")},
         .help = "Give the router a new administrator password, read from the\n"
                 "first line of standard input. Later runs need it (see\n"
                 "--password-file).",
         .run = runAdminPasswordSet},
        {.command = CliCommand::Diagnose,
         .words = {word("diagnose")},
         .help = "The utility panel's diagnostics run with the kit's settings\n"
                 "(its first check is the logon): one line per check with its\n"
                 "line number, \"passed\", \"failed\" or \"not tested\" and its\n"
                 "result text, separated by tabs.",
         .runLoggingOn = runDiagnose},
        {.command = CliCommand::Ping,
         .words = {word("ping")},
         .argumentName = "HOST",
         .argument = &CliRequest::host,
         .help = "Four ICMP echo requests from this computer to HOST; prints\n"
                 "the ping page's text line for line.",
         .run = runPing},
        {.command = CliCommand::Save,
         .words = {word("save")},
         .help = "\"system config save\": make the stored settings permanent\n"
                 "(waits 16 seconds).",
         .run = runSave},
        {.command = CliCommand::Restart,
         .words = {word("restart")},
         .help = "\"system restart\": restart the router.",
         .run = runRestart},
        {.command = CliCommand::KitCheck,
         .words = {word("kit"), word("check")},
         .argumentName = "DIR",
         .argument = &CliRequest::checkedKitDir,
         .help = "Check an operator kit without a router: what the programs\n"
                 "would miss in setup.ini, temop.xml, the help files, the\n"
                 "pictures, videos and menu files, and every text or picture\n"
                 "that does not fit its place in the windows. One line per\n"
                 "finding, or JSON with --json. Exit 0 when nothing is\n"
                 "missing and everything fits, else 1.",
         .runLocal = runKitCheck,
         .drawsWindows = true},
        {.command = CliCommand::KitPreview,
         .words = {word("kit"), word("preview")},
         .argumentName = "KIT OUT",
         .options = "[--dark]",
         .help = "Draw every window and page of the programs with the kit's\n"
                 "texts and pictures, without a router, as PNG files in OUT\n"
                 "with index.html naming each picture's window, page and the\n"
                 "setup.ini section or message its texts come from. --dark\n"
                 "adds each under a dark desktop scheme.",
         .runLocal = runKitPreview,
         .drawsWindows = true},
    };
    return rows;
}

const CliCommandRow* commandRow(CliCommand command) {
    for (const CliCommandRow& row : cliCommands()) {
        if (row.command == command)
            return &row;
    }
    return nullptr;
}

QString optionUsage(const CliOptionRow& row) {
    QStringList names;
    for (const QString& name : row.names)
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString usage = names.join(QStringLiteral(", "));
    if (row.valueName != nullptr)
        usage += QLatin1Char(' ') + QLatin1String(row.valueName);
    return usage;
}

QString commandUsage(const CliCommandRow& row) {
    QString usage = row.words.join(QLatin1Char(' '));
    if (row.options != nullptr)
        usage += QLatin1Char(' ') + QLatin1String(row.options);
    if (row.argumentName != nullptr)
        usage += QLatin1Char(' ') + QLatin1String(row.argumentName);
    return usage;
}
