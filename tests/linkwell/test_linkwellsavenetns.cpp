#include "linkwell/linkwellpc.h"
#include "linkwell/routerreading.h"
#include "linkwell/savesequence.h"
#include "router/routerlogon.h"
#include "sim/lanfollow.h"
#include "sim/routerstatejson.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/support/netnamespace.h"
#include "tests/support/simpacing.h"

#include <thread>

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

namespace {

const QString kPcEnd = QStringLiteral("lw20pc");
const QString kRouterEnd = QStringLiteral("lw20rt");
const QString kOldRouter = QStringLiteral("192.168.77.1");
const QString kOldPc = QStringLiteral("192.168.77.50");

bool ip(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("ip"), arguments);
    return tool.waitForFinished(5000) && tool.exitStatus() == QProcess::NormalExit &&
           tool.exitCode() == 0;
}

QString pcAddresses() {
    QProcess tool;
    tool.start(QStringLiteral("ip"),
               {QStringLiteral("-4"), QStringLiteral("-o"), QStringLiteral("address"),
                QStringLiteral("show"), QStringLiteral("dev"), kPcEnd});
    tool.waitForFinished(5000);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The PC's end of the cable takes `address`; with none, what the router's DHCP server would
// hand out first in the range it was given.
bool setPcAddress(const QString& address, const QString& mask) {
    const QString given = address.isEmpty() ? QStringLiteral("10.0.0.100") : address;
    const int length = mask.isEmpty() ? 24 : netmaskLength(mask);
    return ip({QStringLiteral("-4"), QStringLiteral("address"), QStringLiteral("flush"),
               QStringLiteral("dev"), kPcEnd}) &&
           ip({QStringLiteral("address"), QStringLiteral("add"),
               QStringLiteral("%1/%2").arg(given).arg(length), QStringLiteral("dev"), kPcEnd});
}

} // namespace

// The whole save over a cable: the router in a network namespace of its own at the far end of a
// veth pair, this PC at the near end in another. The router moves its LAN port's address; the
// PC's adapter is given its addresses with the ip tool (NetworkManager is not in this rig), and
// the ping and the logons go over the cable.
class TestLinkwellSaveNetns : public QObject {
    Q_OBJECT

private slots:
    void saveOverTheCable();
};

