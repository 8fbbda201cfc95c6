// Runs every router operation once against rv650sim (no latency) with the real pacer and prints
// wall time over the waits the operation's sequence mandates (its physical floor, from the table
// bench_fastwaits uses too), and the process's CPU time over wall time. A run whose waits differ
// from the table says what it asked for. The simulator runs as a child, so its CPU is not
// counted.
//
//     bench_commands [--sim PATH]

#include "bench/mandatedwaits.h"
#include "platform/pinger.h"
#include "platform/progress.h"
#include "platform/realpacer.h"
#include "router/commands/adminpassword.h"
#include "router/commands/diagnostictests.h"
#include "router/commands/ispaccount.h"
#include "router/commands/voipinfo.h"
#include "router/commands/wirelessinfo.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/routersession.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The real pacer, counting the milliseconds asked of it. The line check's own polling steps
// are no mandated wait, so they do not count while it runs (the connect's passes of the same
// length do).
class FloorPacer final : public Pacer {
public:
    void processMessages() override { m_real.processMessages(); }
    void sleep(int milliseconds) override {
        if (!m_inLineCheck || milliseconds != kAdslLineWaitStepMs)
            m_askedMs += milliseconds;
        m_real.sleep(milliseconds);
    }
    qint64 takeAsked() { return std::exchange(m_askedMs, 0); }
    void setInLineCheck(bool inLineCheck) { m_inLineCheck = inLineCheck; }

private:
    RealPacer m_real;
    qint64 m_askedMs = 0;
    bool m_inLineCheck = false;
};

struct Measured {
    double wallMs = 0;
    double cpuMs = 0;
    qint64 askedMs = 0; // the waits asked of the pacer
};

Measured measure(FloorPacer& pacer, const std::function<void()>& operation) {
    pacer.takeAsked();
    const std::clock_t cpuStart = std::clock();
    const auto wallStart = std::chrono::steady_clock::now();
    operation();
    const auto wall = std::chrono::steady_clock::now() - wallStart;
    Measured m;
    m.cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    m.wallMs = std::chrono::duration<double, std::milli>(wall).count();
    m.askedMs = pacer.takeAsked();
    return m;
}

void report(const char* name, const Measured& m, bool ok) {
    const int floorMs = mandatedWaitMs(name);
    if (floorMs <= 0) { // no mandated wait: one blocking exchange, reported for its length alone
        std::printf("%-32s %9.1f %9s %8s %8s  %s\n", name, m.wallMs, "-", "-", "-",
                    ok ? "ok" : "FAILED");
        std::fflush(stdout);
        return;
    }
    const double ratio = m.wallMs / floorMs;
    const double cpuShare = m.wallMs > 0 ? 100.0 * m.cpuMs / m.wallMs : 0.0;
    std::printf("%-32s %9.1f %9d %8.4f %7.2f%%  %s", name, m.wallMs, floorMs, ratio, cpuShare,
                ok ? "ok" : "FAILED");
    if (m.askedMs != floorMs)
        std::printf("  (asked for %lld ms of waits)", static_cast<long long>(m.askedMs));
    std::printf("\n");
    std::fflush(stdout);
}

