#pragma once

#include "pc/pcqualificationinfo.h"

class NetworkBackend;
class Pacer;
class SetupIni;
class SystemFacts;

inline const QString kPCRequirementsSection = QStringLiteral("Minimum_PC_Requirements");

TPCRequirements ReadPCRequirements(const SetupIni& ini);

// Two counter readings 500 ms apart after 10 ms; the difference in full 64 bits, so fast
// processors do not wrap.
double MeasureCpuSpeed(SystemFacts& facts, Pacer& pacer);

// Looks at the PC and judges it against `requirements`. Shows nothing.
TPCQualificationInfo QualifyPC(const TPCRequirements& requirements, SystemFacts& facts,
                               NetworkBackend& network, Pacer& pacer);

// Every requirement is met: the wizard starts without a message or report.
bool PCQualificationMet(const TPCQualificationInfo& info);
