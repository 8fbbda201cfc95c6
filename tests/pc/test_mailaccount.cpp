#include "pc/mailaccount.h"
#include "pc/prefsjs.h"
#include "tests/mozilla/profiletree.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The POP3 account the wizard's mail page gives the mail client.
class TestMailAccount : public QObject {
    Q_OBJECT

private slots:
    void init();
    void aNewAccountHoldsEveryValue();
    void addedBesideExistingAccounts();
    void theSameIncomingServerUpdatesItsAccount();
    void anUpdateKeepsWhatTheUserChose_data();
    void anUpdateKeepsWhatTheUserChose();
    void anImapAccountOfTheSameServerIsLeftAlone();
    void awkwardValuesStayValues();
    void writtenIntoTheProfileTheClientOpens();
    void createsAProfileWhenTheClientHasNone();
    void noClientNoProfile();
    void aProfileListThatIsAFifoIsRefused();

private:
    MozillaPlaces places() const;

    QTemporaryDir m_home;
};

namespace {

const TMailAccountValues kValues{
    QStringLiteral("pop.isp.example"), QStringLiteral("smtp.isp.example"),
    QStringLiteral("joe@isp.example"), QStringLiteral("Joe User"), QStringLiteral("joe")};

// An IMAP account of the user's own, and the client's local folders.
const QByteArray kExisting =
    "user_pref(\"mail.accountmanager.accounts\", \"account1,account2\");\n"
    "user_pref(\"mail.accountmanager.defaultaccount\", \"account1\");\n"
    "user_pref(\"mail.accountmanager.localfoldersserver\", \"server2\");\n"
    "user_pref(\"mail.account.account1.identities\", \"id1\");\n"
    "user_pref(\"mail.account.account1.server\", \"server1\");\n"
    "user_pref(\"mail.account.account2.server\", \"server2\");\n"
    "user_pref(\"mail.account.lastKey\", 2);\n"
    "user_pref(\"mail.identity.id1.smtpServer\", \"smtp1\");\n"
    "user_pref(\"mail.identity.id1.useremail\", \"me@mine.example\");\n"
    "user_pref(\"mail.server.server1.hostname\", \"imap.mine.example\");\n"
    "user_pref(\"mail.server.server1.type\", \"imap\");\n"
    "user_pref(\"mail.server.server2.hostname\", \"Local Folders\");\n"
    "user_pref(\"mail.server.server2.type\", \"none\");\n"
    "user_pref(\"mail.smtp.defaultserver\", \"smtp1\");\n"
    "user_pref(\"mail.smtpserver.smtp1.hostname\", \"smtp.mine.example\");\n"
    "user_pref(\"mail.smtpservers\", \"smtp1\");\n";

QString str(const PrefsJs& prefs, const char* name) {
    return prefs.stringValue(QLatin1String(name));
}
qint64 num(const PrefsJs& prefs, const char* name) {
    return prefs.intValue(QLatin1String(name)).value_or(-1);
}
// The setting's line holds `value`.
bool flag(const PrefsJs& prefs, const char* name, bool value) {
    return prefs.text().contains(QByteArray("user_pref(\"") + name + "\", " +
                                 (value ? "true" : "false") + ");");
}

} // namespace

void TestMailAccount::init() {
    QVERIFY(m_home.isValid());
    QDir(m_home.path()).removeRecursively();
    QDir().mkpath(m_home.path());
}

MozillaPlaces TestMailAccount::places() const {
    MozillaPlaces p;
    p.home = m_home.path();
    p.xdgConfigHome = m_home.path() + QStringLiteral("/.config");
    p.installDirs = {m_home.path() + QStringLiteral("/install")};
    return p;
}

