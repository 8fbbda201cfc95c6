#pragma once

#include "sim/simconfig.h"

#include <QCommandLineParser>

// The command line of rv650sim: where to listen, the state and transcript files, and one
// switch per fault.
void addSimOptions(QCommandLineParser& parser);
// Reads the parsed options into `config`. False with a message for a value that is no good.
bool readSimOptions(const QCommandLineParser& parser, SimConfig* config, QString* error);
// "ADDR:PORT", "[v6]:PORT"; the port may be 0.
bool parseListenAddress(const QString& text, QString* host, quint16* port);
