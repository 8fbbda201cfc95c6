#pragma once

#include "feedback/feedbackquestions.h"
#include "feedback/mailstamp.h"

#include <QList>
#include <QString>

// Everything one questionnaire carries: the contact dialog's answers, the rated
// questions, and what it was about.
struct FeedbackReport {
    QString ContactName;
    QString ContactEmail;
    bool MayContact = false;
    QString FinalComment;
    QList<TFeedbacQuestions> questions;
    QString RouterName;
    QString formCaption;
    MailStamp stamp;
};