void TestMailAccount::aNewAccountHoldsEveryValue() {
    PrefsJs prefs;
    QVERIFY(applyMailAccount(prefs, kValues));
    QCOMPARE(str(prefs, "mail.accountmanager.accounts"), QStringLiteral("account1"));
    QCOMPARE(str(prefs, "mail.accountmanager.defaultaccount"), QStringLiteral("account1"));
    QCOMPARE(str(prefs, "mail.account.account1.server"), QStringLiteral("server1"));
    QCOMPARE(str(prefs, "mail.account.account1.identities"), QStringLiteral("id1"));
    QCOMPARE(str(prefs, "mail.server.server1.type"), QStringLiteral("pop3"));
    QCOMPARE(str(prefs, "mail.server.server1.hostname"), kValues.incomingServer);
    QCOMPARE(num(prefs, "mail.server.server1.port"), 110);
    QCOMPARE(num(prefs, "mail.server.server1.socketType"), 0);
    // Taken off the server once fetched.
    QVERIFY(flag(prefs, "mail.server.server1.leave_on_server", false));
    QCOMPARE(str(prefs, "mail.server.server1.userName"), kValues.pop3UserName);
    QCOMPARE(str(prefs, "mail.server.server1.name"), kValues.incomingServer);
    QCOMPARE(str(prefs, "mail.identity.id1.useremail"), kValues.emailAddress);
    QCOMPARE(str(prefs, "mail.identity.id1.reply_to"), kValues.emailAddress);
    QCOMPARE(str(prefs, "mail.identity.id1.fullName"), kValues.displayName);
    QCOMPARE(str(prefs, "mail.identity.id1.smtpServer"), QStringLiteral("smtp1"));
    QCOMPARE(str(prefs, "mail.smtpservers"), QStringLiteral("smtp1"));
    QCOMPARE(str(prefs, "mail.smtpserver.smtp1.hostname"), kValues.outgoingServer);
    QCOMPARE(num(prefs, "mail.smtpserver.smtp1.port"), 25);
    QCOMPARE(num(prefs, "mail.account.lastKey"), 1);
    for (const QString& name : prefs.names())
        QVERIFY2(!name.contains(QStringLiteral("password"), Qt::CaseInsensitive), qPrintable(name));
}

void TestMailAccount::addedBesideExistingAccounts() {
    PrefsJs prefs = PrefsJs::parse(kExisting);
    QVERIFY(applyMailAccount(prefs, kValues));
    QCOMPARE(str(prefs, "mail.accountmanager.accounts"),
             QStringLiteral("account1,account2,account3"));
    QCOMPARE(str(prefs, "mail.accountmanager.defaultaccount"), QStringLiteral("account1"));
    QCOMPARE(str(prefs, "mail.account.account3.server"), QStringLiteral("server3"));
    QCOMPARE(str(prefs, "mail.account.account3.identities"), QStringLiteral("id2"));
    QCOMPARE(str(prefs, "mail.identity.id2.smtpServer"), QStringLiteral("smtp2"));
    QCOMPARE(str(prefs, "mail.smtpservers"), QStringLiteral("smtp1,smtp2"));
    QCOMPARE(str(prefs, "mail.smtp.defaultserver"), QStringLiteral("smtp1"));
    QCOMPARE(num(prefs, "mail.account.lastKey"), 3);
    // Every line of the user's own stays as it was.
    const QByteArray text = prefs.text();
    for (const QByteArray& line : kExisting.split('\n')) {
        if (!line.contains("accountmanager.accounts") && !line.contains("smtpservers\"") &&
            !line.contains("lastKey"))
            QVERIFY2(text.contains(line), line.constData());
    }
}

