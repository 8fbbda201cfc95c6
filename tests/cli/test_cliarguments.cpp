/*
 * Feeds command lines to parseCliArguments and checks the CliParse that comes back: either a
 * request with its command and fields, or an error text. Nothing is started and no router is
 * needed, as the parser is called directly with a list of arguments that leaves out the program's
 * name. The table-driven tests come in pairs, where the function ending in _data fills the rows
 * and its partner runs once for each row. The tests share no state, so they may run alone or in
 * any order.
 */
#include "app/routewise-cli/cliarguments.h"

#include <QTest>

namespace {

// Splits at spaces and drops empty parts, so "isp set a b" gives four arguments. An argument that
// is empty or holds a space can't be written this way; such rows build their QStringList by hand.
QStringList words(const char* text) {
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

// The test table stores its cells by meta type, and this makes the enum known to it for the
// CliCommand column.
Q_DECLARE_METATYPE(CliCommand)

class TestCliArguments : public QObject {
    Q_OBJECT

private slots:
    void commands_data();
    void commands();
    void refused_data();
    void refused();
    void globalOptions();
    void routerAddressForms_data();
    void routerAddressForms();
    void wirelessChanges();
    void wirelessSetWithoutChangesIsRefused();
    void valuesWithControlCharactersAreRefused_data();
    void valuesWithControlCharactersAreRefused();
    void argumentsAfterTheCommandBelongToIt();
    void kitPreviewWords_data();
    void kitPreviewWords();
};

// Each row pairs a command line with the command it must give and with whether that run takes
// something from standard input.
void TestCliArguments::commands_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CliCommand>("command");
    QTest::addColumn<bool>("readsInput");

    // Help wins wherever it stands: alone, before a command, after one, and among a command's own
    // options. "isp set --help" has no account and is still accepted, since the request is for
    // help and not for a change.
    QTest::newRow("--help") << words("--help") << CliCommand::Help << false;
    QTest::newRow("-h before a command") << words("-h logon") << CliCommand::Help << false;
    QTest::newRow("--help after a command") << words("isp set --help") << CliCommand::Help << false;
    QTest::newRow("-h among wireless options")
        << words("wireless set --channel 3 -h") << CliCommand::Help << false;
    QTest::newRow("--version") << words("--version") << CliCommand::Version << false;
    QTest::newRow("logon") << words("logon") << CliCommand::Logon << false;
    QTest::newRow("isp show") << words("isp show") << CliCommand::IspShow << false;
    // The account comes as an argument, yet the run still reads standard input. A caller that
    // starts the program without supplying input has to know this.
    QTest::newRow("isp set") << words("isp set someone@quokka.net") << CliCommand::IspSet << true;
    QTest::newRow("wireless show") << words("wireless show") << CliCommand::WirelessShow << false;
    // The same command appears twice because its need for input depends on the options: a channel
    // change alone reads nothing, while --key-stdin makes the run read the key.
    QTest::newRow("wireless set") << words("wireless set --channel 3") << CliCommand::WirelessSet
                                  << false;
    QTest::newRow("wireless set key")
        << words("wireless set --key-stdin") << CliCommand::WirelessSet << true;
    QTest::newRow("voip show 1") << words("voip show 1") << CliCommand::VoipShow << false;
    QTest::newRow("voip show 2") << words("voip show 2") << CliCommand::VoipShow << false;
    QTest::newRow("admin-password set")
        << words("admin-password set") << CliCommand::AdminPasswordSet << true;
    QTest::newRow("diagnose") << words("diagnose") << CliCommand::Diagnose << false;
    QTest::newRow("ping") << words("ping www.example.com") << CliCommand::Ping << false;
    QTest::newRow("save") << words("save") << CliCommand::Save << false;
    QTest::newRow("restart") << words("restart") << CliCommand::Restart << false;
    // A lone "--" ends the global options, and the word after it is still taken as the command.
    QTest::newRow("-- before the command") << words("-- logon") << CliCommand::Logon << false;
    QTest::newRow("kit check") << words("kit check /opt/kit") << CliCommand::KitCheck << false;
    QTest::newRow("kit preview") << words("kit preview /opt/kit /tmp/out") << CliCommand::KitPreview
                                 << false;
}

// The error is checked first and printed on failure, so a row that is refused by mistake shows the
// parser's reason and not just a wrong command.
void TestCliArguments::commands() {
    QFETCH(QStringList, arguments);
    QFETCH(CliCommand, command);
    QFETCH(bool, readsInput);
    const CliParse parse = parseCliArguments(arguments);
    QVERIFY2(parse.ok(), qPrintable(parse.error));
    QCOMPARE(parse.request.command, command);
    QCOMPARE(parse.request.readsStandardInput(), readsInput);
}

// The error column holds a telling part of the message, not the whole of it, so the wording around
// it may change without touching the rows.
void TestCliArguments::refused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // A bare run is a usage error: only an explicit --help prints the help.
    QTest::newRow("nothing") << QStringList() << "no command given";
    QTest::newRow("no command") << words("--json") << "no command given";
    QTest::newRow("unknown command") << words("reboot") << "unknown command \"reboot\"";
    QTest::newRow("family without verb") << words("isp") << "isp wants: isp show | isp set ACCOUNT";
    QTest::newRow("unknown verb") << words("wireless scan")
                                  << "wireless wants: wireless show | wireless set";
    QTest::newRow("isp set without account") << words("isp set") << "isp set ACCOUNT";
    QTest::newRow("isp set two accounts") << words("isp set a b") << "isp set ACCOUNT";
    QTest::newRow("extra word") << words("logon now") << "usage: routewise-cli [options] logon";
    QTest::newRow("global option after the command")
        << words("logon --json") << "--json goes before the command";
    QTest::newRow("global option with value after")
        << words("isp show --router=1.2.3.4") << "--router=1.2.3.4 goes before";
    QTest::newRow("every global option after") << words("save --fast") << "--fast goes before";
    QTest::newRow("voip line 3") << words("voip show 3") << "voip show wants the line 1 or 2";
    QTest::newRow("voip without line") << words("voip show") << "voip show 1|2";
    QTest::newRow("ping without host") << words("ping") << "ping HOST";
    QTest::newRow("unknown option") << words("--verbose logon") << "Unknown option 'verbose'";
    // A password belongs in a file or the environment, never on a command line.
    QTest::newRow("no password option")
        << words("--password kelpy logon") << "Unknown option 'password'";
    // Two different mistakes: here no value follows at all, while "--router=" further down does
    // give a value, an empty one, and gets the message about the address form.
    QTest::newRow("router without value") << words("--router") << "Missing value after";
    // A port has 16 bits, so 65535 is the highest and 70000 can't be one.
    QTest::newRow("bad router port")
        << words("--router 10.0.0.1:70000 logon") << "--router wants HOST or HOST:PORT";
    QTest::newRow("empty router") << QStringList{QStringLiteral("--router="), "logon"}
                                  << "--router wants HOST or HOST:PORT";
    QTest::newRow("both switches")
        << words("wireless set --enable --disable") << "--enable or --disable, not both";
    // The two numbers just outside the range, 0 and 12, pin both of its ends; this row also pins
    // that the refused value is quoted back.
    QTest::newRow("channel 0") << words("wireless set --channel 0") << "from 1 to 11, not \"0\"";
    QTest::newRow("channel 12") << words("wireless set --channel 12") << "from 1 to 11";
    QTest::newRow("channel word") << words("wireless set --channel six") << "from 1 to 11";
    QTest::newRow("wpa yes") << words("wireless set --wpa yes") << "--wpa wants on or off";
    QTest::newRow("wireless positional") << words("wireless set home") << "options only";
    // The key has no option that takes it as a value; --key-stdin is the way to give one, so --key
    // is unknown here.
    QTest::newRow("wireless unknown option")
        << words("wireless set --key secret") << "Unknown option 'key'";
    // Built by hand because words() would drop the empty argument, and the row would then test a
    // missing value and not an empty one.
    QTest::newRow("empty essid") << QStringList{"wireless", "set", "--essid", ""}
                                 << "an empty network name is refused";
    QTest::newRow("empty account") << QStringList{"isp", "set", ""} << "an empty value";
    QTest::newRow("kit preview without its folder")
        << words("kit preview /opt/kit") << "usage: routewise-cli [options] kit preview";
    QTest::newRow("kit preview unknown option")
        << words("kit preview --light /opt/kit /tmp/out") << "kit preview [--dark] KIT OUT";
}

