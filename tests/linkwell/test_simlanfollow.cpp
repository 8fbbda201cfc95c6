#include "linkwell/linkwelllogon.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "sim/lanfollow.h"
#include "sim/simthread.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/support/netnamespace.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/simpacing.h"

#include <QProcess>
#include <QTest>

namespace {

const QString kLan = QStringLiteral("lw20lan");

QString addressesOf(const QString& interface) {
    QProcess ip;
    ip.start(QStringLiteral("ip"),
             {QStringLiteral("-4"), QStringLiteral("-o"), QStringLiteral("address"),
              QStringLiteral("show"), QStringLiteral("dev"), interface});
    ip.waitForFinished(5000);
    return QString::fromLocal8Bit(ip.readAllStandardOutput());
}

} // namespace

class TestSimLanFollow : public QObject {
    Q_OBJECT

private slots:
    void netmaskLengths_data();
    void netmaskLengths();
    void routerMovesItsInterfaceAndListeningAddress();
};

void TestSimLanFollow::netmaskLengths_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("length");
    QTest::newRow("/24") << "255.255.255.0" << 24;
    QTest::newRow("/32") << "255.255.255.255" << 32;
    QTest::newRow("/0") << "0.0.0.0" << 0;
    QTest::newRow("holes") << "255.0.255.0" << -1;
    QTest::newRow("text") << "mask" << -1;
}

void TestSimLanFollow::netmaskLengths() {
    QFETCH(QString, mask);
    QTEST(netmaskLength(mask), "length");
}

void TestSimLanFollow::routerMovesItsInterfaceAndListeningAddress() {
    ScopedNetworkNamespace space;
    if (!space.isReady())
        QSKIP(qPrintable(space.skippedBecause()));
    // The router's LAN port: one end of a veth pair, the PC's end beside it.
    const QString pcEnd = QStringLiteral("lw20pc");
    QVERIFY2(
        space.run(QStringLiteral("ip"),
                  {QStringLiteral("link"), QStringLiteral("add"), kLan, QStringLiteral("type"),
                   QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"), pcEnd}),
        qPrintable(space.lastError()));
    for (const QString& end : {kLan, pcEnd})
        QVERIFY(space.run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"), end,
                                                 QStringLiteral("up")}));
    QVERIFY(space.run(QStringLiteral("ip"),
                      {QStringLiteral("address"), QStringLiteral("add"),
                       QStringLiteral("192.0.2.1/24"), QStringLiteral("dev"), kLan}));

    SimThread sim;
    SimConfig config;
    config.listenAddress = QStringLiteral("192.0.2.1");
    config.followLanAddress = true;
    config.lanInterface = kLan;
    config.initialState =
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), QStringLiteral("192.0.2.1")},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")}});
    QVERIFY2(sim.start(config), qPrintable(sim.errorString()));
    const QString port = QString::number(sim.port());
    RecordingPacer pacer;
    catchUpBeforeEveryPass(pacer, sim);
    RouterSession session(pacer);
    QVERIFY(LinkwellLogon(session, QStringLiteral("kelpy"),
                          parseRouterAddress(QStringLiteral("192.0.2.1:") + port))
                .logonOk);

    // The session on the old address loses its way with it, as on a real router: its last
    // reply never arrives, so the router is not waited for from here on.
    pacer.setBeforeProcessing({});
    session.SendRouterLine(QStringLiteral("ip set interface iplan ipaddress 198.51.100.2 "
                                          "255.255.255.128"));
    QVERIFY(QTest::qWaitFor(
        [] { return addressesOf(kLan).contains(QStringLiteral("198.51.100.2/25")); }, 10000));
    const QString addresses = addressesOf(kLan);
    QVERIFY2(addresses.contains(QStringLiteral("198.51.100.2/25")), qPrintable(addresses));
    QVERIFY2(!addresses.contains(QStringLiteral("192.0.2.1")), qPrintable(addresses));
    QVERIFY(sim.isListening());
    QVERIFY(LinkwellLogon(session, QStringLiteral("kelpy"),
                          parseRouterAddress(QStringLiteral("198.51.100.2:") + port))
                .logonOk);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(QStringLiteral("192.0.2.1:") + port)));
}

QTEST_GUILESS_MAIN(TestSimLanFollow)
#include "test_simlanfollow.moc"
