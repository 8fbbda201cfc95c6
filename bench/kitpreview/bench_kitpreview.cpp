// Runs `routewise-cli kit preview` of a kit (the demo kit unless given) on processor 0 only, a
// few times after one run not counted, and prints the wall and processor seconds of each
// whole process: their lowest, median and highest, and the pictures drawn. The goal is the
// whole demo kit in under 10 s on one processor.
//
//     bench_kitpreview [RUNS [KIT_FOLDER [--dark]]]

#include <algorithm>
#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

constexpr double kGoalSeconds = 10.0;

struct Run {
    double wall = 0;
    double cpu = 0;
    QByteArray output;
};

double childCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

Run runOnce(const QString& cli, const QStringList& arguments) {
    QTemporaryDir out;
    QProcess process;
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral("taskset"),
                  QStringList{QStringLiteral("-c"), QStringLiteral("0"), cli} + arguments +
                      QStringList{out.path()});
    process.waitForFinished(120000);
    Run run;
    run.wall = double(clock.nsecsElapsed()) / 1e9;
    run.cpu = childCpuSeconds() - cpuBefore;
    run.output = process.readAllStandardOutput().trimmed();
    if (process.exitCode() != 0)
        run.output += " (exit " + QByteArray::number(process.exitCode()) + ")";
    return run;
}

void print(const char* name, QList<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%-12s min %6.2f  median %6.2f  max %6.2f s\n", name, values.first(),
                values.at(values.size() / 2), values.last());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList given = QCoreApplication::arguments().mid(1);
    const int runs = qMax(1, given.value(0, QStringLiteral("5")).toInt());
    const QString kit =
        given.value(1, QStringLiteral(ROUTEWISE_SOURCE_DIR) + QStringLiteral("/kit/demo"));
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/routewise-cli");
    QStringList arguments{QStringLiteral("kit"), QStringLiteral("preview"), kit};
    if (given.contains(QLatin1String("--dark")))
        arguments.insert(2, QStringLiteral("--dark"));
    runOnce(cli, arguments);
    QList<double> walls;
    QList<double> cpus;
    QByteArray output;
    for (int n = 0; n < runs; ++n) {
        const Run run = runOnce(cli, arguments);
        walls.append(run.wall);
        cpus.append(run.cpu);
        output = run.output;
    }
    std::printf("kit preview of %s on processor 0, %d runs: %s\n", qPrintable(kit), runs,
                output.constData());
    print("wall", walls);
    print("processor", cpus);
    std::printf("goal: under %.0f s on one processor\n", kGoalSeconds);
    return 0;
}
