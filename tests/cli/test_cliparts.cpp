/*
 * Exercises the building blocks of the command line program inside one process: reading a secret,
 * choosing the administrator password, reading a kit's settings, changing and refusing wireless
 * settings, and printing results. The helpers build each input in memory or in a temporary folder,
 * so no router takes part and the tests share no state. A slot ending in _data fills a table, and
 * Qt Test runs the slot of the same name once for each row. In those tables an empty error or
 * refusal means success; otherwise the text is a fragment that the message must contain.
 */
#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/kitsettings.h"
#include "app/routewise-cli/outputprinter.h"
#include "app/routewise-cli/secretinput.h"
#include "app/routewise-cli/wirelesschanges.h"
#include "router/commands/wirelessinfo.h"

#include <QBuffer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

// Feeds the bytes to readSecretLine as if they came from standard input. The label passed here
// turns up in the messages, as in "account password is empty".
SecretRead secretFrom(const QByteArray& bytes) {
    QBuffer buffer;
    // QBuffer ignores setData while it is open, so the bytes go in before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readSecretLine(buffer, QStringLiteral("account password"));
}

// WriteOnly truncates, so a second call on the same path replaces the file; the kit tests rely on
// this to swap setup.ini. The file is closed on return, so whoever reads it next sees all the
// bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// One flag sets both WPA fields, as a network is either secured or open in these tests. The fixed
// channel lets a test see whether a change left it alone.
TWirelessInfo network(bool enabled, bool secured, const QString& essid, const QString& key) {
    TWirelessInfo info;
    info.wirelessEnabled = enabled;
    info.essid = essid;
    info.wpaEnabled = secured;
    info.wpa1Enabled = secured;
    info.preSharedKey = key;
    info.defaultChannel = QStringLiteral("6");
    return info;
}

QString printed(const ReportFields& fields, bool json, bool showSecrets) {
    QString text;
    QTextStream out(&text);
    OutputPrinter(out, json, showSecrets).printFields(fields);
    return text;
}

// One field of each kind the printer treats differently: plain text, a secret (the third member is
// true), a boolean, and a dotted name that JSON output nests.
const ReportFields kAccount = {
    {QStringLiteral("userName"), QStringLiteral("someone")},
    {QStringLiteral("accountPassword"), QStringLiteral("s3cret"), true},
    {QStringLiteral("wirelessEnabled"), true},
    {QStringLiteral("sipSettings.registrar"), QStringLiteral("sip.example")},
};

} // namespace

class TestCliParts : public QObject {
    Q_OBJECT

private slots:
    void secretLines_data();
    void secretLines();
    void adminPasswordSources();
    void adminPasswordFileProblems();
    void kitDefaults();
    void kitValues();
    void namedKitWithoutSetupIni();
    void wirelessChangesApply();
    void wirelessRefusals_data();
    void wirelessRefusals();
    void textMasksSecrets();
    void textShowsSecretsWhenAsked();
    void jsonHasTheSameFields();
    void linesInJson();
};

void TestCliParts::secretLines_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("error");

    // Qt Test stores a bare string literal as a QString, so only the input column needs its type
    // spelled out.
    QTest::newRow("line") << QByteArray("s3cret\n") << "s3cret"
                          << "";
    // A CR directly before the LF belongs to the line ending and is dropped.
    QTest::newRow("CR LF ending") << QByteArray("s3cret\r\n") << "s3cret"
                                  << "";
    // The end of the input ends the line as well as an LF does.
    QTest::newRow("no ending") << QByteArray("s3cret") << "s3cret"
                               << "";
    QTest::newRow("first line only") << QByteArray("one\ntwo\n") << "one"
                                     << "";
    // Blanks can be part of a password, so only the line ending goes: all five characters come
    // back.
    QTest::newRow("blanks kept") << QByteArray(" a b \n") << " a b "
                                 << "";
    // The bytes c3 a4 decode to one character, so the value is four characters long. The hex
    // escape stops by itself before the s, which is no hex digit.
    QTest::newRow("UTF-8") << QByteArray("p\xc3\xa4ss\n") << QString::fromUtf8("p\xc3\xa4ss") << "";
    // No input at all and an empty line are told apart by their messages.
    QTest::newRow("nothing") << QByteArray() << ""
                             << "no account password on standard input";
    QTest::newRow("empty line") << QByteArray("\n") << ""
                                << "account password is empty";
    QTest::newRow("tab") << QByteArray("s3\tcret\n") << ""
                         << "control character";
    // Without an LF after it a CR is content, and is refused like any other control character. The
    // text behind it must not reach a router as a line of its own.
    QTest::newRow("lone CR inside") << QByteArray("s3\rsystem restart\n") << ""
                                    << "control character";
}

