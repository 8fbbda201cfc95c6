#include "pc/browserstartpage.h"
#include "pc/mailaccount.h"
#include "tests/mozilla/mozillarun.h"
#include "tests/mozilla/profiletree.h"
#include "tests/support/netnamespace.h"

#include <memory>

#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>

// The real mail client and browser of this PC take what the wizard writes: each runs headless
// in a home of its own, in a network of the test's own with only loopback, and is asked what it
// holds.
class TestMozillaClients : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mailClientListsTheAccount();
    void mailClientFetchesAsTheUserChose();
    void browserOpensTheHomePage_data();
    void browserOpensTheHomePage();

private:
    MozillaPlaces placesIn(MozillaClient client, const QString& home) const;

    std::unique_ptr<ScopedNetworkNamespace> m_network;
    QString m_thunderbird;
    QString m_firefox;
    QString m_python;
};

namespace {

constexpr quint16 kPagePort = 8650;

QJsonArray account(const TMailAccountValues& v) {
    return {v.incomingServer,
            110,
            v.pop3UserName,
            v.emailAddress,
            v.displayName,
            v.outgoingServer,
            QStringLiteral("yourusernamehere")};
}

} // namespace

void TestMozillaClients::initTestCase() {
    m_thunderbird = MozillaRun::findProgram({QStringLiteral("thunderbird")});
    m_firefox = MozillaRun::findProgram({QStringLiteral("firefox-esr"), QStringLiteral("firefox")});
    m_python = MozillaRun::findProgram({QStringLiteral("python3")});
    if (m_thunderbird.isEmpty() || m_firefox.isEmpty() || m_python.isEmpty())
        QSKIP("thunderbird, firefox-esr or python3 is not installed (scripts/install-deps)");
    m_network = std::make_unique<ScopedNetworkNamespace>();
    if (!m_network->isReady())
        QSKIP(qPrintable(m_network->skippedBecause()));
}

MozillaPlaces TestMozillaClients::placesIn(MozillaClient client, const QString& home) const {
    MozillaPlaces places = MozillaPlaces::fromEnvironment(client);
    places.home = home;
    places.xdgConfigHome = home + QStringLiteral("/.config");
    return places;
}

void TestMozillaClients::mailClientListsTheAccount() {
    QTemporaryDir home;
    const MozillaPlaces places = placesIn(MozillaClient::MailClient, home.path());
    // A home where the mail client never ran: the profile is made for it.
    const TMailAccountValues values{QStringLiteral("pop.isp.example"),
                                    QStringLiteral("smtp.isp.example"),
                                    QStringLiteral("joe@isp.example"),
                                    QStringLiteral("Joe \"JJ\" O'Neil\\"), QStringLiteral("joe")};
    QCOMPARE(SetupMailAccount(values, places), ProfileWriteResult::Written);
    const QString profile = findMozillaProfile(MozillaClient::MailClient, places);

    MozillaRun client(m_thunderbird, home.path());
    QVERIFY2(client.start(), qPrintable(client.error()));
    QCOMPARE(client.pop3Accounts(), QJsonArray{account(values)});
    QCOMPARE(findMozillaProfile(MozillaClient::MailClient, places), profile);

    // While it runs nothing is written.
    const QByteArray before = readWholeFile(profile + QStringLiteral("/prefs.js"));
    TMailAccountValues other = values;
    other.incomingServer = QStringLiteral("pop2.isp.example");
    QCOMPARE(SetupMailAccount(other, places), ProfileWriteResult::ClientRunning);
    QCOMPARE(readWholeFile(profile + QStringLiteral("/prefs.js")), before);
    QVERIFY2(client.quit(), qPrintable(client.error()));

    // The same server again, after the client rewrote its file: the account is updated.
    TMailAccountValues again{QStringLiteral("POP.isp.example"), QStringLiteral("mail.isp.example"),
                             QStringLiteral("joan@isp.example"), QStringLiteral("Joan"),
                             QStringLiteral("joan")};
    QCOMPARE(SetupMailAccount(again, places), ProfileWriteResult::Written);
    MozillaRun second(m_thunderbird, home.path());
    QVERIFY2(second.start(), qPrintable(second.error()));
    QCOMPARE(second.pop3Accounts(), QJsonArray{account(again)});
    QVERIFY2(second.quit(), qPrintable(second.error()));
}

