#include "platform/pinger.h"
#include "platform/systemping.h"
#include "router/commands/diagnostictests.h"
#include "tests/support/netnamespace.h"

#include <memory>

#include <QTest>

#include <unistd.h>

Q_DECLARE_METATYPE(Pinger::HandleKind)

namespace {

const QString kLoopback = QStringLiteral("127.0.0.1");
const QString kUnresolvable = QStringLiteral("no-such-host.invalid");

// A loopback of the test's own where the kernel settings can be changed freely. Without root
// the host's loopback and settings serve, and what they forbid is skipped.
struct Loopback {
    std::unique_ptr<ScopedNetworkNamespace> scope;

    bool isolated() const { return scope && scope->isReady(); }

    void enter() {
        if (geteuid() == 0)
            scope = std::make_unique<ScopedNetworkNamespace>();
    }
    bool set(const QString& setting) {
        return isolated() && scope->run(QStringLiteral("sysctl"),
                                        {QStringLiteral("-q"), QStringLiteral("-w"), setting});
    }
};

} // namespace

class TestPinger : public QObject {
    Q_OBJECT

private slots:
    void echoesLoopback_data();
    void echoesLoopback();
    void timesOutWithoutReply_data();
    void timesOutWithoutReply();
    void noHandleIsNotNoReply();
    void looksUpHosts_data();
    void looksUpHosts();
    void unresolvableNameGetsNoEcho();
    void readsSystemPingOutput_data();
    void readsSystemPingOutput();
    void pingFromPcCountsOneReply_data();
    void pingFromPcCountsOneReply();

private:
    static void addKinds();
    static void openOrSkip(Pinger& pinger, Pinger::HandleKind kind, Loopback& loopback);
};

void TestPinger::addKinds() {
    QTest::addColumn<Pinger::HandleKind>("kind");
    QTest::newRow("datagram socket") << Pinger::HandleKind::Datagram;
    QTest::newRow("raw socket") << Pinger::HandleKind::Raw;
    QTest::newRow("system ping") << Pinger::HandleKind::SystemPing;
}

void TestPinger::openOrSkip(Pinger& pinger, Pinger::HandleKind kind, Loopback& loopback) {
    loopback.enter();
    // Unprivileged echo sockets are for the groups of the ping group range; let ours in.
    if (kind == Pinger::HandleKind::Datagram)
        loopback.set(QStringLiteral("net.ipv4.ping_group_range=0 2147483647"));
    if (!pinger.open(kind))
        QSKIP("this system does not give this kind of ICMP handle here");
    QCOMPARE(pinger.handleKind(), kind);
}

void TestPinger::echoesLoopback_data() {
    addKinds();
}

void TestPinger::echoesLoopback() {
    QFETCH(Pinger::HandleKind, kind);
    Loopback loopback;
    Pinger pinger;
    openOrSkip(pinger, kind, loopback);
    for (int request = 0; request < 2; ++request) {
        const PingReply reply = pinger.echo(kLoopback, 3000);
        QCOMPARE(reply.status, PingReply::Status::Reply);
        QCOMPARE(reply.replyCount, 1);
        QCOMPARE(reply.timeToLive, Pinger::kTimeToLive);
        QCOMPARE(reply.address, kLoopback);
        QVERIFY(reply.roundTripMs >= 0);
    }
}

void TestPinger::timesOutWithoutReply_data() {
    addKinds();
}

void TestPinger::timesOutWithoutReply() {
    QFETCH(Pinger::HandleKind, kind);
    Loopback loopback;
    Pinger pinger;
    openOrSkip(pinger, kind, loopback);
    if (!loopback.set(QStringLiteral("net.ipv4.icmp_echo_ignore_all=1")))
        QSKIP("a loopback that ignores echo requests needs a network namespace (root)");
    const PingReply reply = pinger.echo(kLoopback, 300);
    QCOMPARE(reply.status, PingReply::Status::TimedOut);
    QCOMPARE(reply.replyCount, 0);
    QCOMPARE(reply.timeToLive, 0);
}

