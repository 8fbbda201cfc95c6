#include "linkwell/linkwellpc.h"
#include "linkwell/routerreading.h"
#include "linkwell/savesequence.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "sim/lanfollow.h"
#include "sim/routerstatejson.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/support/netnamespace.h"
#include "tests/support/simpacing.h"

#include <optional>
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

// The router at the far end of a veth pair, in a network namespace of its own made by a thread,
// at kOldRouter; this PC's end at kOldPc.
class CableRig {
public:
    bool start() {
        config.listenAddress = kOldRouter;
        config.followLanAddress = true;
        config.lanInterface = kRouterEnd;
        config.restartSeconds = 0.3;
        config.initialState = patchOf(
            {{QStringLiteral("interfaces/iplan/ipaddress"), kOldRouter},
             {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")},
             {QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("old-site")}});
        // The router's thread makes its own namespace and hands the cable's other end to this one.
        std::thread([this] {
            ScopedNetworkNamespace routerSpace;
            const QString pc = QString::number(QCoreApplication::applicationPid());
            if (!routerSpace.isReady())
                error = routerSpace.skippedBecause();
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
                error = routerSpace.lastError();
            else if (!sim.start(config))
                error = sim.errorString();
        }).join();
        if (!error.isEmpty())
            return false;
        if (!ip({QStringLiteral("link"), QStringLiteral("set"), kPcEnd, QStringLiteral("up")}) ||
            !setPcAddress(kOldPc, QStringLiteral("255.255.255.0"))) {
            error = QStringLiteral("the PC's end of the cable could not be set up");
            return false;
        }
        catchUpBeforeEveryPass(pacer, sim);
        return true;
    }

    QString logonAddress() const {
        return kOldRouter + QLatin1Char(':') + QString::number(sim.port());
    }

    // The settings of a save that moves the site to 10.0.0.0/24.
    SaveSettings settings() const { return siteMoveSettings(logonAddress()); }

    // Logs `session` on at the settings' logon address and runs the whole save over it, the
    // router's transcript cleared between; nothing when the logon fails.
    std::optional<SaveOutcome> logOnAndSave(RouterSession& session, RecordingProgress& progress,
                                            RecordingMessages& messages, LinkwellPc& pc,
                                            const SaveSettings& s) {
        TTestResults logon;
        RouterLogon(session, s.LogonPassword, parseRouterAddress(s.LogonAddress), logon);
        if (!logon.logonOk || !sim.waitUntilCaughtUp(10000))
            return std::nullopt;
        sim.clearTranscript();
        ScriptedLoopExit exit;
        const SaveOutcome outcome = SaveAllSettings(session, progress, messages, pc, exit, s);
        sim.waitUntilCaughtUp(10000);
        return outcome;
    }

    QString savedLanAddress() const {
        return sim
            .savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                         [QStringLiteral("ipaddress")]
            .toString();
    }

    SimThread sim;
    SimConfig config;
    RecordingPacer pacer;
    QString error;
};

const QStringList kLogonLines = {QStringLiteral("admin"), QStringLiteral("kelpy"),
                                 QStringLiteral("system info")};
// What the router receives from the new LAN address on.
const QStringList kAfterTheMove = {
    QStringLiteral("dhcpserver enable"),
    QString(),
    QStringLiteral("dhcpserver subnet 1 add iprange 10.0.0.100 10.0.0.199"),
    QStringLiteral("pppoe set transport wanlink enabled"),
    QStringLiteral("pppoe set transport wanlinkLinkwell enabled"),
    QStringLiteral("system config save"),
    QStringLiteral("system restart")};

// What the save reads back once the router is back after its restart.
const QStringList kReadBack = {QStringLiteral("ip show interface iplan"),
                               QStringLiteral("pppoe show transport wanlink"),
                               QStringLiteral("pppoe show transport wanlinkLinkwell"),
                               QStringLiteral("dhcpserver show"),
                               QStringLiteral("dhcpserver subnet 1 list ipranges"),
                               QStringLiteral("ip list routes"),
                               QString()};

QStringList afterTheMove(const QStringList& transcript) {
    const qsizetype moved = transcript.indexOf(
        QStringLiteral("ip set interface iplan ipaddress 10.0.0.2 255.255.255.0"));
    return moved < 0 ? QStringList() : transcript.mid(moved + 1);
}

} // namespace

// The whole save over a cable: the router in a network namespace of its own at the far end of a
// veth pair, this PC at the near end in another. The router moves its LAN port's address, and
// leaves the sessions on the old one silent as a real router does; the PC's adapter is given its
// addresses with the ip tool (NetworkManager is not in this rig), and the ping and the logons go
// over the cable.
class TestLinkwellSaveNetns : public QObject {
    Q_OBJECT

private slots:
    void saveOverTheCable();
    void withoutAnAdapterToMoveTheRestGoesOverTheNewAddress();
};

