#include "feedback/feedbackquestions.h"

#include "config/setupini.h"

QList<TFeedbacQuestions> readFeedbackQuestions(const SetupIni& ini) {
    const QString section = QStringLiteral("FEEDBACK_WIZ");
    const int total = ini.readCount(section, QStringLiteral("TotalQuestions"), -1);
    QList<TFeedbacQuestions> questions;
    for (int i = 0; i < total; ++i) {
        TFeedbacQuestions question;
        question.questionNumber = i + 1;
        question.questionText = ini.readString(section, QStringLiteral("Question%1").arg(i + 1));
        questions.append(question);
    }
    return questions;
}
