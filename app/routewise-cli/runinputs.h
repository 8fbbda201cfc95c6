#pragma once

#include "router/routeraddress.h"

#include <optional>

#include <QString>

struct CliRequest;
class KitSettings;
class QIODevice;
class QTextStream;

// Everything a command needs from outside the router, gathered and checked before anything is
// sent, so that a refused value leaves the router untouched.
struct RunInputs {
    RouterAddress routerAddress;
    QString adminPassword;
    QString inputSecret; // what standard input gave, for the commands that read a secret
    QString error;       // empty when the run may go on
};

// `terminalPrompt` is standard error when standard input is a terminal: the secret is then
// asked for there and typed unseen; null for a pipe or a file.
RunInputs gatherRunInputs(const CliRequest& request, const KitSettings& kit,
                          const std::optional<QString>& passwordVariable, QIODevice& input,
                          QTextStream* terminalPrompt = nullptr);
