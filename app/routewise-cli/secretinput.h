#pragma once

#include <optional>

#include <QString>

class KitSettings;
class QIODevice;
class QTextStream;

// A secret read for the run, or why it could not be had.
struct SecretRead {
    QString value;
    QString error; // empty when `value` may be used

    bool ok() const { return error.isEmpty(); }
};

// The first line of `device`, without its line ending. `what` names the secret in errors; an
// empty line, no line at all or a control character in it is refused.
SecretRead readSecretLine(QIODevice& device, const QString& what);

// The same from a terminal: a prompt naming `what` on `prompt` (standard error), and the line
// typed without being shown.
SecretRead askSecretLine(QIODevice& device, QTextStream& prompt, const QString& what);

// The administrator password: the first line of `passwordFile` when one is named, else
// `environmentValue` (ROUTEWISE_PASSWORD) when set and not empty, else the kit's factory
// default. Passwords never come from the command line itself.
SecretRead readAdminPassword(const QString& passwordFile,
                             const std::optional<QString>& environmentValue,
                             const KitSettings& kit);
