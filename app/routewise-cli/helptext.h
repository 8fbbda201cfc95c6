#pragma once

#include <QString>

// What --help prints: the whole contract of routewise-cli.
QString helpText();
