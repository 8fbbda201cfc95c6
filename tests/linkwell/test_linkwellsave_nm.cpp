/*
 * Runs one settings save from start to finish, with a simulated router in one network namespace
 * and a NetworkManager-run adapter in another. The fixture is built in order: rig, backend, DHCP
 * server, then simulator, since each step uses what the earlier ones set up. The test takes a
 * lease, logs on, clears the recordings and calls SaveAllSettings, sampling the adapter's profile
 * from the pacer's hook while the save runs. Afterwards it checks the router's side through the
 * simulator's transcript and saved state, and the PC's side through nmcli and the backend.
 */
#include "linkwell/linkwellpc.h"
#include "linkwell/routerreading.h"
#include "linkwell/savesequence.h"
#include "pc/networkcards.h"
#include "platform/networkmanagerbackend.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "tests/linkwell/linkwellrouter.h"
#include "tests/linkwell/recordingmessages.h"
#include "tests/support/nmrig.h"
#include "tests/support/simpacing.h"

#include <memory>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The whole save with this PC's side real: NetworkManager gives the adapter its fixed address
// in the new range and puts it back on automatic addressing, the ping and the logons go over the
// cable to the router in its namespace, which moves its LAN port to the new address. dnsmasq
// plays the router's DHCP server in both ranges.
class TestLinkwellSaveNm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void saveMovesTheAdapterThroughNetworkManager();

private:
    bool startRouterDhcpInBothRanges();
    TNetworkCardInfo card();
    QString profileValue(const QString& field);

    // Members are destroyed in reverse order, so the simulator and the backend go before the rig
    // whose namespaces and bus they use, even if cleanupTestCase stops early.
    std::unique_ptr<NetworkManagerRig> m_rig;
    std::unique_ptr<NetworkManagerBackend> m_backend;
    std::unique_ptr<SimThread> m_sim;
    QTemporaryDir m_dhcpFolder{QDir::tempPath() + QStringLiteral("/lw20-dhcp.XXXXXX")};
    QString m_description;
};

void TestLinkwellSaveNm::initTestCase() {
    m_rig = std::make_unique<NetworkManagerRig>(QStringLiteral("lw20"));
    // A machine that cannot host the rig reports a skip, not a failure, and the save test is then
    // skipped as well.
    if (!m_rig->start())
        QSKIP(qPrintable(m_rig->skippedBecause()));
    m_backend =
        std::make_unique<NetworkManagerBackend>(m_rig->bus(), NetworkManagerBackend::Options{true});
    // value(0) gives an empty string when no adapter is listed, which the next check turns into a
    // failure.
    m_description = ListNetworkCards(*m_backend).value(0);
    QVERIFY(!m_description.isEmpty());
    QVERIFY2(startRouterDhcpInBothRanges(), qPrintable(m_rig->lastError()));
    // The router's thread is made inside the router's namespace and stays there.
    EnteredNamespace router(m_rig->routerNamespace());
    QVERIFY(router.isEntered());
    m_sim = std::make_unique<SimThread>();
    SimConfig config;
    config.listenAddress = m_rig->routerAddress();
    config.followLanAddress = true;
    config.lanInterface = m_rig->routerInterface();
    config.restartSeconds = 0.3;
    // The router's stored configuration starts out with the same address the simulator listens on.
    config.initialState =
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), m_rig->routerAddress()},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")}});
    QVERIFY2(m_sim->start(config), qPrintable(m_sim->errorString()));
}

void TestLinkwellSaveNm::cleanupTestCase() {
    m_sim.reset();
    // dnsmasq puts itself in the background, so its pid file is the handle for stopping it. If it
    // never started, the file cannot be opened and nothing is killed.
    QFile pid(m_dhcpFolder.filePath(QStringLiteral("dnsmasq.pid")));
    if (pid.open(QIODevice::ReadOnly))
        QProcess::execute(QStringLiteral("kill"), {QString::fromLatin1(pid.readAll().trimmed())});
    m_backend.reset();
    m_rig.reset();
}

// In place of the rig's own: one that follows the far end's addresses as the router moves them.
bool TestLinkwellSaveNm::startRouterDhcpInBothRanges() {
    // Two DHCP servers on one interface would compete, so the rig's has to stop first.
    if (!m_rig->stopRouterDhcp())
        return false;
    const QString subnet = m_rig->address(0).chopped(1);
    // dnsmasq serves a range only while the interface has an address in it. With --bind-dynamic it
    // notices addresses added later, so the 10.0.0 range comes into use once the router has moved.
    // --port=0 turns its DNS side off.
    return m_rig->run(
        QStringLiteral("ip"),
        {QStringLiteral("netns"), QStringLiteral("exec"), m_rig->routerNamespace(),
         QStringLiteral("dnsmasq"), QStringLiteral("--port=0"),
         QStringLiteral("--interface=") + m_rig->routerInterface(),
         QStringLiteral("--bind-dynamic"),
         QStringLiteral("--dhcp-range=") + subnet + QStringLiteral("100,") + subnet +
             QStringLiteral("150,255.255.255.0,2m"),
         QStringLiteral("--dhcp-range=10.0.0.100,10.0.0.150,255.255.255.0,2m"),
         QStringLiteral("--dhcp-authoritative"), QStringLiteral("--no-ping"),
         QStringLiteral("--no-resolv"), QStringLiteral("--no-hosts"),
         QStringLiteral("--dhcp-leasefile=") + m_dhcpFolder.filePath(QStringLiteral("leases")),
         QStringLiteral("--pid-file=") + m_dhcpFolder.filePath(QStringLiteral("dnsmasq.pid"))});
}

