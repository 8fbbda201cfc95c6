#pragma once

#include "sim/simfaults.h"

#include <QJsonObject>
#include <QString>

// How one simulator is started: by the program from its command line, by tests in code.
struct SimConfig {
    QString listenAddress = QStringLiteral("127.0.0.1");
    quint16 port = 0; // 0 picks a free port
    // JSON state, loaded at start when the file exists and written by "system config save".
    QString stateFile;
    // Without a state file (or before it first exists): this patch over the factory state.
    QJsonObject initialState;
    QString transcriptFile;
    // How long "system restart" keeps the router away.
    double restartSeconds = 1.0;
    // Added to the faults that the state file names.
    SimFaults faults;
    // After "ip set interface iplan ipaddress" the router listens at its new LAN address; with
    // an interface named, that interface's address moves too (sim/lanfollow.h).
    bool followLanAddress = false;
    QString lanInterface;
    // The program ends when its standard input closes (a harness's way to stop it cleanly).
    bool untilStdinCloses = false;
};
