#pragma once

#include <QList>
#include <QString>

class SetupIni;

// One question of the survey with the user's answer to it.
struct TFeedbacQuestions {
    int questionNumber = 0; // 1-based
    QString questionText;
    int rating = 0; // 1 to 5; 0 while no rating was chosen
    QString comment;
};

// The survey of [FEEDBACK_WIZ]: TotalQuestions questions, unrated and without comments.
// A missing or non-positive TotalQuestions gives no questions at all; at most
// SetupIni::kMaxCount are read.
QList<TFeedbacQuestions> readFeedbackQuestions(const SetupIni& ini);