void TestMailAccount::theSameIncomingServerUpdatesItsAccount() {
    PrefsJs prefs = PrefsJs::parse(kExisting);
    QVERIFY(applyMailAccount(prefs, kValues));
    const qsizetype settings = prefs.names().size();
    TMailAccountValues again{QStringLiteral("POP.isp.example"), QStringLiteral("mail.isp.example"),
                             QStringLiteral("joan@isp.example"), QStringLiteral("Joan"),
                             QStringLiteral("joan")};
    QVERIFY(applyMailAccount(prefs, again));
    QCOMPARE(prefs.names().size(), settings);
    QCOMPARE(str(prefs, "mail.accountmanager.accounts"),
             QStringLiteral("account1,account2,account3"));
    QCOMPARE(str(prefs, "mail.server.server3.hostname"), again.incomingServer);
    QCOMPARE(str(prefs, "mail.server.server3.userName"), again.pop3UserName);
    QCOMPARE(str(prefs, "mail.identity.id2.useremail"), again.emailAddress);
    QCOMPARE(str(prefs, "mail.identity.id2.fullName"), again.displayName);
    QCOMPARE(str(prefs, "mail.smtpserver.smtp2.hostname"), again.outgoingServer);
    QCOMPARE(str(prefs, "mail.smtpservers"), QStringLiteral("smtp1,smtp2"));
    // A different server is a second account.
    again.incomingServer = QStringLiteral("pop2.isp.example");
    QVERIFY(applyMailAccount(prefs, again));
    QCOMPARE(str(prefs, "mail.accountmanager.accounts"),
             QStringLiteral("account1,account2,account3,account4"));
}

void TestMailAccount::anUpdateKeepsWhatTheUserChose_data() {
    QTest::addColumn<int>("socketType");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("leave");
    QTest::addColumn<int>("portAfter");
    // Plain stays the operator's plain port 110; a secure connection stays as it was.
    QTest::newRow("plain, mail taken off") << 0 << 110 << false << 110;
    QTest::newRow("plain, mail left on the server") << 0 << 110 << true << 110;
    QTest::newRow("plain on another port") << 0 << 1110 << false << 110;
    QTest::newRow("SSL on 995") << 3 << 995 << false << 995;
    QTest::newRow("STARTTLS, mail left on the server") << 2 << 110 << true << 110;
}

// The set-up run again for an account the user has since changed in the mail client.
void TestMailAccount::anUpdateKeepsWhatTheUserChose() {
    QFETCH(int, socketType);
    QFETCH(int, port);
    QFETCH(bool, leave);
    QFETCH(int, portAfter);
    PrefsJs prefs;
    QVERIFY(applyMailAccount(prefs, kValues));
    QVERIFY(prefs.setInt(QStringLiteral("mail.server.server1.socketType"), socketType));
    QVERIFY(prefs.setInt(QStringLiteral("mail.server.server1.port"), port));
    QVERIFY(prefs.setBool(QStringLiteral("mail.server.server1.leave_on_server"), leave));
    TMailAccountValues again = kValues;
    again.incomingServer = QStringLiteral("POP.isp.example");
    again.pop3UserName = QStringLiteral("joan");
    QVERIFY(applyMailAccount(prefs, again));
    QCOMPARE(str(prefs, "mail.accountmanager.accounts"), QStringLiteral("account1"));
    QCOMPARE(str(prefs, "mail.server.server1.userName"), QStringLiteral("joan"));
    QCOMPARE(num(prefs, "mail.server.server1.socketType"), socketType);
    QCOMPARE(num(prefs, "mail.server.server1.port"), portAfter);
    QVERIFY(flag(prefs, "mail.server.server1.leave_on_server", leave));
}

void TestMailAccount::anImapAccountOfTheSameServerIsLeftAlone() {
    PrefsJs prefs = PrefsJs::parse(kExisting);
    TMailAccountValues values = kValues;
    values.incomingServer = QStringLiteral("imap.mine.example");
    QVERIFY(applyMailAccount(prefs, values));
    QCOMPARE(str(prefs, "mail.server.server1.type"), QStringLiteral("imap"));
    QCOMPARE(str(prefs, "mail.server.server3.type"), QStringLiteral("pop3"));
    QCOMPARE(str(prefs, "mail.identity.id1.useremail"), QStringLiteral("me@mine.example"));
}