// The fragment is looked for anywhere in the message, and a miss prints the full message.
void TestCliArguments::refused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    const CliParse parse = parseCliArguments(arguments);
    QVERIFY(!parse.ok());
    QVERIFY2(parse.error.contains(error), qPrintable(parse.error));
}

// Sets the global options together before a command, mixing the "--router VALUE" and "--kit=VALUE"
// spellings, and checks that each value lands in its own field while the command still gets its
// account.
void TestCliArguments::globalOptions() {
    const CliParse parse = parseCliArguments({"--router", "10.1.2.3:2323", "--kit=/opt/kit",
                                              "--password-file", "/run/pw", "--json",
                                              "--show-secrets", "--fast", "isp", "set", "a@b.net"});
    QVERIFY2(parse.ok(), qPrintable(parse.error));
    QCOMPARE(parse.request.routerAddress, QStringLiteral("10.1.2.3:2323"));
    QCOMPARE(parse.request.kitDir, QStringLiteral("/opt/kit"));
    QCOMPARE(parse.request.passwordFile, QStringLiteral("/run/pw"));
    QVERIFY(parse.request.json);
    QVERIFY(parse.request.showSecrets);
    QVERIFY(parse.request.fast);
    QCOMPARE(parse.request.account, QStringLiteral("a@b.net"));

    // A second parse without options shows the defaults, and that nothing is carried over from the
    // parse before it.
    const CliParse plain = parseCliArguments({"logon"});
    QVERIFY(plain.request.routerAddress.isEmpty());
    QVERIFY(plain.request.kitDir.isEmpty());
    QVERIFY(plain.request.passwordFile.isEmpty());
    QVERIFY(!plain.request.json);
    QVERIFY(!plain.request.showSecrets);
    QVERIFY(!plain.request.fast);
}

