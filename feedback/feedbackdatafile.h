#pragma once

#include "feedback/feedbackreport.h"

#include <QStringList>

// The lines of feedback.nfs, the tagged copy of a questionnaire for machine reading.
// One-line fields lose their line breaks, so a pasted value cannot forge a line; the
// comments keep theirs and take as many lines as they hold (an empty one still takes one).
QStringList feedbackDataFileLines(const FeedbackReport& report);