// A new account fetches over plain POP3 and takes the mail off the server; an account the user
// has since made secure and set to leave the mail there stays so when the set-up runs again.
void TestMozillaClients::mailClientFetchesAsTheUserChose() {
    QTemporaryDir home;
    const MozillaPlaces places = placesIn(MozillaClient::MailClient, home.path());
    const TMailAccountValues values{
        QStringLiteral("pop.isp.example"), QStringLiteral("smtp.isp.example"),
        QStringLiteral("joe@isp.example"), QStringLiteral("Joe"), QStringLiteral("joe")};
    QCOMPARE(SetupMailAccount(values, places), ProfileWriteResult::Written);
    MozillaRun client(m_thunderbird, home.path());
    QVERIFY2(client.start(), qPrintable(client.error()));
    QCOMPARE(client.pop3Connections(),
             (QJsonArray{QJsonArray{values.incomingServer, 110, 0, false}}));
    // The user's choices in the client: TLS on 995, mail left on the server.
    const QJsonValue changed = client.chromeScript(QStringLiteral(R"(
const {MailServices} = ChromeUtils.importESModule("resource:///modules/MailServices.sys.mjs");
const server = MailServices.accounts.accounts.find(a => a.incomingServer.type == "pop3")
    .incomingServer.QueryInterface(Components.interfaces.nsIPop3IncomingServer);
server.socketType = 3;
server.port = 995;
server.leaveMessagesOnServer = true;
return true;)"));
    QCOMPARE(changed, QJsonValue(true));
    QVERIFY2(client.quit(), qPrintable(client.error()));

    TMailAccountValues again = values;
    again.pop3UserName = QStringLiteral("joan");
    QCOMPARE(SetupMailAccount(again, places), ProfileWriteResult::Written);
    MozillaRun second(m_thunderbird, home.path());
    QVERIFY2(second.start(), qPrintable(second.error()));
    QCOMPARE(second.pop3Connections(),
             (QJsonArray{QJsonArray{values.incomingServer, 995, 3, true}}));
    QCOMPARE(second.pop3Accounts().at(0).toArray().at(2), QJsonValue(QStringLiteral("joan")));
    QVERIFY2(second.quit(), qPrintable(second.error()));
}

void TestMozillaClients::browserOpensTheHomePage_data() {
    QTest::addColumn<bool>("browserRanBefore");
    QTest::newRow("profile made by the browser") << true;
    QTest::newRow("no profile yet") << false;
}

void TestMozillaClients::browserOpensTheHomePage() {
    QFETCH(bool, browserRanBefore);
    QTemporaryDir home;
    QVERIFY(writeProfileTree(home.path(),
                             {{QStringLiteral("www/index.html"),
                               QStringLiteral("<html><title>Operator home</title>Hi</html>")}}));
    QProcess server;
    server.start(m_python,
                 {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("-b"),
                  QStringLiteral("127.0.0.1"), QString::number(kPagePort), QStringLiteral("-d"),
                  home.path() + QStringLiteral("/www")});
    QVERIFY(server.waitForStarted());

    // The browser's own first run makes its profile; the start page goes into that one.
    if (browserRanBefore) {
        MozillaRun first(m_firefox, home.path());
        QVERIFY2(first.start(), qPrintable(first.error()));
        QVERIFY2(first.quit(), qPrintable(first.error()));
    }
    const MozillaPlaces places = placesIn(MozillaClient::Browser, home.path());
    const QString address = QStringLiteral("http://127.0.0.1:%1/index.html").arg(kPagePort);
    QCOMPARE(writeBrowserStartPage(address, places), ProfileWriteResult::Written);

    MozillaRun browser(m_firefox, home.path());
    QVERIFY2(browser.start(), qPrintable(browser.error()));
    const QString title = browser.waitForPageTitle(QStringLiteral("Operator home"));
    QCOMPARE(browser.currentUrl(), address);
    QCOMPARE(title, QStringLiteral("Operator home"));
    QVERIFY2(browser.quit(), qPrintable(browser.error()));
    server.kill();
    server.waitForFinished();
}

QTEST_GUILESS_MAIN(TestMozillaClients)
#include "test_mozillaclients.moc"