void TestLinkwellSaveNetns::saveOverTheCable() {
    ScopedNetworkNamespace pcSpace;
    if (!pcSpace.isReady())
        QSKIP(qPrintable(pcSpace.skippedBecause()));
    CableRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.error));
    RouterSession session(rig.pacer);
    RecordingProgress progress;
    RecordingMessages messages;
    ScriptedNetworkBackend backend;
    backend.addAdapter(ScriptedNetworkBackend::connectedAdapter(kPcEnd, kOldRouter));
    LinkwellPc pc = realLinkwellPc(backend, rig.pacer);
    QList<QStringList> calls;
    pc.setAddress = [&calls](const QString& address, const QString& gateway, const QString& mask,
                             const QString& filter) {
        calls.append({address, gateway, mask, filter});
        return setPcAddress(address, mask) ? 0 : 1;
    };
    pc.hostAddress = [] { return QString(); };

    QCOMPARE(rig.logOnAndSave(session, progress, messages, pc, rig.settings()),
             std::optional(SaveOutcome::Saved));
    QCOMPARE(afterTheMove(rig.sim.transcript()),
             kLogonLines + kAfterTheMove + kLogonLines + kReadBack);
    QCOMPARE(calls, QList<QStringList>({{QStringLiteral("10.0.0.199"), QString(),
                                         QStringLiteral("255.255.255.0"), kPcEnd},
                                        {QString(), QString(), QString(), kPcEnd}}));
    QCOMPARE(rig.savedLanAddress(), QStringLiteral("10.0.0.2"));
    QVERIFY2(pcAddresses().contains(QStringLiteral("10.0.0.100/24")), qPrintable(pcAddresses()));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts.first().startsWith(QStringLiteral("The router has been successfully")));
    rig.sim.stop();
}

// No adapter of this PC leads to the router (it reaches the new range another way): the session
// of the old address is gone with it, so the save logs on at the new one before it goes on, and
// the router keeps what it was sent. Where that logon fails, the user hears the router kept
// nothing.
void TestLinkwellSaveNetns::withoutAnAdapterToMoveTheRestGoesOverTheNewAddress() {
    ScopedNetworkNamespace pcSpace;
    if (!pcSpace.isReady())
        QSKIP(qPrintable(pcSpace.skippedBecause()));
    CableRig rig;
    QVERIFY2(rig.start(), qPrintable(rig.error));
    QVERIFY(ip({QStringLiteral("address"), QStringLiteral("add"), QStringLiteral("10.0.0.50/24"),
                QStringLiteral("dev"), kPcEnd}));
    RouterSession session(rig.pacer);
    RecordingProgress progress;
    RecordingMessages messages;
    ScriptedNetworkBackend backend;
    LinkwellPc pc = realLinkwellPc(backend, rig.pacer);
    int addressChanges = 0;
    pc.setAddress = [&addressChanges](const QString&, const QString&, const QString&,
                                      const QString&) {
        ++addressChanges;
        return 0;
    };
    pc.hostAddress = [] { return QString(); };

    QCOMPARE(rig.logOnAndSave(session, progress, messages, pc, rig.settings()),
             std::optional(SaveOutcome::Saved));
    QCOMPARE(afterTheMove(rig.sim.transcript()),
             kLogonLines + kAfterTheMove + kLogonLines + kReadBack);
    QCOMPARE(rig.savedLanAddress(), QStringLiteral("10.0.0.2"));
    QCOMPARE(addressChanges, 0);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(messages.texts.first().startsWith(QStringLiteral("The router has been successfully")));

    // Once more from the new address, now to a range this PC cannot reach.
    QVERIFY(ip({QStringLiteral("address"), QStringLiteral("del"), QStringLiteral("10.0.0.50/24"),
                QStringLiteral("dev"), kPcEnd}));
    QVERIFY(ip({QStringLiteral("address"), QStringLiteral("add"), QStringLiteral("10.0.0.100/24"),
                QStringLiteral("dev"), kPcEnd}));
    SaveSettings away = rig.settings();
    away.localRange = QStringLiteral("172.16.5.0/24");
    away.LogonAddress = QStringLiteral("10.0.0.2:") + QString::number(rig.sim.port());
    messages.texts.clear();
    QCOMPARE(rig.logOnAndSave(session, progress, messages, pc, away),
             std::optional(SaveOutcome::NotSaved));
    QVERIFY(!rig.sim.transcript().contains(QStringLiteral("system config save")));
    QCOMPARE(rig.savedLanAddress(), QStringLiteral("10.0.0.2"));
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts.first().startsWith(
                 QStringLiteral("The router could not be reached at its new address 172.16.5.2.")),
             qPrintable(messages.texts.first()));
    rig.sim.stop();
}

QTEST_GUILESS_MAIN(TestLinkwellSaveNetns)
#include "test_linkwellsavenetns.moc"
