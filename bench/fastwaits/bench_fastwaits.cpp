// Every router operation in the fast mode against the simulator, with no latency and with 50 ms
// before every reply line: its wall time over the waits the default mode asks for in the same
// run (the mandated waits). Then the wizard's whole installation (its end-to-end test, real
// waits) in the default mode and in the fast mode.
//
//     bench_fastwaits [--operations-only]

#include "router/commands/diagnostictests.h"
#include "tests/faultmatrix/matrixoperations.h"
#include "tests/faultmatrix/matrixrig.h"

#include <cstdio>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The waits the default mode asks for. The line check's polling steps wait for the listing,
// not for a mandated time, so they do not count.
qint64 mandatedMs(const Operation& operation, const QList<int>& sleeps) {
    qint64 total = 0;
    for (const int ms : sleeps) {
        if (operation.name != QLatin1String("adsl line") || ms != kAdslLineWaitStepMs)
            total += ms;
    }
    return total;
}

struct Timing {
    qint64 mandatedMs = 0;
    double fastMs = 0;
    bool same = false;
};

Timing measure(const Operation& operation, int latencyMs) {
    SimFaults faults;
    faults.latencyMs = latencyMs;
    Timing timing;
    Reading normal;
    {
        MatrixRig rig(MatrixRig::Pacing::CaughtUp);
        if (!rig.start(faults) || (operation.logsOnFirst && !rig.logOn()))
            return timing;
        rig.pacer.clear();
        normal = operation.run(rig, faults);
        timing.mandatedMs = mandatedMs(operation, rig.pacer.sleeps());
    }
    MatrixRig rig(MatrixRig::Pacing::Fast);
    if (!rig.start(faults) || (operation.logsOnFirst && !rig.logOn()))
        return timing;
    QElapsedTimer clock;
    clock.start();
    const Reading fast = operation.run(rig, faults);
    timing.fastMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    timing.same = fast.claimed == normal.claimed && fast.fields == normal.fields;
    return timing;
}

void printRow(const QString& name, const Timing& none, const Timing& slow) {
    const auto ratio = [](const Timing& t) {
        return t.mandatedMs > 0 ? t.fastMs / static_cast<double>(t.mandatedMs) : 0.0;
    };
    std::printf("| %-15s | %8lld | %8.1f | %6.4f | %6.1fx | %8.1f | %6.4f | %6.1fx | %s |\n",
                qPrintable(name), static_cast<long long>(none.mandatedMs), none.fastMs, ratio(none),
                ratio(none) > 0 ? 1.0 / ratio(none) : 0.0, slow.fastMs, ratio(slow),
                ratio(slow) > 0 ? 1.0 / ratio(slow) : 0.0,
                none.same && slow.same ? "same" : "DIFFERENT");
    std::fflush(stdout);
}

void benchOperations() {
    std::printf("| operation       | mandated | fast, ms | ÷      | faster  | 50 ms/ln | ÷      | "
                "faster  | result |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---|\n");
    for (const Operation& operation : matrixOperations())
        printRow(operation.name, measure(operation, 0), measure(operation, 50));
}

// The end-to-end test in one mode; its wall time in ms, or -1 when it failed.
double runInstallation(const QString& mode) {
    QProcess test;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ROUTEWISE_BENCH_WAITS"), mode);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // As the test runs under ctest: Chromium's sandbox cannot start as root.
    environment.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    test.setProcessEnvironment(environment);
    test.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    test.start(QStringLiteral("sh"),
               {QStringLiteral(RUN_ISOLATED), QStringLiteral(INSTALLATION_TEST)});
    if (!test.waitForFinished(30 * 60 * 1000))
        return -1;
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    return test.exitStatus() == QProcess::NormalExit && test.exitCode() == 0 ? ms : -1;
}

void benchInstallation() {
    const double normal = runInstallation(QStringLiteral("default"));
    const double fast = runInstallation(QStringLiteral("fast"));
    std::printf("\n| installation (end-to-end test) | default, s | fast, s | fast ÷ default |\n");
    std::printf("|---|---:|---:|---:|\n");
    std::printf("| whole wizard run | %.1f | %.1f | %.3f |\n", normal / 1000, fast / 1000,
                normal > 0 && fast > 0 ? fast / normal : 0.0);
    if (normal < 0 || fast < 0)
        std::printf("(a run failed: %s)\n", normal < 0 ? "default" : "fast");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The line check leaves its listing in the home folder: keep it out of the real one.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    benchOperations();
    if (!QCoreApplication::arguments().contains(QStringLiteral("--operations-only")))
        benchInstallation();
    return 0;
}
