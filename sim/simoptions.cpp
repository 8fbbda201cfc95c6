/*
 * Declares the command line and turns its parsed values into a SimConfig. Most faults come from
 * three tables, for switches, numbers and texts, which both the declaring and the reading function
 * walk, so a new row is declared and read without further code. addSimOptions() has to run before
 * the parser parses, and readSimOptions() after it. Reading stops at the first bad value with a
 * message that names the option.
 */
#include "sim/simoptions.h"

namespace {

// The pointer to member says which fault the switch sets, so the reading loop needs no code per
// switch.
struct Switch {
    const char* name;
    const char* help;
    bool SimFaults::*field;
};

// The value is checked against 0 and `maximum` before it is stored through `field`, so the field
// never gets a negative number from here.
struct NumberOption {
    const char* name;
    const char* help;
    int SimFaults::*field;
    // A larger value would build a reply the simulator can not hold (--ping-count 2147483647).
    int maximum = 1000000;
    const char* valueName = "n"; // as the help text names the value
};

const Switch kSwitches[] = {
    {"byte-at-a-time", "Write replies one byte at a time.", &SimFaults::byteAtATime},
    {"refuse-password", "Refuse every password with \"Login failed\".", &SimFaults::refusePassword},
    {"no-password-prompt", "Never print the \"Password:\" prompt.", &SimFaults::noPasswordPrompt},
    {"close-after-logon", "Close the connection right after a successful logon.",
     &SimFaults::closeAfterLogon},
    {"no-prompt-after-save", "Print no prompt after \"system config save\".",
     &SimFaults::noPromptAfterSave},
    {"adsl-down", "The ADSL line is not synchronised.", &SimFaults::adslDown},
    {"ppp-down", "The PPP links are down.", &SimFaults::pppDown},
    {"pings-fail", "No ping of the router gets an answer.", &SimFaults::pingsFail},
    {"voip-unregistered", "The VoIP endpoints do not register.", &SimFaults::voipUnregistered},
    {"dhcp-off", "The DHCP server reports itself disabled.", &SimFaults::dhcpOff},
    {"nul-bytes", "Put a NUL byte after every reply.", &SimFaults::nulBytes},
    {"telnet-negotiation", "Send Telnet option bytes at connect and before every prompt.",
     &SimFaults::telnetNegotiation},
    {"silent", "Accept connections and never answer.", &SimFaults::silent},
    {"close-mid-reply", "Close the connection half-way through the first reply after logon.",
     &SimFaults::closeMidReply},
    {"close-on-connect", "Close every connection as soon as it is accepted.",
     &SimFaults::closeOnConnect},
    {"reprompt-password", "After \"Login failed\", print \"Password:\" again.",
     &SimFaults::repromptPassword},
    {"refuse-save",
     "Answer \"system config save\" with an error line and the prompt; nothing is saved.",
     &SimFaults::refuseSave},
    {"factory-after-restart",
     "Come back from \"system restart\" with the factory settings, whatever was saved.",
     &SimFaults::factoryAfterRestart},
    {"close-on-lan-move",
     "When the LAN address moves, close the sessions of the old address (else they go silent).",
     &SimFaults::closeOnLanMove},
};

struct TextOption {
    const char* name;
    const char* help;
    QString SimFaults::*field;
};

const TextOption kTexts[] = {
    {"hang-at-command",
     "From the first command starting with <text> on, take and answer no command.",
     &SimFaults::hangAtCommand},
    {"close-at-command", "Close a session that sends a command starting with <text>.",
     &SimFaults::closeAtCommand},
};

// Rows that end after the field take the defaults of NumberOption: --chunk-bytes goes up to
// 1000000 and its value is called "n", while --latency stops at 60000 and calls it "ms".
const NumberOption kNumbers[] = {
    {"latency", "Wait <ms> before every reply line.", &SimFaults::latencyMs, 60000, "ms"},
    {"chunk-bytes", "Write replies in pieces of <n> bytes.", &SimFaults::chunkBytes},
    {"close-after-commands", "Close the connection after <n> commands.",
     &SimFaults::closeAfterCommands},
    {"long-listing", "Add <n> lines to every listing.", &SimFaults::longListing},
    {"adsl-show-lines", "Cut or pad the listing of \"port a1 show\" to <n> lines.",
     &SimFaults::adslShowLines},
    {"ping-count", "Send <n> echo requests per \"ip ping\" (\"Received = <n>\" when answered).",
     &SimFaults::pingCount, 10000},
    {"silent-after-commands", "Answer <n> commands after the logon, then none.",
     &SimFaults::silentAfterCommands},
    {"wireless-show-lines", "Cut the listing of \"port wireless show\" to its first <n> lines.",
     &SimFaults::wirelessShowLines, 100},
};

// Keep the table texts to ASCII: they are read as Latin-1, so a UTF-8 character in them would come
// out as several wrong ones.
QString name(const char* text) {
    return QString::fromLatin1(text);
}

} // namespace

