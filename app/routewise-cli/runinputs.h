#pragma once

#include <optional>

#include <QString>

struct CliRequest;
class KitSettings;
class QIODevice;

// Everything a command needs from outside the router, gathered and checked before anything is
// sent, so that a refused value leaves the router untouched.
struct RunInputs {
    QString routerAddress;
    QString adminPassword;
    QString inputSecret; // what standard input gave, for the commands that read a secret
    QString error;       // empty when the run may go on
};

RunInputs gatherRunInputs(const CliRequest& request, const KitSettings& kit,
                          const std::optional<QString>& passwordVariable, QIODevice& input);
