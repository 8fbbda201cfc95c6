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

namespace {

const QString kFactory = QStringLiteral("kelpy");

} // namespace

// "/UTILD": the automatic logon's attempts in order, against the simulator.
class TestAutomaticLogon : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void givesUpAtTheDialog_data();
    void givesUpAtTheDialog();
    void logsOn_data();
    void logsOn();

private:
    // A run at [MAIN] RouterIP `routerIp` ("router": the simulator, "off": a closed port),
    // with `stored` in the keyring unless empty and one adapter per entry of `gateways`
    // ("router", "off", or "none" for an adapter without a gateway).
    std::unique_ptr<RoutewiseRun> makeRun(RunFixture& fixture, const QString& routerIp,
                                          const QString& stored, const QStringList& gateways);
    QString address(const QString& kind) const;

    SimThread m_sim;
    QString m_closed;
};

void TestAutomaticLogon::initTestCase() {
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    m_closed = QStringLiteral("127.0.0.1:") + QString::number(closedPort());
}

void TestAutomaticLogon::init() {
    m_sim.setFaults({});
    m_sim.updateState({{QStringLiteral("adminPassword"), kFactory}});
    m_sim.clearTranscript();
}

QString TestAutomaticLogon::address(const QString& kind) const {
    return kind == QLatin1String("router") ? m_sim.address() : m_closed;
}

std::unique_ptr<RoutewiseRun> TestAutomaticLogon::makeRun(RunFixture& fixture,
                                                          const QString& routerIp,
                                                          const QString& stored,
                                                          const QStringList& gateways) {
    catchUpBeforeEveryPass(fixture.pacer, m_sim);
    fixture.kit.setIni(QStringLiteral("RouterIP"), address(routerIp));
    if (!stored.isEmpty())
        fixture.storePassword(stored);
    int number = 0;
    for (const QString& gateway : gateways) {
        const QString name = QStringLiteral("Adapter %1 (eth%1)").arg(number++);
        auto adapter = ScriptedNetworkBackend::connectedAdapter(name, address(gateway));
        if (gateway == QLatin1String("none"))
            adapter.facts->gateways.clear();
        fixture.network.addAdapter(adapter);
    }
    return fixture.makeRun();
}

void TestAutomaticLogon::givesUpAtTheDialog_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("attempts");
    const QString stored = QStringLiteral("stored-one");
    QTest::newRow("six attempts with a stored password")
        << stored << QStringList{"admin", stored,   "admin", kFactory, // RouterIP
                                 "admin", kFactory, "admin", stored,   // first gateway
                                 "admin", kFactory, "admin", stored};  // second gateway
    // With no stored password only the factory one is tried, once per place.
    QTest::newRow("nothing stored, one attempt per place")
        << QString() << QStringList{"admin", kFactory, "admin", kFactory, "admin", kFactory};
}

// A router that refuses every password at RouterIP and at both adapters' gateways.
void TestAutomaticLogon::givesUpAtTheDialog() {
    QFETCH(QString, stored);
    QFETCH(QStringList, attempts);
    SimFaults faults;
    faults.refusePassword = true;
    m_sim.setFaults(faults);
    RunFixture fixture;
    auto run = makeRun(fixture, QStringLiteral("router"), stored, {"router", "router"});
    QStringList atDialog;
    bool splashGone = false;
    whenModalShows([&](QWidget*) {
        atDialog = m_sim.transcript();
        splashGone = !run->splash()->isVisible();
        QTest::mouseClick(run->logonDialog()->BitBtn1, Qt::LeftButton);
    });
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QCOMPARE(atDialog, attempts);
    QVERIFY(splashGone);
    QCOMPARE(run->networkCardTable().size(), 2);
    QVERIFY(run->RouterLogonResult().logonRefused);
    QVERIFY(!run->context().UtilityMode);
}

void TestAutomaticLogon::logsOn_data() {
    QTest::addColumn<QString>("routerPassword");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("routerIp");
    QTest::addColumn<QStringList>("gateways");
    QTest::addColumn<QStringList>("transcript");
    QTest::addColumn<QString>("address");
    // The logon dialog's password field.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("adaptersListed");
    const QString stored = QStringLiteral("stored-one");
    QTest::newRow("stored password first, at RouterIP")
        << stored << stored << "router" << QStringList{"router"}
        << QStringList{"admin", stored, "system info"} << "router" << stored << false;
    QTest::newRow("factory password at RouterIP")
        << kFactory << "an-old-one"
        << "router" << QStringList{"router"}
        << QStringList{"admin", "an-old-one", "admin", kFactory, "system info"} << "router"
        << kFactory << false;
    QTest::newRow("factory password at a gateway")
        << kFactory << stored << "off" << QStringList{"router"}
        << QStringList{"admin", kFactory, "system info"} << "router" << kFactory << true;
    // Every gateway is tried in table order; one without a gateway names no router.
    QTest::newRow("stored password at the second adapter's gateway")
        << "changed"
        << "changed"
        << "off" << QStringList{"off", "none", "router"}
        << QStringList{"admin", kFactory, "admin", "changed", "system info"} << "router"
        << "changed" << true;
}

void TestAutomaticLogon::logsOn() {
    QFETCH(QString, routerPassword);
    QFETCH(QString, stored);
    QFETCH(QString, routerIp);
    QFETCH(QStringList, gateways);
    QFETCH(QStringList, transcript);
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(bool, adaptersListed);
    m_sim.updateState({{QStringLiteral("adminPassword"), routerPassword}});
    RunFixture fixture;
    auto run = makeRun(fixture, routerIp, stored, gateways);
    QCOMPARE(run->start({QStringLiteral("/UTILD")}), std::nullopt);
    QVERIFY(run->RouterLogonResult().logonOk);
    QCOMPARE(m_sim.transcript(), transcript);
    QCOMPARE(run->logonDialog()->routerAddress(), this->address(address));
    QCOMPARE(run->logonDialog()->routerPassword(), password);
    QCOMPARE(fixture.network.listCount() > 0, adaptersListed);
    QVERIFY(!run->logonDialog()->isVisible());
    QVERIFY(!run->splash()->isVisible());
    QVERIFY(run->mainWindow()->isVisible());
    QVERIFY(run->context().AutoDiagnoseMode);
}

QTEST_MAIN(TestAutomaticLogon)
#include "test_automaticlogon.moc"
