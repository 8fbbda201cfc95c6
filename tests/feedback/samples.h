#pragma once

#include "feedback/feedbackreport.h"
#include "feedback/supportrequest.h"

#include <QStringList>

// The questionnaire of three questions that data/three_questions.nfs holds.
FeedbackReport sampleReport();

// The support message that data/support_body.html carries.
SupportRequest sampleSupportRequest();

// The lines of a file under tests/feedback/data.
QStringList fixtureLines(const QString& name);
