#pragma once

#include "utility/diagnosticlabels.h"

#include <array>

#include <QString>

// The result labels of the help-desk result example: what a healthy run shows, with invented
// values. Line 5's and 6's name the first test host.
std::array<QString, kDiagnosticLineCount> diagnosticExampleLabels(const QString& firstTestHost);
