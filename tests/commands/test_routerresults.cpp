#include "router/commands/adminpassword.h"
#include "router/commands/diagnostictests.h"
#include "router/commands/ispaccount.h"
#include "router/commands/voipinfo.h"
#include "router/commands/wirelessinfo.h"
#include "router/routeraddress.h"
#include "router/routerresult.h"
#include "tests/commands/routerfixture.h"

#include <QTest>

namespace {

enum class Store { Isp, Wireless, KeyAndName, Voip, AdminPassword, IspReadBack };

// How the router (or the session) is for one case.
enum class Condition { Good, Offline, ControlCharacter, Silent, ClosesAtOnce, ListsNothing };

TWirelessInfo wirelessRecord(const QString& essid) {
    TWirelessInfo info;
    info.wirelessEnabled = true;
    info.essid = essid;
    info.wpaEnabled = true;
    info.wpa1Enabled = true;
    info.preSharedKey = QStringLiteral("pass phrase");
    info.defaultChannel = QStringLiteral("6");
    return info;
}

RouterResult runStore(Store store, RouterSession& session, Progress& progress, bool bad) {
    const QString value = bad ? QStringLiteral("x\r\nsystem restart") : QStringLiteral("x-1");
    switch (store) {
    case Store::Isp:
        return SaveISPInfo(session, progress, value, QStringLiteral("pw"));
    case Store::Wireless:
        return SaveWirelessInfo(session, progress, wirelessRecord(value));
    case Store::KeyAndName:
        return SaveWirelessKeyAndName(session, progress, QStringLiteral("key-12345"), value);
    case Store::Voip:
        return SaveVoIPInfo(session, progress, true, false, true, TVoIPSetings(), QString(), value,
                            QStringLiteral("1"), QStringLiteral("5004"));
    case Store::AdminPassword:
        return SaveAdminPassword(session, progress, value);
    case Store::IspReadBack:
        return ConfirmISPInfo(session, value, QStringLiteral("pw"));
    }
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Store)
Q_DECLARE_METATYPE(Condition)
Q_DECLARE_METATYPE(RouterOutcome)

// Every store tells why it failed: not connected, refused before sending, answered without the
// confirmation, or no answer at all; and the checks tell a router that stopped answering from a
// line, link or ping that failed.
class TestRouterResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storeOutcome_data();
    void storeOutcome();
    void checkTellsASilentRouter_data();
    void checkTellsASilentRouter();
    void abandonEndsTheWaitUnderWay();
    void plainTextNamesWhatAndWhy();

private:
    RouterFixture m_router;
};

void TestRouterResults::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

void TestRouterResults::init() {
    QVERIFY(m_router.reset());
}

void TestRouterResults::storeOutcome_data() {
    QTest::addColumn<Store>("store");
    QTest::addColumn<Condition>("condition");
    QTest::addColumn<RouterOutcome>("outcome");
    using C = Condition;
    using O = RouterOutcome;
    const QList<std::pair<const char*, Store>> stores = {{"isp", Store::Isp},
                                                         {"wireless", Store::Wireless},
                                                         {"key+name", Store::KeyAndName},
                                                         {"voip", Store::Voip},
                                                         {"admin", Store::AdminPassword}};
    for (const auto& [name, store] : stores) {
        const QString row = QString::fromLatin1(name);
        QTest::newRow(qPrintable(row + " good")) << store << C::Good << O::Confirmed;
        QTest::newRow(qPrintable(row + " offline")) << store << C::Offline << O::NotConnected;
        QTest::newRow(qPrintable(row + " control character"))
            << store << C::ControlCharacter << O::RefusedBeforeSending;
        QTest::newRow(qPrintable(row + " silent")) << store << C::Silent << O::StoppedAnswering;
        // The password's one line is answered before the close.
        QTest::newRow(qPrintable(row + " closes"))
            << store << C::ClosesAtOnce
            << (store == Store::AdminPassword ? O::Confirmed : O::StoppedAnswering);
    }
    // The account's lines are answered, its listing never comes.
    QTest::newRow("isp lists nothing") << Store::Isp << C::ListsNothing << O::NeverConfirmed;
    QTest::newRow("read-back good") << Store::IspReadBack << C::Good << O::NeverConfirmed;
    QTest::newRow("read-back silent") << Store::IspReadBack << C::Silent << O::StoppedAnswering;
    QTest::newRow("read-back offline") << Store::IspReadBack << C::Offline << O::NotConnected;
}