// The value is compared in the failing rows too, so a refused secret has to come back empty.
void TestCliParts::secretLines() {
    QFETCH(QByteArray, input);
    QFETCH(QString, value);
    QFETCH(QString, error);
    const SecretRead read = secretFrom(input);
    QCOMPARE(read.value, value);
    if (error.isEmpty())
        QVERIFY2(read.ok(), qPrintable(read.error));
    else
        QVERIFY2(read.error.contains(error), qPrintable(read.error));
}

// The sources rank in this order: the password file, the environment variable, the kit's
// FactoryPassword, then the built-in default.
void TestCliParts::adminPasswordSources() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("password"));
    writeFile(file, "from-file\r\nsecond line\n");
    writeFile(dir.filePath(QStringLiteral("setup.ini")), "[MAIN]\nFactoryPassword=operator\n");
    CliRequest request;
    // Made while the request names no folder. It must still give the built-in default below, after
    // the request has been given one.
    const KitSettings noKit(request);
    request.kitDir = dir.path();
    const KitSettings kit(request);

    // The file wins although the variable is set, and only its first line counts, without its CR
    // LF.
    QCOMPARE(readAdminPassword(file, QStringLiteral("from-env"), kit).value,
             QStringLiteral("from-file"));
    QCOMPARE(readAdminPassword({}, QStringLiteral("from-env"), kit).value,
             QStringLiteral("from-env"));
    // An empty variable counts as unset.
    QCOMPARE(readAdminPassword({}, QString(), kit).value, QStringLiteral("operator"));
    QCOMPARE(readAdminPassword({}, std::nullopt, kit).value, QStringLiteral("operator"));
    QCOMPARE(readAdminPassword({}, std::nullopt, noKit).value, QStringLiteral("kelpy"));
    // An unusable variable is an error; the kit's password does not step in for it.
    QVERIFY(!readAdminPassword({}, QStringLiteral("a\nb"), kit).ok());
}

// A password file that was asked for must work. A missing or empty one is an error even though the
// variable holds a usable value.
void TestCliParts::adminPasswordFileProblems() {
    QTemporaryDir dir;
    // The braces make this an object; with parentheses the line would declare a function.
    const KitSettings kit{CliRequest()};
    const SecretRead missing =
        readAdminPassword(dir.filePath(QStringLiteral("none")), QStringLiteral("env"), kit);
    QVERIFY(missing.error.contains(QLatin1String("cannot read the password file")));
    const QString empty = dir.filePath(QStringLiteral("empty"));
    writeFile(empty, "");
    QVERIFY(readAdminPassword(empty, QStringLiteral("env"), kit)
                .error.contains(QLatin1String("is empty")));
}

// The setup.ini here exists but lacks the keys asked for, so each getter gives its default and
// problem() stays empty.
void TestCliParts::kitDefaults() {
    QTemporaryDir dir;
    CliRequest request;
    request.kitDir = dir.path();
    writeFile(dir.filePath(QStringLiteral("setup.ini")), "[MAIN]\nCompany=x\n");
    const KitSettings kit(request);
    QVERIFY(kit.problem().isEmpty());
    QCOMPARE(kit.routerAddress(), QStringLiteral("192.168.1.254"));
    QVERIFY(!kit.splitRealm());
    QCOMPARE(kit.factoryPassword(), QStringLiteral("kelpy"));
    // An empty RouterIP names no router either.
    writeFile(dir.filePath(QStringLiteral("setup.ini")), "[MAIN]\nRouterIP=\n");
    // Built anew so that it reads the rewritten file.
    QCOMPARE(KitSettings(request).routerAddress(), QStringLiteral("192.168.1.254"));
}

// The kit's RouterIP replaces the default address, and an address in the request replaces both.
void TestCliParts::kitValues() {
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("setup.ini")),
              "[MAIN]\nRouterIP=10.0.0.138\n[ROUTER_CONFIGURATION_PAGE]\n"
              "activeateUsenameList=True\n");
    CliRequest request;
    request.kitDir = dir.path();
    QCOMPARE(KitSettings(request).routerAddress(), QStringLiteral("10.0.0.138"));
    QVERIFY(KitSettings(request).splitRealm());
    request.routerAddress = QStringLiteral("127.0.0.1:2323");
    QCOMPARE(KitSettings(request).routerAddress(), QStringLiteral("127.0.0.1:2323"));

    // Only the exact "True" splits the account name.
    writeFile(dir.filePath(QStringLiteral("setup.ini")),
              "[ROUTER_CONFIGURATION_PAGE]\nactiveateUsenameList=true\n");
    QVERIFY(!KitSettings(request).splitRealm());
}

// The folder exists but is empty. Construction still completes, and the caller learns of the fault
// from problem().
void TestCliParts::namedKitWithoutSetupIni() {
    QTemporaryDir dir;
    CliRequest request;
    request.kitDir = dir.path();
    QVERIFY(KitSettings(request).problem().contains(QLatin1String("holds no setup.ini")));
}

