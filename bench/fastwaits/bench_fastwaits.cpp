// Every router operation in the fast mode against the simulator, with no latency and with 50 ms
// before every reply line: its wall time over the waits its sequence mandates (the table
// bench_commands uses too), and whether it read what the default mode reads. Then the wizard's
// whole installation (its end-to-end test, real waits) in the default mode and in the fast mode.
//
//     bench_fastwaits [--operations-only]

#include "bench/mandatedwaits.h"
#include "platform/programplugin.h"
#include "tests/faultmatrix/matrixoperations.h"
#include "tests/faultmatrix/matrixrig.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Timing {
    qint64 mandatedMs = 0;
    double fastMs = 0;
    bool same = false;
};

Timing measure(const Operation& operation, int latencyMs) {
    SimFaults faults;
    faults.latencyMs = latencyMs;
    Timing timing;
    timing.mandatedMs = mandatedWaitMs(operation.name.toStdString());
    Reading normal;
    {
        MatrixRig rig(MatrixRig::Pacing::CaughtUp);
        if (!rig.start(faults) || (operation.logsOnFirst && !rig.logOn()))
            return timing;
        normal = operation.run(rig, faults);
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
    // The test lies in a folder of its own: it finds the plug-ins where this program's
    // folder has them, as the programs beside it do.
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                       programPluginDirs().join(QDir::listSeparator()));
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

QString seconds(double ms) {
    return ms < 0 ? QStringLiteral("failed") : QString::number(ms / 1000, 'f', 1);
}

// Nonzero when a run failed.
int benchInstallation() {
    const double normal = runInstallation(QStringLiteral("default"));
    const double fast = runInstallation(QStringLiteral("fast"));
    std::printf("\n| installation (end-to-end test) | default, s | fast, s | fast ÷ default |\n");
    std::printf("|---|---:|---:|---:|\n");
    const QString ratio =
        normal > 0 && fast > 0 ? QString::number(fast / normal, 'f', 3) : QStringLiteral("-");
    std::printf("| whole wizard run | %s | %s | %s |\n", qPrintable(seconds(normal)),
                qPrintable(seconds(fast)), qPrintable(ratio));
    if (normal < 0 && fast < 0)
        std::printf("(both runs failed)\n");
    else if (normal < 0 || fast < 0)
        std::printf("(the %s run failed)\n", normal < 0 ? "default" : "fast");
    return normal < 0 || fast < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // The line check leaves its listing in the home folder: keep it out of the real one.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    benchOperations();
    if (!QCoreApplication::arguments().contains(QStringLiteral("--operations-only")))
        return benchInstallation();
    return 0;
}
