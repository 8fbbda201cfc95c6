#include "router/commands/ispaccount.h"
#include "tests/commands/routerfixture.h"

#include <QTest>

namespace {

const QString kShowWanlink = QStringLiteral("pppoe show transport wanlink");

QStringList accountCommands(const QString& name, const QString& password) {
    return {QStringLiteral("pppoe set transport wanlink username ") + name,
            QStringLiteral("pppoe set transport wanlink password ") + password};
}

TTRouterUserInfo filledInfo() {
    TTRouterUserInfo info;
    info.userName = QStringLiteral("old-user");
    info.accountPassword = QStringLiteral("old-password");
    info.lanAddress = QStringLiteral("10.0.0.1");
    info.lanMask = QStringLiteral("255.0.0.0");
    info.wanAddress = QStringLiteral("10.9.9.9");
    return info;
}

} // namespace

class TestIspAccount : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void saveSendsTheAccountAndConfirmsIt();
    void saveNeverListedFails();
    void saveNotConnectedWaitsItsClosingSecond();
    void saveRefusesControlCharacters_data();
    void saveRefusesControlCharacters();
    void loadReadsInterfacesAndAccount_data();
    void loadReadsInterfacesAndAccount();
    void loadWithoutProgressShowsNothing();
    void loadReadsTheGivenTransport();
    void loadWithoutRepliesKeepsTheFields();
    void loadNotConnectedSendsNothing();
    void loadRefusesAControlCharacterInTheTransport();
    void remoteAddressOfAnOpenLink();
    void remoteAddressNeverListed();

private:
    RouterFixture m_router;
};

void TestIspAccount::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

void TestIspAccount::init() {
    QVERIFY(m_router.reset());
}

void TestIspAccount::saveSendsTheAccountAndConfirmsIt() {
    const QString name = QStringLiteral("joe@isp.example");
    const QString password = QStringLiteral("s3cret pass");
    QVERIFY(SaveISPInfo(m_router.session, m_router.progress, name, password));

    const QStringList transcript = m_router.transcript();
    const int shows = m_router.pacer.countOf(1500);
    QVERIFY(shows >= 1 && shows <= 10);
    QCOMPARE(transcript, accountCommands(name, password) + QStringList(shows, kShowWanlink));
    QCOMPARE(m_router.lineEndings(), QList<QByteArray>(transcript.size(), "\r\n"));
    QList<int> sleeps{2000};
    sleeps << QList<int>(shows, 1500) << 1000;
    QCOMPARE(m_router.pacer.sleeps(), sleeps);
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("pppoe/wanlink/username")).toString(), name);
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("pppoe/wanlink/password")).toString(),
             password);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Saving ISP information...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{10});
    QCOMPARE(m_router.progress.position(), 10);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestIspAccount::saveNeverListedFails() {
    m_router.silenceRouter();
    QVERIFY(!SaveISPInfo(m_router.session, m_router.progress, QStringLiteral("a"),
                         QStringLiteral("b")));
    QTRY_COMPARE(m_router.transcript(), accountCommands(QStringLiteral("a"), QStringLiteral("b")) +
                                            QStringList(10, kShowWanlink));
    QList<int> sleeps{2000};
    sleeps << QList<int>(10, 1500) << 1000;
    QCOMPARE(m_router.pacer.sleeps(), sleeps);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestIspAccount::saveNotConnectedWaitsItsClosingSecond() {
    OfflineFixture offline;
    QVERIFY(
        !SaveISPInfo(offline.session, offline.progress, QStringLiteral("a"), QStringLiteral("b")));
    QCOMPARE(offline.pacer.sleeps(), QList<int>{1000});
    QVERIFY(offline.progress.texts().isEmpty());
}

void TestIspAccount::saveRefusesControlCharacters_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::newRow("line feed in the name")
        << QStringLiteral("joe\nsystem restart") << QStringLiteral("pw");
    QTest::newRow("carriage return in the password")
        << QStringLiteral("joe") << QStringLiteral("pw\rsystem config save");
    QTest::newRow("NUL in the name")
        << QString(QStringLiteral("joe") + QChar(0)) << QStringLiteral("pw");
}

void TestIspAccount::saveRefusesControlCharacters() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QVERIFY(!SaveISPInfo(m_router.session, m_router.progress, name, password));
    QVERIFY(m_router.untouched());
}

void TestIspAccount::loadReadsInterfacesAndAccount_data() {
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("realm");
    QTest::newRow("whole name") << false << QStringLiteral("joe@isp.example") << QString();
    QTest::newRow("split at @") << true << QStringLiteral("joe") << QStringLiteral("@isp.example");
}

