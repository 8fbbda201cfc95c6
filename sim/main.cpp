/*
 * Reads the command line into a SimConfig, starts the router, prints where it listens and hands
 * control to Qt's event loop. Bad option values exit with 2, a failed start with 1. With
 * untilStdinCloses set, the end of standard input quits the loop.
 */
#include "sim/simoptions.h"
#include "sim/simrouter.h"
#include "sim/transcript.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>

namespace {

// With 1 ms of sleep per round, this allows at least five seconds while catchUp keeps returning
// false.
constexpr int kCatchUpRounds = 5000;

// Ends the program at the end of standard input. A client that wrote its last line and went
// away before that has it taken in first: its bytes wait in this process's socket.
void endWithStandardInput(SimRouter& router) {
    auto* input = new QFile(qApp);
    if (!input->open(0, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    auto* watch = new QSocketNotifier(0, QSocketNotifier::Read, qApp);
    QObject::connect(watch, &QSocketNotifier::activated, qApp, [input, watch, &router] {
        char ignored[256];
        // Input is read just to drain it; zero or less means its end or an error.
        if (input->read(ignored, sizeof ignored) > 0)
            return;
        // A descriptor at its end stays readable, so the notifier would keep firing.
        watch->setEnabled(false);
        for (int round = 0; round < kCatchUpRounds && !router.catchUp(); ++round)
            QThread::msleep(1);
        QCoreApplication::quit();
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rv650sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ROUTEWISE_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Router simulator: the RV-650's Telnet command line on a TCP port."));
    parser.addHelpOption();
    parser.addVersionOption();
    addSimOptions(parser);
    parser.process(app);

    SimConfig config;
    QString error;
    if (!readSimOptions(parser, &config, &error)) {
        std::fprintf(stderr, "rv650sim: %s\n", qPrintable(error));
        return 2;
    }
    Transcript transcript;
    SimRouter router(config, transcript);
    if (!router.start(&error)) {
        std::fprintf(stderr, "rv650sim: %s\n", qPrintable(error));
        return 1;
    }
    QString host = router.address().toString();
    // Brackets keep the colons of an IPv6 address apart from the port's, as in [::1]:2323.
    if (router.address().protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    std::printf("rv650sim listening on %s:%u\n", qPrintable(host), unsigned(router.port()));
    // Into a pipe stdout is block-buffered, so without the flush a parent process would not see
    // this line while the router runs.
    std::fflush(stdout);
    if (config.untilStdinCloses)
        endWithStandardInput(router);
    return QCoreApplication::exec();
}