// A member left unset in WirelessChanges keeps the router's value. The second set is applied to
// the result of the first, so the name "cabin" must survive it.
void TestCliParts::wirelessChangesApply() {
    TWirelessInfo info = network(true, true, QStringLiteral("home"), QStringLiteral("12345678"));
    WirelessChanges changes;
    changes.essid = QStringLiteral("cabin");
    // One switch turns off both WPA flags, while the stored key stays.
    changes.security = false;
    applyWirelessChanges(changes, info);
    QCOMPARE(info.essid, QStringLiteral("cabin"));
    QVERIFY(!info.wpaEnabled);
    QVERIFY(!info.wpa1Enabled);
    QVERIFY(info.wirelessEnabled);
    QCOMPARE(info.preSharedKey, QStringLiteral("12345678"));
    QCOMPARE(info.defaultChannel, QStringLiteral("6"));

    WirelessChanges more;
    more.wirelessEnabled = false;
    more.defaultChannel = QStringLiteral("11");
    more.preSharedKey = QStringLiteral("new-key-1");
    applyWirelessChanges(more, info);
    QVERIFY(!info.wirelessEnabled);
    QCOMPARE(info.defaultChannel, QStringLiteral("11"));
    QCOMPARE(info.preSharedKey, QStringLiteral("new-key-1"));
    QCOMPARE(info.essid, QStringLiteral("cabin"));
}

void TestCliParts::wirelessRefusals_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("security");
    QTest::addColumn<QString>("essid");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("refusal");

    // Eight characters are the shortest key accepted; the "short key" row has seven.
    QTest::newRow("secured") << true << true << "home"
                             << "12345678"
                             << "";
    QTest::newRow("no name") << true << true << ""
                             << "12345678"
                             << "needs a name";
    QTest::newRow("short key") << true << true << "home"
                               << "1234567"
                               << "at least 8 characters";
    QTest::newRow("open network, no key") << true << false << "home"
                                          << ""
                                          << "";
    // This row lacks both a name and a key, and either would be refused if wireless were on.
    QTest::newRow("wireless off skips checks") << false << true << ""
                                               << ""
                                               << "";
}

void TestCliParts::wirelessRefusals() {
    QFETCH(bool, enabled);
    QFETCH(bool, security);
    QFETCH(QString, essid);
    QFETCH(QString, key);
    QFETCH(QString, refusal);
    const QString found = wirelessRefusal(network(enabled, security, essid, key));
    if (refusal.isEmpty())
        QVERIFY2(found.isEmpty(), qPrintable(found));
    else
        QVERIFY2(found.contains(refusal), qPrintable(found));
}

// The mask has eight asterisks whatever the secret's length; the one here has six characters.
void TestCliParts::textMasksSecrets() {
    QCOMPARE(printed(kAccount, false, false),
             QStringLiteral("userName: someone\naccountPassword: ********\nwirelessEnabled: true\n"
                            "sipSettings.registrar: sip.example\n"));
    // An empty secret is masked too: the mask tells nothing about it.
    QCOMPARE(printed({{QStringLiteral("key"), QString(), true}}, false, false),
             QStringLiteral("key: ********\n"));
}

void TestCliParts::textShowsSecretsWhenAsked() {
    QVERIFY(printed(kAccount, false, true).contains(QLatin1String("accountPassword: s3cret\n")));
}

// The whole object is on one line, so its only line feed is the last character.
void TestCliParts::jsonHasTheSameFields() {
    const QString text = printed(kAccount, true, false);
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    QCOMPARE(text.count(QLatin1Char('\n')), 1);
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    QCOMPARE(object.value(QStringLiteral("userName")).toString(), QStringLiteral("someone"));
    QCOMPARE(object.value(QStringLiteral("accountPassword")).toString(),
             QStringLiteral("********"));
    // toBool falls back to false for anything but a JSON boolean, so the text "true" would fail
    // here.
    QCOMPARE(object.value(QStringLiteral("wirelessEnabled")).toBool(false), true);
    QCOMPARE(object.value(QStringLiteral("sipSettings"))
                 .toObject()
                 .value(QStringLiteral("registrar"))
                 .toString(),
             QStringLiteral("sip.example"));
    const QJsonObject shown =
        QJsonDocument::fromJson(printed(kAccount, true, true).toUtf8()).object();
    QCOMPARE(shown.value(QStringLiteral("accountPassword")).toString(), QStringLiteral("s3cret"));
}

// Empty lines are kept in both forms. JSON puts the lines in an array under the given name, while
// plain text leaves the name out.
void TestCliParts::linesInJson() {
    QString text;
    QTextStream out(&text);
    OutputPrinter(out, true, false).printLines(QStringLiteral("ping"), {"a", "", "b"});
    QCOMPARE(text, QStringLiteral("{\"ping\":[\"a\",\"\",\"b\"]}\n"));
    text.clear();
    OutputPrinter(out, false, false).printLines(QStringLiteral("ping"), {"a", "", "b"});
    QCOMPARE(text, QStringLiteral("a\n\nb\n"));
}

QTEST_GUILESS_MAIN(TestCliParts)
#include "test_cliparts.moc"
