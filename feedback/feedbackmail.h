#pragma once

#include "feedback/feedbackreport.h"

#include <QString>
#include <QStringList>

// The HTML body of a questionnaire mail, one line per item. Every inserted value is
// HTML-escaped, so what a user types shows as text and never becomes markup.
QStringList feedbackHtmlLines(const FeedbackReport& report);

// RouterName + " " + the form's caption.
QString feedbackSubject(const QString& routerName, const QString& formCaption);
