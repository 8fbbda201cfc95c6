#include "app/routewise/tfrmconnectingtorouter.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/router/routertesthelpers.h"
#include "tests/startup/modalanswer.h"
#include "tests/startup/runfixture.h"
#include "tests/support/simpacing.h"
#include "utility/tfrmmain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// "/UTILD": the automatic logon's attempts in order, against the simulator.
class TestAutomaticLogon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sixAttemptsThenTheDialog();
    void storedPasswordFirst();
    void nothingStoredMakesOneAttemptPerPlace();
    void factoryPasswordLogsOnAtRouterIP();
    void gatewayOfTheSecondAdapterWithTheStoredPassword();

private:
    SimThread m_sim;
};

void TestAutomaticLogon::initTestCase() {
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
}

void TestAutomaticLogon::init() {
    m_sim.setFaults({});
    m_sim.updateState({{QStringLiteral("adminPassword"), QStringLiteral("kelpy")}});
    m_sim.clearTranscript();
}

void TestAutomaticLogon::sixAttemptsThenTheDialog() {
    SimFaults faults;
    faults.refusePassword = true;
    m_sim.setFaults(faults);
    RunFixture fixture;
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    fixture.kit.setIni(QStringLiteral("RouterIP"), m_sim.address());
    fixture.storePassword(QStringLiteral("stored-one"));
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("First (eth0)"), m_sim.address()));
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("Second (eth1)"), m_sim.address()));
    auto run = fixture.makeRun();
    QStringList atDialog;
    bool splashGone = false;
    whenModalShows([&](QWidget*) {
        atDialog = m_sim.transcript();
        splashGone = !run->splash()->isVisible();
        QTest::mouseClick(run->logonDialog()->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    const QString stored = QStringLiteral("stored-one");
    const QString factory = QStringLiteral("kelpy");
    QCOMPARE(atDialog, (QStringList{"admin", stored, "admin", factory,    // RouterIP
                                    "admin", factory, "admin", stored,    // first gateway
                                    "admin", factory, "admin", stored})); // second gateway
    QVERIFY(splashGone);
    QCOMPARE(run->networkCardTable().size(), 2);
    QVERIFY(run->RouterLogonResult().logonRefused);
    QVERIFY(!run->context().UtilityMode);
}

void TestAutomaticLogon::storedPasswordFirst() {
    m_sim.updateState({{QStringLiteral("adminPassword"), QStringLiteral("stored-one")}});
    RunFixture fixture;
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    fixture.kit.setIni(QStringLiteral("RouterIP"), m_sim.address());
    fixture.storePassword(QStringLiteral("stored-one"));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QVERIFY(run->RouterLogonResult().logonOk);
    QCOMPARE(run->logonDialog()->routerAddress(), m_sim.address());
    QCOMPARE(run->logonDialog()->routerPassword(), QStringLiteral("stored-one"));
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", "stored-one", "system info"}));
    QCOMPARE(fixture.network.listCount(), 0);
    QVERIFY(!run->logonDialog()->isVisible());
    QVERIFY(run->mainWindow()->isVisible());
    QVERIFY(run->context().AutoDiagnoseMode);
}

// With no stored password only the factory password is tried: once at RouterIP and once at
// each adapter's gateway.
void TestAutomaticLogon::nothingStoredMakesOneAttemptPerPlace() {
    SimFaults faults;
    faults.refusePassword = true;
    m_sim.setFaults(faults);
    RunFixture fixture;
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    fixture.kit.setIni(QStringLiteral("RouterIP"), m_sim.address());
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("First (eth0)"), m_sim.address()));
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("Second (eth1)"), m_sim.address()));
    auto run = fixture.makeRun();
    QStringList atDialog;
    whenModalShows([&](QWidget*) {
        atDialog = m_sim.transcript();
        QTest::mouseClick(run->logonDialog()->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QCOMPARE(atDialog, (QStringList{"admin", "kelpy", "admin", "kelpy", "admin", "kelpy"}));
}

void TestAutomaticLogon::factoryPasswordLogsOnAtRouterIP() {
    RunFixture fixture;
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    fixture.kit.setIni(QStringLiteral("RouterIP"), m_sim.address());
    fixture.storePassword(QStringLiteral("an-old-one"));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QVERIFY(run->RouterLogonResult().logonOk);
    QCOMPARE(run->logonDialog()->routerAddress(), m_sim.address());
    QCOMPARE(m_sim.transcript(),
             (QStringList{"admin", "an-old-one", "admin", "kelpy", "system info"}));
    QCOMPARE(fixture.network.listCount(), 0);
    QVERIFY(run->mainWindow()->isVisible());
    QVERIFY(!run->splash()->isVisible());
}

void TestAutomaticLogon::gatewayOfTheSecondAdapterWithTheStoredPassword() {
    m_sim.updateState({{QStringLiteral("adminPassword"), QStringLiteral("changed")}});
    RunFixture fixture;
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    const QString off = QStringLiteral("127.0.0.1:") + QString::number(closedPort());
    fixture.kit.setIni(QStringLiteral("RouterIP"), off);
    fixture.storePassword(QStringLiteral("changed"));
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("First (eth0)"), off));
    auto noGateway = ScriptedNetworkBackend::connectedAdapter(QStringLiteral("Loose (eth2)"), {});
    noGateway.facts->gateways.clear();
    fixture.network.addAdapter(noGateway);
    fixture.network.addAdapter(
        ScriptedNetworkBackend::connectedAdapter(QStringLiteral("Second (eth1)"), m_sim.address()));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QVERIFY(run->RouterLogonResult().logonOk);
    QCOMPARE(run->logonDialog()->routerAddress(), m_sim.address());
    QCOMPARE(run->logonDialog()->routerPassword(), QStringLiteral("changed"));
    QCOMPARE(m_sim.transcript(),
             (QStringList{"admin", "kelpy", "admin", "changed", "system info"}));
}

QTEST_MAIN(TestAutomaticLogon)
#include "test_automaticlogon.moc"
