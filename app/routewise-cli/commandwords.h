#pragma once

#include <QString>
#include <QStringList>

struct CliRequest;

// Reads COMMAND [ARGS] into `request`; returns the error, empty when they are usable.
QString parseCommandWords(const QStringList& words, CliRequest& request);
