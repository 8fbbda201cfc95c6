#include "fuzz/fuzzsupport.h"
#include "sim/commands.h"
#include "sim/simoptions.h"

#include <QCommandLineParser>

// The simulator's two command lines: its program options (the input's NUL-separated pieces
// after the program name), and the router's command line (the same pieces as received lines,
// run in order against one factory router).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList pieces = fuzzPieces(data, size);
    QCommandLineParser parser;
    addSimOptions(parser);
    if (parser.parse(QStringList{QStringLiteral("rv650sim")} + pieces)) {
        SimConfig config;
        QString error;
        readSimOptions(parser, &config, &error);
    }
    QString host;
    quint16 port = 0;
    parseListenAddress(pieces.value(0), &host, &port);
    RouterState state = RouterState::factory();
    SimFaults faults;
    bool consoleMode = false;
    CommandContext context{state, faults, consoleMode};
    for (const QString& line : pieces)
        runCommand(context, line);
    return 0;
}