QString startSimulator(QProcess& sim, const QString& program) {
    sim.start(program, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0")});
    if (!sim.waitForStarted() || !sim.waitForReadyRead(5000))
        return {};
    const QString first = QString::fromLocal8Bit(sim.readLine()).trimmed();
    const QString prefix = QStringLiteral("rv650sim listening on ");
    return first.startsWith(prefix) ? first.mid(prefix.size()) : QString();
}

TWirelessInfo wirelessRecord(const QString& key) {
    TWirelessInfo info;
    info.wirelessEnabled = true;
    info.essid = QStringLiteral("bench-net");
    info.wpaEnabled = true;
    info.wpa1Enabled = true;
    info.preSharedKey = key;
    info.defaultChannel = QStringLiteral("6");
    return info;
}

TVoIPSetings sipSettings() {
    return {QStringLiteral("sip.example"), QStringLiteral("5060"),          QStringLiteral("3600"),
            QStringLiteral("example"),     QStringLiteral("proxy.example"), QStringLiteral("5060")};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QString simProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/rv650sim");
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--sim"))
        simProgram = args.at(2);

    // The line check leaves its listing in the home folder: keep it out of the real one.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));

    QProcess sim;
    const QString address = startSimulator(sim, simProgram);
    if (address.isEmpty()) {
        std::fprintf(stderr, "bench_commands: cannot start %s\n", qPrintable(simProgram));
        return 1;
    }
    FloorPacer pacer;
    SilentProgress progress;
    RouterSession session(pacer);
    std::printf("%-32s %9s %9s %8s %8s\n", "operation", "wall ms", "floor ms", "ratio", "cpu");
    auto run = [&](const char* name, const std::function<bool()>& operation) {
        bool ok = false;
        const Measured measured = measure(pacer, [&] { ok = operation(); });
        report(name, measured, ok);
        return ok;
    };
    TTestResults logon;
    if (!run("RouterLogon", [&] {
            RouterLogon(session, QStringLiteral("kelpy"), parseRouterAddress(address), logon);
            return logon.logonOk;
        })) {
        std::fprintf(stderr, "bench_commands: no logon at %s\n", qPrintable(address));
        return 1;
    }
    TTRouterUserInfo user;
    TWirelessInfo wireless;
    TRouterVoIPInfo voip;
    TTestResults result;
    run("SaveISPInfo", [&] {
        return !!SaveISPInfo(session, progress, QStringLiteral("bench@isp.example"),
                             QStringLiteral("pw"));
    });
    run("LoadISPInfo", [&] {
        LoadISPInfo(session, progress, true, true, QStringLiteral("wanlink"), user);
        return !user.accountPassword.isEmpty();
    });
    run("ReadPPPRemoteAddress", [&] { return !ReadPPPRemoteAddress(session).isEmpty(); });
    run("LoadWirelessInfo", [&] {
        LoadWirelessInfo(session, wireless);
        return !wireless.preSharedKey.isEmpty();
    });
    run("SaveWirelessInfo", [&] {
        return !!SaveWirelessInfo(session, progress, wirelessRecord(QStringLiteral("bench key")));
    });
    run("SaveWirelessKeyAndName", [&] {
        return !!SaveWirelessKeyAndName(session, progress, QString(), QStringLiteral("bench-net"));
    });
    // A router that lists no key, while its console still holds the pass phrase.
    session.SendRouterLine(QStringLiteral("port wireless set WPAPSK-Key "));
    pacer.sleep(200);
    pacer.processMessages();
    run("LoadWirelessInfo (console key)", [&] {
        TWirelessInfo fresh;
        LoadWirelessInfo(session, fresh);
        return !fresh.preSharedKey.isEmpty();
    });
    run("SaveVoIPInfo", [&] {
        return !!SaveVoIPInfo(session, progress, true, false, true, sipSettings(),
                              QStringLiteral("pw"), QStringLiteral("5550101"), QStringLiteral("1"),
                              QStringLiteral("5004"));
    });
    run("LoadVoIPInfo", [&] {
        LoadVoIPInfo(session, QStringLiteral("1"), voip);
        return voip.voipNumber == QLatin1String("5550101");
    });
    run("SaveAdminPassword",
        [&] { return !!SaveAdminPassword(session, progress, QStringLiteral("kelpy")); });
    run("TestAdslLine", [&] {
        pacer.setInLineCheck(true);
        TestAdslLine(session, result);
        pacer.setInLineCheck(false);
        return result.lineSynchronised;
    });
    run("TestPppLink", [&] {
        TestPppLink(session, result);
        return result.pppOpen;
    });
    run("PingFromRouter", [&] {
        PingFromRouter(session, QStringLiteral("8.8.8.8"), result);
        return result.routerPingOk;
    });
    Pinger pinger;
    pinger.open();
    run("PingFromPC (loopback)", [&] {
        PingFromPC(pinger, QStringLiteral("127.0.0.1"), result);
        return result.pcPingOk;
    });
    session.SendRouterLine(QStringLiteral("user logout"));
    pacer.processMessages();
    sim.terminate();
    sim.waitForFinished();
    return 0;
}
