#include "sim/simoptions.h"
#include "sim/simrouter.h"
#include "sim/transcript.h"

#include <cstdio>

#include <QCoreApplication>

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
    if (router.address().protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    std::printf("rv650sim listening on %s:%u\n", qPrintable(host), unsigned(router.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
