#pragma once

#include <optional>

#include <QString>

struct CliRequest;
class Pacer;
class QIODevice;
class QTextStream;

// What a run of routewise-cli takes from its process.
struct CliEnvironment {
    Pacer& pacer;
    QTextStream& out;
    QTextStream& err;
    QIODevice& input;                        // standard input, for the secrets commands read
    std::optional<QString> passwordVariable; // ROUTEWISE_PASSWORD, when set
    bool inputIsTerminal = false;            // secrets are then asked for on `err`, unseen
};

// Checks every value the command needs (nothing is sent for a refused one), logs on, runs the
// command, logs out. Returns the exit status.
int runCli(const CliRequest& request, CliEnvironment& environment);