void TestRouterResults::storeOutcome() {
    QFETCH(Store, store);
    QFETCH(Condition, condition);
    QFETCH(RouterOutcome, outcome);
    if (condition == Condition::Offline) {
        OfflineFixture offline;
        QCOMPARE(runStore(store, offline.session, offline.progress, false).outcome, outcome);
        return;
    }
    SimFaults faults;
    faults.silent = condition == Condition::Silent;
    faults.closeAfterCommands = condition == Condition::ClosesAtOnce ? 1 : 0;
    if (condition == Condition::ListsNothing)
        faults.hangAtCommand = QStringLiteral("pppoe show");
    m_router.sim.setFaults(faults);
    m_router.pacer.spendRepeatsUpTo(20);
    const RouterResult result = runStore(store, m_router.session, m_router.progress,
                                         condition == Condition::ControlCharacter);
    QCOMPARE(result.outcome, outcome);
    QCOMPARE(static_cast<bool>(result), outcome == RouterOutcome::Confirmed);
    if (condition == Condition::ControlCharacter)
        QVERIFY(m_router.untouched());
}

void TestRouterResults::checkTellsASilentRouter_data() {
    QTest::addColumn<int>("check");
    QTest::addColumn<bool>("silent");
    for (int check = 0; check < 3; ++check) {
        QTest::addRow("check %d, silent", check) << check << true;
        QTest::addRow("check %d, failing", check) << check << false;
    }
}

// Silent: nothing came back. Failing: the line is down, the link down, the pings unanswered.
void TestRouterResults::checkTellsASilentRouter() {
    QFETCH(int, check);
    QFETCH(bool, silent);
    SimFaults faults;
    faults.silent = silent;
    faults.adslDown = !silent;
    faults.pppDown = !silent;
    faults.pingsFail = !silent;
    m_router.sim.setFaults(faults);
    m_router.pacer.spendRepeatsUpTo(20);
    TTestResults result;
    result.routerStoppedAnswering = !silent;
    if (check == 0)
        TestAdslLine(m_router.session, result);
    else if (check == 1)
        TestPppLink(m_router.session, result);
    else
        PingFromRouter(m_router.session, QStringLiteral("8.8.8.8"), result);
    QVERIFY(!result.lineSynchronised && !result.pppOpen && !result.routerPingOk);
    QCOMPARE(result.routerStoppedAnswering, silent);
}

// The user left during the password's wait: it ends at the next pass, without further sleeps,
// and the session sends nothing more, nor connects again.
void TestRouterResults::abandonEndsTheWaitUnderWay() {
    RecordingPacer pacer;
    RouterSession session(pacer);
    RecordingProgress progress;
    TTestResults logon;
    RouterLogon(session, QStringLiteral("kelpy"), parseRouterAddress(m_router.sim.address()),
                logon);
    QVERIFY(logon.logonOk);
    m_router.silenceRouter();
    pacer.clear();
    pacer.spendRepeatsUpTo(20);
    int passes = 0;
    pacer.setBeforeProcessing([&session, &passes] {
        if (++passes == 3)
            session.abandon();
    });
    const RouterResult result = SaveAdminPassword(session, progress, QStringLiteral("n3w"));
    QCOMPARE(result.outcome, RouterOutcome::StoppedAnswering);
    QVERIFY(pacer.sleeps().size() <= 3);
    QCOMPARE(progress.texts(), QStringList{QStringLiteral("Saving Admin Password...")});
    const QStringList before = m_router.transcript();
    QVERIFY(!SaveISPInfo(session, progress, QStringLiteral("jane"), QStringLiteral("pw")));
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_router.sim.address())));
    QVERIFY(m_router.sim.waitUntilCaughtUp(10000));
    QCOMPARE(m_router.transcript(), before);
    QCOMPARE(before.last(), QStringLiteral("system set user admin password n3w"));
}

void TestRouterResults::plainTextNamesWhatAndWhy() {
    const QString what = QStringLiteral("The ISP account");
    QVERIFY(routerResultText(RouterOutcome::Confirmed, what).isEmpty());
    const QList<std::pair<RouterOutcome, QString>> causes = {
        {RouterOutcome::NotConnected, QStringLiteral("no connection")},
        {RouterOutcome::RefusedBeforeSending, QStringLiteral("nothing was sent")},
        {RouterOutcome::NeverConfirmed, QStringLiteral("did not confirm")},
        {RouterOutcome::StoppedAnswering, QStringLiteral("stopped answering")}};
    for (const auto& [outcome, cause] : causes) {
        const QString text = routerResultText(outcome, what);
        QVERIFY2(text.startsWith(what + QStringLiteral(" was not set")), qPrintable(text));
        QVERIFY2(text.contains(cause), qPrintable(text));
    }
}

QTEST_GUILESS_MAIN(TestRouterResults)
#include "test_routerresults.moc"