void TestIspAccount::loadReadsInterfacesAndAccount() {
    QFETCH(bool, split);
    QFETCH(QString, userName);
    QFETCH(QString, realm);
    QVERIFY(m_router.reset(
        statePatch({{QStringLiteral("pppoe/wanlink/username"), QStringLiteral("joe@isp.example")},
                    {QStringLiteral("pppoe/wanlink/password"), QStringLiteral("pw")}})));
    TTRouterUserInfo info;
    LoadISPInfo(m_router.session, m_router.progress, split, true, QStringLiteral("wanlink"), info);
    QCOMPARE(info.lanAddress, QStringLiteral("192.168.1.254"));
    QCOMPARE(info.lanMask, QStringLiteral("255.255.255.0"));
    QCOMPARE(info.wanAddress, QStringLiteral("81.130.24.17"));
    QCOMPARE(info.userName, userName);
    QCOMPARE(info.realm, realm);
    QCOMPARE(info.accountPassword, QStringLiteral("pw"));

    // Each command with an empty line after it; both interface reads run all 30 passes.
    QTRY_COMPARE(m_router.transcript(),
                 (QStringList{QStringLiteral("ip show interface iplan"), QString(),
                              QStringLiteral("ip show interface ipwan"), QString(), kShowWanlink,
                              QString()}));
    QCOMPARE(m_router.lineEndings(), QList<QByteArray>(6, "\r\n"));
    const int passes = m_router.pacer.countOf(200);
    QVERIFY(passes > 60 && passes <= 90);
    QCOMPARE(m_router.pacer.sleeps().size(), passes);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Loading ISP information...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{30});
    QCOMPARE(m_router.progress.position(), 30);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestIspAccount::loadWithoutProgressShowsNothing() {
    TTRouterUserInfo info;
    LoadISPInfo(m_router.session, m_router.progress, true, false, QStringLiteral("wanlink"), info);
    QCOMPARE(info.lanAddress, QStringLiteral("192.168.1.254"));
    QVERIFY(m_router.progress.texts().isEmpty());
    QCOMPARE(m_router.progress.closeCount(), 0);
}

void TestIspAccount::loadReadsTheGivenTransport() {
    QVERIFY(m_router.reset(statePatch(
        {{QStringLiteral("pppoe/wanlink/username"), QStringLiteral("home")},
         {QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("site7@vpn")},
         {QStringLiteral("pppoe/wanlinkLinkwell/password"), QStringLiteral("sitepw")}})));
    TTRouterUserInfo info;
    LoadISPInfo(m_router.session, m_router.progress, false, false,
                QStringLiteral("wanlinkLinkwell"), info);
    QCOMPARE(info.userName, QStringLiteral("site7@vpn"));
    QCOMPARE(info.accountPassword, QStringLiteral("sitepw"));
    QTRY_COMPARE(m_router.transcript().mid(4),
                 (QStringList{QStringLiteral("pppoe show transport wanlinkLinkwell"), QString()}));
}

void TestIspAccount::loadWithoutRepliesKeepsTheFields() {
    m_router.silenceRouter();
    TTRouterUserInfo info = filledInfo();
    LoadISPInfo(m_router.session, m_router.progress, false, true, QStringLiteral("wanlink"), info);
    QCOMPARE(info.userName, filledInfo().userName);
    QCOMPARE(info.accountPassword, filledInfo().accountPassword);
    QCOMPARE(info.lanAddress, filledInfo().lanAddress);
    QCOMPARE(info.wanAddress, filledInfo().wanAddress);
    QCOMPARE(m_router.pacer.countOf(200), 90);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestIspAccount::loadNotConnectedSendsNothing() {
    OfflineFixture offline;
    TTRouterUserInfo info = filledInfo();
    LoadISPInfo(offline.session, offline.progress, false, true, QStringLiteral("wanlink"), info);
    QCOMPARE(info.lanAddress, filledInfo().lanAddress);
    QVERIFY(offline.pacer.sleeps().isEmpty());
    QCOMPARE(offline.progress.texts(), QStringList{QStringLiteral("Loading ISP information...")});
    QCOMPARE(offline.progress.closeCount(), 1);
}

void TestIspAccount::loadRefusesAControlCharacterInTheTransport() {
    TTRouterUserInfo info;
    LoadISPInfo(m_router.session, m_router.progress, false, true,
                QStringLiteral("wanlink\r\nsystem restart"), info);
    QVERIFY(m_router.untouched());
}

void TestIspAccount::remoteAddressOfAnOpenLink() {
    QCOMPARE(ReadPPPRemoteAddress(m_router.session), QStringLiteral("81.130.24.1"));
    QTRY_COMPARE(m_router.transcript(), QStringList{kShowWanlink});
    QCOMPARE(m_router.pacer.sleeps().first(), 1000);
    QVERIFY(m_router.pacer.countOf(100) >= 1);

    OfflineFixture offline;
    QCOMPARE(ReadPPPRemoteAddress(offline.session), QString());
    QVERIFY(offline.pacer.sleeps().isEmpty());
}

void TestIspAccount::remoteAddressNeverListed() {
    m_router.silenceRouter();
    QCOMPARE(ReadPPPRemoteAddress(m_router.session), QString());
    QList<int> sleeps{1000};
    sleeps << QList<int>(10, 100);
    QCOMPARE(m_router.pacer.sleeps(), sleeps);
}

QTEST_GUILESS_MAIN(TestIspAccount)
#include "test_ispaccount.moc"