void TestMailAccount::awkwardValuesStayValues() {
    const TMailAccountValues values{QStringLiteral("pop\".example"), QStringLiteral("smtp\\x"),
                                    QStringLiteral("a\"b@c"), QStringLiteral("Joe \"J\" O'Neil\\"),
                                    QStringLiteral("u\");user_pref(\"evil\",1);//")};
    PrefsJs prefs;
    QVERIFY(applyMailAccount(prefs, values));
    const PrefsJs read = PrefsJs::parse(prefs.text());
    QCOMPARE(read.names(), prefs.names());
    QVERIFY(!read.contains(QStringLiteral("evil")));
    QCOMPARE(str(read, "mail.server.server1.userName"), values.pop3UserName);
    QCOMPARE(str(read, "mail.identity.id1.fullName"), values.displayName);
    QCOMPARE(str(read, "mail.smtpserver.smtp1.hostname"), values.outgoingServer);

    PrefsJs untouched = PrefsJs::parse(kExisting);
    TMailAccountValues nul = kValues;
    nul.displayName = QStringLiteral("a") + QChar(0);
    QVERIFY(!applyMailAccount(untouched, nul));
    QCOMPARE(untouched.text(), kExisting);
}

void TestMailAccount::writtenIntoTheProfileTheClientOpens() {
    QVERIFY(writeProfileTree(
        m_home.path(),
        {{QStringLiteral(".thunderbird/profiles.ini"),
          QStringLiteral("[Profile1]\nName=default\nIsRelative=1\nPath=old.default\nDefault=1\n\n"
                         "[Profile0]\nName=default-default\nIsRelative=1\nPath=new.dd\n\n"
                         "[InstallFDC34C9F024745EB]\nDefault=new.dd\nLocked=1\n")},
         {QStringLiteral(".thunderbird/old.default/prefs.js"), {}},
         {QStringLiteral(".thunderbird/new.dd/prefs.js"), QString::fromUtf8(kExisting)}}));
    QCOMPARE(SetupMailAccount(kValues, places()), ProfileWriteResult::Written);
    const QString used = m_home.path() + QStringLiteral("/.thunderbird/new.dd");
    const PrefsJs prefs = PrefsJs::parse(readWholeFile(used + QStringLiteral("/prefs.js")));
    QCOMPARE(str(prefs, "mail.server.server3.hostname"), kValues.incomingServer);
    QCOMPARE(readWholeFile(used + QStringLiteral("/prefs.js.bak")), kExisting);
    QCOMPARE(readWholeFile(m_home.path() + QStringLiteral("/.thunderbird/old.default/prefs.js")),
             QByteArray());
}

void TestMailAccount::createsAProfileWhenTheClientHasNone() {
    QVERIFY(writeProfileTree(m_home.path(), {{QStringLiteral("install/application.ini"), {}}}));
    QCOMPARE(SetupMailAccount(kValues, places()), ProfileWriteResult::Written);
    const QString profile = findMozillaProfile(MozillaClient::MailClient, places());
    QVERIFY(profile.startsWith(m_home.path() + QStringLiteral("/.thunderbird/")));
    const PrefsJs prefs = PrefsJs::parse(readWholeFile(profile + QStringLiteral("/prefs.js")));
    QCOMPARE(str(prefs, "mail.server.server1.hostname"), kValues.incomingServer);
}

void TestMailAccount::noClientNoProfile() {
    QCOMPARE(SetupMailAccount(kValues, places()), ProfileWriteResult::NotSetUp);
    QVERIFY(QDir(m_home.path()).isEmpty());
}

// A FIFO would hold the read for good; the mail client itself cannot use such a list either.
void TestMailAccount::aProfileListThatIsAFifoIsRefused() {
    QVERIFY(writeProfileTree(m_home.path(), {{QStringLiteral("install/application.ini"), {}}}));
    const QString root = m_home.path() + QStringLiteral("/.thunderbird");
    QVERIFY(QDir().mkpath(root));
    QCOMPARE(mkfifo(QFile::encodeName(root + QStringLiteral("/profiles.ini")).constData(), 0600),
             0);
    QCOMPARE(SetupMailAccount(kValues, places()), ProfileWriteResult::UnusableProfileList);
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("profiles.ini")});
}

QTEST_GUILESS_MAIN(TestMailAccount)
#include "test_mailaccount.moc"
