#include "tests/support/nmrig.h"

#include <functional>
#include <memory>

#include <QProcess>
#include <QTest>

#include <signal.h>

namespace {

// Short enough for a test; the programs use kNetworkCheckpointSeconds.
constexpr int kRollbackSeconds = 1;
// Kept alive by the program, a checkpoint outlasts its rollback time by far.
constexpr int kAliveWaitMs = 2 * kRollbackSeconds * 1000 + 500;
// NetworkManager rolls back within the rollback time, then brings the profile up again.
constexpr int kRestoreWaitMs = kRollbackSeconds * 1000 + 5000;

} // namespace

// Checkpoints around the PC's adapter changes against a real NetworkManager: a program killed
// half-way leaves the adapter's previous set-up coming back by itself; a change the program
// has finished stays.
class TestNetworkManagerCheckpoints : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void killedWizardSetupComesBack();
    void killedLinkwellAddressComesBack();
    void finishedWizardSetupStays();

private:
    void startProbe(const QString& mode, const QString& argument);
    QString profileValue(const QString& field);
    bool waitForProfile(const QString& field, const QString& contains, int ms);
    void kill();

    std::unique_ptr<NetworkManagerRig> m_rig;
    std::unique_ptr<QProcess> m_probe;
    QString m_card;
};

void TestNetworkManagerCheckpoints::initTestCase() {
    m_rig = std::make_unique<NetworkManagerRig>(QStringLiteral("ns31k"));
    if (!m_rig->start())
        QSKIP(qPrintable(m_rig->skippedBecause()));
    m_card = QStringLiteral("veth Ethernet adapter (%1)").arg(m_rig->pcInterface());
}

// Every case starts from one profile with a fixed address, up.
void TestNetworkManagerCheckpoints::init() {
    m_rig->nmcli(
        {QStringLiteral("connection"), QStringLiteral("delete"), QStringLiteral("pc-eth")});
    QVERIFY2(m_rig->nmcli({"connection", "add", "type", "ethernet", "ifname", m_rig->pcInterface(),
                           "con-name", "pc-eth", "ipv4.method", "manual", "ipv4.addresses",
                           m_rig->address(51) + "/24", "ipv6.method", "disabled",
                           "connection.autoconnect", "no"}),
             qPrintable(m_rig->lastError()));
    QVERIFY2(m_rig->nmcli({"--wait", "30", "connection", "up", "pc-eth"}),
             qPrintable(m_rig->lastError()));
}

void TestNetworkManagerCheckpoints::cleanup() {
    if (m_probe && m_probe->state() != QProcess::NotRunning)
        kill();
    m_probe.reset();
}

void TestNetworkManagerCheckpoints::startProbe(const QString& mode, const QString& argument) {
    m_probe = std::make_unique<QProcess>();
    m_probe->setProcessChannelMode(QProcess::ForwardedChannels);
    m_probe->start(
        QStringLiteral(NMCHECKPOINTPROBE),
        {m_rig->busAddress(), m_card, QString::number(kRollbackSeconds), mode, argument});
    QVERIFY(m_probe->waitForStarted());
}

void TestNetworkManagerCheckpoints::kill() {
    ::kill(static_cast<pid_t>(m_probe->processId()), SIGKILL);
    m_probe->waitForFinished();
}

QString TestNetworkManagerCheckpoints::profileValue(const QString& field) {
    return m_rig->nmcliOutput({QStringLiteral("-g"), field, QStringLiteral("connection"),
                               QStringLiteral("show"), QStringLiteral("pc-eth")});
}

bool TestNetworkManagerCheckpoints::waitForProfile(const QString& field, const QString& contains,
                                                   int ms) {
    for (int waited = 0; waited <= ms; waited += 50) {
        if (profileValue(field).contains(contains))
            return true;
        QTest::qWait(50);
    }
    qWarning("%s is %s", qPrintable(field), qPrintable(profileValue(field)));
    return false;
}

// Killed while it waits for the router's lease: the fixed address comes back.
void TestNetworkManagerCheckpoints::killedWizardSetupComesBack() {
    startProbe(QStringLiteral("wizard"), m_rig->address(200));
    QVERIFY(waitForProfile(QStringLiteral("ipv4.method"), QStringLiteral("auto"), 5000));
    QCOMPARE(m_probe->state(), QProcess::Running);
    kill();
    QVERIFY(
        waitForProfile(QStringLiteral("ipv4.method"), QStringLiteral("manual"), kRestoreWaitMs));
    QVERIFY(profileValue(QStringLiteral("ipv4.addresses")).contains(m_rig->address(51) + "/24"));
}

// The fixed address stays while linkwell lives; killed, the adapter's own set-up comes back.
void TestNetworkManagerCheckpoints::killedLinkwellAddressComesBack() {
    const QString moved = m_rig->address(200) + QStringLiteral("/24");
    startProbe(QStringLiteral("linkwell"), m_rig->address(200));
    QVERIFY(waitForProfile(QStringLiteral("ipv4.addresses"), moved, 5000));
    QTest::qWait(kAliveWaitMs);
    QVERIFY(profileValue(QStringLiteral("ipv4.addresses")).contains(moved));
    kill();
    QVERIFY(waitForProfile(QStringLiteral("ipv4.addresses"), m_rig->address(51) + "/24",
                           kRestoreWaitMs));
}

// A set-up that ended with the router's lease keeps its automatic addressing after the program.
void TestNetworkManagerCheckpoints::finishedWizardSetupStays() {
    startProbe(QStringLiteral("wizard"), m_rig->routerAddress());
    QVERIFY(m_probe->waitForFinished(10000));
    QCOMPARE(m_probe->exitCode(), 0);
    QTest::qWait(kAliveWaitMs);
    QCOMPARE(profileValue(QStringLiteral("ipv4.method")), QStringLiteral("auto"));
}

QTEST_GUILESS_MAIN(TestNetworkManagerCheckpoints)
#include "test_networkmanagercheckpoints.moc"