void TestPinger::noHandleIsNotNoReply() {
    Pinger pinger;
    QVERIFY(!pinger.isOpen());
    const PingReply reply = pinger.echo(kLoopback, 300);
    QCOMPARE(reply.status, PingReply::Status::NoHandle);
    QCOMPARE(reply.replyCount, 0);
    QCOMPARE(pinger.pingHost(kLoopback, 300).status, PingReply::Status::NoHandle);

    // A system whose ping group range shuts this user out gives no datagram handle.
    Loopback loopback;
    loopback.enter();
    if (!loopback.set(QStringLiteral("net.ipv4.ping_group_range=1 0")))
        QSKIP("closing the ping group range needs a network namespace (root)");
    QVERIFY(!pinger.open(Pinger::HandleKind::Datagram));
    QCOMPARE(pinger.handleKind(), Pinger::HandleKind::None);
}

void TestPinger::looksUpHosts_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<PingLookup::Status>("status");
    QTest::addColumn<QString>("address");
    QTest::newRow("dotted address") << kLoopback << PingLookup::Status::Found << kLoopback;
    QTest::newRow("local name") << QStringLiteral("localhost") << PingLookup::Status::Found
                                << kLoopback;
    QTest::newRow("unknown name") << kUnresolvable << PingLookup::Status::NoHost << QString();
}

void TestPinger::looksUpHosts() {
    QFETCH(QString, host);
    QFETCH(PingLookup::Status, status);
    QFETCH(QString, address);
    const PingLookup lookup = Pinger::lookUpHost(host);
    QCOMPARE(lookup.status, status);
    QCOMPARE(lookup.address, address);
}

void TestPinger::unresolvableNameGetsNoEcho() {
    Pinger pinger;
    if (!pinger.open())
        QSKIP("no ICMP handle on this system");
    const PingReply reply = pinger.pingHost(kUnresolvable, 300);
    QCOMPARE(reply.status, PingReply::Status::NoHost);
    QCOMPARE(reply.replyCount, 0);
}

void TestPinger::readsSystemPingOutput_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("replied");
    QTest::addColumn<int>("roundTripMs");
    QTest::addColumn<int>("timeToLive");
    QTest::newRow("reply") << QStringLiteral(
                                  "PING 127.0.0.1 (127.0.0.1) 32(60) bytes of data.\n"
                                  "40 bytes from 127.0.0.1: icmp_seq=1 ttl=64 time=0.045 ms\n")
                           << true << 0 << 64;
    QTest::newRow("slow reply") << QStringLiteral(
                                       "40 bytes from 10.0.0.9: icmp_seq=1 ttl=57 time=1234 ms\n")
                                << true << 1234 << 57;
    QTest::newRow("no reply")
        << QStringLiteral("PING 10.0.0.9 (10.0.0.9) 32(60) bytes of data.\n\n"
                          "1 packets transmitted, 0 received, 100% packet loss, time 0ms\n")
        << false << 0 << 0;
}

void TestPinger::readsSystemPingOutput() {
    QFETCH(QString, output);
    QFETCH(bool, replied);
    QFETCH(int, roundTripMs);
    QFETCH(int, timeToLive);
    const systemping::Outcome outcome = systemping::parseOutput(output);
    QCOMPARE(outcome.replied, replied);
    QCOMPARE(outcome.roundTripMs, roundTripMs);
    QCOMPARE(outcome.timeToLive, timeToLive);
}

void TestPinger::pingFromPcCountsOneReply_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("passed");
    QTest::newRow("loopback answers") << kLoopback << true;
    QTest::newRow("name does not resolve") << kUnresolvable << false;
}

void TestPinger::pingFromPcCountsOneReply() {
    QFETCH(QString, address);
    QFETCH(bool, passed);
    Pinger probe;
    if (!probe.open())
        QSKIP("no ICMP handle on this system");
    TTestResults result;
    PingFromPC(address, result);
    QCOMPARE(result.pcPingOk, passed);
    QVERIFY(!result.logonOk && !result.routerPingOk && !result.pppOpen);
}

QTEST_GUILESS_MAIN(TestPinger)
#include "test_pinger.moc"