// The usable column says whether the address is accepted; a port is optional, and an IPv6 address
// stands in brackets so that its colons aren't taken for the one before the port.
void TestCliArguments::routerAddressForms_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("usable");

    QTest::newRow("dotted") << "192.168.1.254" << true;
    QTest::newRow("with port") << "127.0.0.1:2323" << true;
    QTest::newRow("host name") << "router.home" << true;
    QTest::newRow("bracketed IPv6") << "[::1]:23" << true;
    // Port 0 is a number within 16 bits but can't be connected to, so it is refused like the word
    // in the next row.
    QTest::newRow("port zero") << "10.0.0.1:0" << false;
    QTest::newRow("port word") << "10.0.0.1:telnet" << false;
    QTest::newRow("line break") << "10.0.0.1\nx" << false;
}

// The address is passed as an argument of its own, so the line break in the last row reaches the
// parser intact. Only acceptance is compared here; the message for a bad address is pinned in the
// refused rows.
void TestCliArguments::routerAddressForms() {
    QFETCH(QString, address);
    QFETCH(bool, usable);
    const CliParse parse = parseCliArguments({QStringLiteral("--router"), address, "logon"});
    QCOMPARE(parse.ok(), usable);
}

// Gives one value for each kind of change, then only two of them, to tell a change to "off" from a
// change that wasn't asked for.
void TestCliArguments::wirelessChanges() {
    const CliParse parse = parseCliArguments({"wireless", "set", "--disable", "--essid", "Home Net",
                                              "--channel", "07", "--wpa", "off", "--key-stdin"});
    QVERIFY2(parse.ok(), qPrintable(parse.error));
    const WirelessChanges& changes = parse.request.wireless;
    // The optional holds false, which means "switch it off"; an empty optional would mean "leave
    // it as it is".
    QCOMPARE(changes.wirelessEnabled, std::optional<bool>(false));
    QCOMPARE(changes.essid, std::optional<QString>(QStringLiteral("Home Net")));
    // The channel is kept as text but in its plain form: "07" is read as the number 7 and comes
    // back as "7".
    QCOMPARE(changes.defaultChannel, std::optional<QString>(QStringLiteral("7")));
    QCOMPARE(changes.security, std::optional<bool>(false));
    QVERIFY(changes.keyFromStdin);
    // Parsing only notes that the key will come from standard input. The key itself stays unset,
    // since the parser has read no input.
    QVERIFY(!changes.preSharedKey);

    const CliParse some = parseCliArguments({"wireless", "set", "--enable", "--wpa=on"});
    QVERIFY2(some.ok(), qPrintable(some.error));
    QCOMPARE(some.request.wireless.wirelessEnabled, std::optional<bool>(true));
    QCOMPARE(some.request.wireless.security, std::optional<bool>(true));
    // What the command line didn't name must stay unset, or a run meant to change two settings
    // would appear to ask for more.
    QVERIFY(!some.request.wireless.essid);
    QVERIFY(!some.request.wireless.defaultChannel);
    QVERIFY(!some.request.wireless.keyFromStdin);
}