// Reads the adapter afresh on each call, so it can be polled.
TNetworkCardInfo TestLinkwellSaveNm::card() {
    return ReadNetworkCardInfo(*m_backend, {}, m_description);
}

// Reads the stored profile rather than the adapter's live state; -g prints the bare value without
// a heading.
QString TestLinkwellSaveNm::profileValue(const QString& field) {
    return m_rig->nmcliOutput({QStringLiteral("-g"), field, QStringLiteral("connection"),
                               QStringLiteral("show"), QStringLiteral("pc-eth")});
}

void TestLinkwellSaveNm::saveMovesTheAdapterThroughNetworkManager() {
    // The PC takes its address from the router, as a user's PC does.
    QVERIFY2(m_rig->nmcli({"connection", "add", "type", "ethernet", "ifname", m_rig->pcInterface(),
                           "con-name", "pc-eth", "ipv4.method", "auto", "ipv6.method", "disabled",
                           "connection.autoconnect", "no"}),
             qPrintable(m_rig->lastError()));
    QVERIFY2(m_rig->nmcli({"--wait", "30", "connection", "up", "pc-eth"}),
             qPrintable(m_rig->lastError()));
    // The gateway may show up a little after activation, hence the polling. Its matching the
    // router's address shows that the lease is in place.
    QTRY_COMPARE_WITH_TIMEOUT(card().DefaultGateway, m_rig->routerAddress(), 10000);

    EnteredNamespace pcSide(m_rig->pcNamespace());
    QVERIFY(pcSide.isEntered());
    RecordingPacer pacer;
    catchUpBeforeEveryPass(pacer, *m_sim);
    RouterSession session(pacer);
    RecordingProgress progress;
    RecordingMessages messages;
    LinkwellPc pc = realLinkwellPc(*m_backend, pacer);
    const QString logonAddress =
        m_rig->routerAddress() + QLatin1Char(':') + QString::number(m_sim->port());
    TTestResults logon;
    RouterLogon(session, QStringLiteral("kelpy"), parseRouterAddress(logonAddress), logon);
    QVERIFY(logon.logonOk);
    // Lines of this first logon that arrived after the clearing would be mistaken for lines of the
    // save.
    QVERIFY(m_sim->waitUntilCaughtUp(10000));
    m_sim->clearTranscript();
    pacer.clear();

    const SaveSettings s =
        siteMoveSettings(logonAddress, QStringLiteral("10.0.0.0/24"), QStringLiteral("150"));
    // What NetworkManager holds while the save logs on at the new address.
    QString fixedMethod;
    QString fixedAddresses;
    // The profile is back on automatic addressing by the end, so the fixed address can only be
    // seen from inside the save.
    pacer.setBeforeProcessing([&] {
        // The empty check keeps the first sample. Before any progress text the index is -1, for
        // which value() returns an empty string that does not match.
        if (fixedMethod.isEmpty() &&
            progress.texts().value(progress.texts().size() - 1) == QStringLiteral("Connecting.")) {
            fixedMethod = profileValue(QStringLiteral("ipv4.method"));
            fixedAddresses = profileValue(QStringLiteral("ipv4.addresses"));
        }
        if (!m_sim->waitUntilCaughtUp(10000))
            qWarning("the simulator did not catch up within 10 s");
    });
    ScriptedLoopExit exit;
    const SaveOutcome outcome = SaveAllSettings(session, progress, messages, pc, exit, s);
    QVERIFY2(outcome == SaveOutcome::Saved,
             qPrintable(messages.texts.join(QLatin1Char('\n')) + m_rig->networkManagerLog()));

    // Both strings are still empty if "Connecting." was never seen, so that fails here too.
    QCOMPARE(fixedMethod, QStringLiteral("manual"));
    QCOMPARE(fixedAddresses, QStringLiteral("10.0.0.150/24"));
    QVERIFY(m_sim->waitUntilCaughtUp(10000));
    const QStringList transcript = m_sim->transcript();
    const QStringList logonLines = {QStringLiteral("admin"), QStringLiteral("kelpy"),
                                    QStringLiteral("system info")};
    const qsizetype moved = transcript.indexOf(
        QStringLiteral("ip set interface iplan ipaddress 10.0.0.2 255.255.255.0"));
    // An absent command gives -1, and 0 would mean that no logon came before it; both fail.
    QVERIFY(moved > 0);
    QCOMPARE(transcript.mid(moved + 1, 3), logonLines);
    // The router came back and was logged on to before its settings were read back.
    QCOMPARE(transcript.mid(transcript.indexOf(QStringLiteral("system restart")) + 1, 3),
             logonLines);
    QVERIFY(transcript.contains(QStringLiteral("system config save")));
    QCOMPARE(m_sim
                 ->savedState()[QStringLiteral("interfaces")][QStringLiteral("iplan")]
                               [QStringLiteral("ipaddress")]
                 .toString(),
             QStringLiteral("10.0.0.2"));
    QCOMPARE(m_sim
                 ->savedState()[QStringLiteral("dhcpServer")][QStringLiteral("ranges")][0]
                               [QStringLiteral("end")]
                 .toString(),
             QStringLiteral("10.0.0.150"));
    // Back on automatic addressing, with a lease from the router's new range.
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("auto"));
    // One reading serves both checks, so they describe the same moment.
    const TNetworkCardInfo after = card();
    QVERIFY(after.DHCPEnabled);
    QVERIFY2(after.IPAddress.startsWith(QStringLiteral("10.0.0.")), qPrintable(after.IPAddress));
    // A second message fails the test even when the outcome is Saved.
    QCOMPARE(messages.texts.size(), 1);
}

QTEST_GUILESS_MAIN(TestLinkwellSaveNm)
#include "test_linkwellsave_nm.moc"