void TestLinkwellSaveNetns::saveOverTheCable() {
    ScopedNetworkNamespace pcSpace;
    if (!pcSpace.isReady())
        QSKIP(qPrintable(pcSpace.skippedBecause()));
    SimThread sim;
    SimConfig config;
    config.listenAddress = kOldRouter;
    config.followLanAddress = true;
    config.lanInterface = kRouterEnd;
    config.restartSeconds = 0.3;
    config.initialState =
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), kOldRouter},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")},
                 {QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("old-site")}});
    QString routerError;
    // The router's thread makes its own namespace and hands the cable's other end to this one.
    std::thread([&] {
        ScopedNetworkNamespace routerSpace;
        const QString pc = QString::number(QCoreApplication::applicationPid());
        if (!routerSpace.isReady())
            routerError = routerSpace.skippedBecause();
        else if (!routerSpace.run(QStringLiteral("ip"),
                                  {QStringLiteral("link"), QStringLiteral("add"), kRouterEnd,
                                   QStringLiteral("type"), QStringLiteral("veth"),
                                   QStringLiteral("peer"), QStringLiteral("name"), kPcEnd,
                                   QStringLiteral("netns"), pc}) ||
                 !routerSpace.run(QStringLiteral("ip"),
                                  {QStringLiteral("address"), QStringLiteral("add"),
                                   kOldRouter + QStringLiteral("/24"), QStringLiteral("dev"),
                                   kRouterEnd}) ||
                 !routerSpace.run(QStringLiteral("ip"),
                                  {QStringLiteral("link"), QStringLiteral("set"), kRouterEnd,
                                   QStringLiteral("up")}))
            routerError = routerSpace.lastError();
        else if (!sim.start(config))
            routerError = sim.errorString();
    }).join();
    QVERIFY2(routerError.isEmpty(), qPrintable(routerError));
    QVERIFY(ip({QStringLiteral("link"), QStringLiteral("set"), kPcEnd, QStringLiteral("up")}));
    QVERIFY(setPcAddress(kOldPc, QStringLiteral("255.255.255.0")));
    const QString port = QString::number(sim.port());

    RecordingPacer pacer;
    catchUpBeforeEveryPass(pacer, sim);
    RouterSession session(pacer);
    RecordingProgress progress;
    RecordingMessages messages;
    ScriptedNetworkBackend backend;
    backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(kPcEnd, kOldRouter));
    LinkwellPc pc = realLinkwellPc(backend, pacer);
    QList<QStringList> calls;
    pc.setAddress = [&calls](const QString& address, const QString& gateway, const QString& mask,
                             const QString& filter) {
        calls.append({address, gateway, mask, filter});
        return setPcAddress(address, mask) ? 0 : 1;
    };
    pc.hostAddress = [] { return QString(); };

    TTestResults logon;
    RouterLogon(session, QStringLiteral("kelpy"), kOldRouter + QLatin1Char(':') + port, logon);
    QVERIFY(logon.logonOk);
    SaveSettings s;
    s.internetUserName = QStringLiteral("joe@isp.example");
    s.internetPassword = QStringLiteral("joe-pass");
    s.siteUserName = QStringLiteral("site7@linkwell");
    s.sitePassword = QStringLiteral("site-pass");
    s.localRange = QStringLiteral("10.0.0.0/24");
    s.sites = defaultSiteRanges();
    s.DhcpRangeStart = QStringLiteral("100");
    s.DhcpRangeEnd = QStringLiteral("199");
    s.LogonAddress = kOldRouter + QLatin1Char(':') + port;
    s.LogonPassword = QStringLiteral("kelpy");
    QVERIFY(sim.waitUntilCaughtUp(10000));
    sim.clearTranscript();
    ScriptedLoopExit exit;
    QCOMPARE(SaveAllSettings(session, progress, messages, pc, exit, s), SaveOutcome::Saved);

    QVERIFY(sim.waitUntilCaughtUp(10000));
    const QStringList transcript = sim.transcript();
    const qsizetype moved =
        transcript.indexOf(QStringLiteral("ip set interface iplan ipaddress 10.0.0.2 "
                                          "255.255.255.0"));
    QVERIFY(moved > 0);
    const QStringList logonLines = {QStringLiteral("admin"), QStringLiteral("kelpy"),
                                    QStringLiteral("system info")};
    const QStringList afterTheMove = {
        QStringLiteral("dhcpserver enable"),
        QString(),
        QStringLiteral("dhcpserver subnet 1 add iprange 10.0.0.100 10.0.0.199"),
        QStringLiteral("pppoe set transport wanlink enabled"),
        QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
        QStringLiteral("system config save"),
        QStringLiteral("system restart")};
    QCOMPARE(transcript.mid(moved + 1), logonLines + afterTheMove + logonLines);
    QCOMPARE(calls, QList<QStringList>({{QStringLiteral("10.0.0.199"), QString(),
                                         QStringLiteral("255.255.255.0"), kPcEnd},
                                        {QString(), QString(), QString(), kPcEnd}}));
    QCOMPARE(sim.savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                             [QStringLiteral("ipaddress")]
                                 .toString(),
             QStringLiteral("10.0.0.2"));
    QVERIFY2(pcAddresses().contains(QStringLiteral("10.0.0.100/24")), qPrintable(pcAddresses()));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts.first().startsWith(QStringLiteral("The router has been successfully")));
    sim.stop();
}

QTEST_GUILESS_MAIN(TestLinkwellSaveNetns)
#include "test_linkwellsavenetns.moc"