// The defaults given here are what parser.value() returns for an option that was not typed, so
// readSimOptions() needs no fallback for the address, the restart time or the line ending.
void addSimOptions(QCommandLineParser& parser) {
    parser.addOption({name("listen"), name("Listen on <addr:port>; port 0 picks a free one."),
                      name("addr:port"), name("127.0.0.1:2323")});
    parser.addOption(
        {name("state"),
         name("Load the router's state from <file>; \"system config save\" writes it."),
         name("file")});
    parser.addOption(
        {name("transcript"), name("Append every received line to <file>."), name("file")});
    parser.addOption({name("restart-seconds"),
                      name("Stay away for <s> seconds after \"system restart\"."), name("s"),
                      name("1")});
    parser.addOption(
        {name("follow-lan"),
         name("After \"ip set interface iplan ipaddress\", listen at the new address.")});
    parser.addOption({name("lan-interface"),
                      name("Follow the LAN address and move it on network interface <name> "
                           "(needs the right to change it)."),
                      name("name")});
    parser.addOption({name("until-stdin-closes"),
                      name("End when standard input closes, once every line that reached the "
                           "router is in the transcript.")});
    for (const NumberOption& option : kNumbers)
        parser.addOption({name(option.name), name(option.help), name(option.valueName)});
    parser.addOption({name("line-ending"), name("End reply lines with crlf, lf or cr."),
                      name("crlf|lf|cr"), name("crlf")});
    for (const Switch& option : kSwitches)
        parser.addOption({name(option.name), name(option.help)});
    for (const TextOption& option : kTexts)
        parser.addOption({name(option.name), name(option.help), name("text")});
}

// `host` and `port` are written only on success; on false they keep what they held.
bool parseListenAddress(const QString& text, QString* host, quint16* port) {
    // The last colon splits, since an IPv6 address has colons of its own: "[::1]:2323" gives
    // "[::1]" and 2323.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    // This refuses both a text without a colon (-1) and one with nothing before it (0), such as
    // ":2323".
    if (colon <= 0)
        return false;
    QString address = text.left(colon);
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
        address = address.mid(1, address.size() - 2);
    bool ok = false;
    const uint number = QStringView(text).mid(colon + 1).toUInt(&ok);
    if (!ok || number > 65535 || address.isEmpty())
        return false;
    *host = address;
    *port = static_cast<quint16>(number);
    return true;
}

// `config` is filled in as the options are read, so after a false return it may hold some of the
// new values and should not be used to start a router.
bool readSimOptions(const QCommandLineParser& parser, SimConfig* config, QString* error) {
    const QString listen = parser.value(name("listen"));
    if (!parseListenAddress(listen, &config->listenAddress, &config->port)) {
        *error = QStringLiteral("--listen wants ADDR:PORT, not ") + listen;
        return false;
    }
    config->stateFile = parser.value(name("state"));
    config->untilStdinCloses = parser.isSet(name("until-stdin-closes"));
    config->followLanAddress = parser.isSet(name("follow-lan"));
    config->lanInterface = parser.value(name("lan-interface"));
    // Naming an interface implies following the address, so --lan-interface works without
    // --follow-lan.
    if (!config->lanInterface.isEmpty())
        config->followLanAddress = true;
    config->transcriptFile = parser.value(name("transcript"));
    bool ok = false;
    config->restartSeconds = parser.value(name("restart-seconds")).toDouble(&ok);
    // Zero and fractions are accepted: 0.5 keeps the router away for 500 ms.
    if (!ok || config->restartSeconds < 0) {
        *error = QStringLiteral("--restart-seconds wants a number of seconds");
        return false;
    }
    for (const NumberOption& option : kNumbers) {
        // A number that was not given leaves the field as `config` had it, unlike the switches and
        // texts below, which are written either way.
        if (!parser.isSet(name(option.name)))
            continue;
        const int value = parser.value(name(option.name)).toInt(&ok);
        // Text that is no number, or one too large for an int, clears `ok`; --latency 60001
        // converts well and is stopped by the maximum.
        if (!ok || value < 0 || value > option.maximum) {
            *error = QStringLiteral("--%1 wants a whole number from 0 to %2")
                         .arg(name(option.name))
                         .arg(option.maximum);
            return false;
        }
        config->faults.*option.field = value;
    }
    const QString ending = parser.value(name("line-ending"));
    if (ending != QLatin1String("crlf") && ending != QLatin1String("lf") &&
        ending != QLatin1String("cr")) {
        *error = QStringLiteral("--line-ending wants crlf, lf or cr");
        return false;
    }
    // As crlf is also the default of SimFaults, overlayFaults() takes it as not given: an ending
    // named in the state file then stays.
    config->faults.lineEnding = ending;
    for (const Switch& option : kSwitches)
        config->faults.*option.field = parser.isSet(name(option.name));
    // A text that was not given is stored as an empty string, which SimSession::handleCommand()
    // takes as no trigger at all.
    for (const TextOption& option : kTexts)
        config->faults.*option.field = parser.value(name(option.name));
    return true;
}
