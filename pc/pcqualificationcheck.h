#pragma once

#include "pc/pcqualificationinfo.h"

struct AppContext;
class SystemFacts;
class TfrmPCQualification;

// Checks the PC against [Minimum_PC_Requirements]. When a requirement is missed: PcBelowMinimum,
// then the report in `form`, modally. Nothing shows when every requirement is met.
TPCQualificationInfo CheckPCQualification(AppContext& context, SystemFacts& facts,
                                          TfrmPCQualification& form);

// The same on the real machine, with a report window of its own.
TPCQualificationInfo CheckPCQualification(AppContext& context);