// A bare "wireless set" is well formed but asks for nothing, so it is an error and not a run
// without effect.
void TestCliArguments::wirelessSetWithoutChangesIsRefused() {
    const CliParse parse = parseCliArguments({"wireless", "set"});
    QVERIFY(!parse.ok());
    QVERIFY(parse.error.contains(QLatin1String("at least one change")));
}

// The rows cover the account, the network name, the ping host and the router address. In the
// first, the line break would split one account into two lines, "user" and "system restart".
void TestCliArguments::valuesWithControlCharactersAreRefused_data() {
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("account LF") << QStringList{"isp", "set", "user\nsystem restart"};
    QTest::newRow("account CR") << QStringList{"isp", "set", "user\r"};
    QTest::newRow("account tab") << QStringList{"isp", "set", "us\ter"};
    // Built from a QChar because a plain literal starting with NUL would convert to an empty
    // string, and the row would test something else.
    QTest::newRow("account NUL") << QStringList{"isp", "set", QString(QChar(0)) + "user"};
    QTest::newRow("essid LF") << QStringList{"wireless", "set", "--essid", "home\nuser logout"};
    QTest::newRow("essid ESC") << QStringList{"wireless", "set", "--essid=home\x1b"};
    QTest::newRow("ping host LF") << QStringList{"ping", "example.com\nx"};
    QTest::newRow("router LF") << QStringList{"--router", "127.0.0.1\r\n", "logon"};
}

// Only the refusal is checked, so each kind of value is free to have its own message.
void TestCliArguments::valuesWithControlCharactersAreRefused() {
    QFETCH(QStringList, arguments);
    const CliParse parse = parseCliArguments(arguments);
    QVERIFY(!parse.ok());
}

// "--json" after a command is refused for its place, but "--odd-name" is no global option, so here
// it counts as the argument of isp set.
void TestCliArguments::argumentsAfterTheCommandBelongToIt() {
    // An account name that looks like an option is still the account name.
    const CliParse parse = parseCliArguments({"isp", "set", "--odd-name"});
    QVERIFY2(parse.ok(), qPrintable(parse.error));
    QCOMPARE(parse.request.account, QStringLiteral("--odd-name"));
}

// The switch is tried before and after the two folders, as its place must not matter.
void TestCliArguments::kitPreviewWords_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("dark");
    QTest::newRow("plain") << words("kit preview kit out") << false;
    QTest::newRow("dark first") << words("kit preview --dark kit out") << true;
    QTest::newRow("dark last") << words("kit preview kit out --dark") << true;
}

void TestCliArguments::kitPreviewWords() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, dark);
    const CliParse parse = parseCliArguments(arguments);
    QVERIFY2(parse.ok(), qPrintable(parse.error));
    // The first plain word is the kit and the second the output folder; --dark must not be counted
    // as either, or "--dark kit out" would shift both by one.
    QCOMPARE(parse.request.checkedKitDir, QStringLiteral("kit"));
    QCOMPARE(parse.request.previewDir, QStringLiteral("out"));
    QCOMPARE(parse.request.previewDark, dark);
}

// The parser needs no display, so the tests run with a core application only.
QTEST_GUILESS_MAIN(TestCliArguments)
#include "test_cliarguments.moc"
