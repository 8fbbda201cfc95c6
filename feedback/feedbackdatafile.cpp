#include "feedback/feedbackdatafile.h"

#include "feedback/textlines.h"

namespace {

QString field(const char* label, const QString& value) {
    return QLatin1String(label) + withoutLineBreaks(value);
}

QStringList questionLines(const TFeedbacQuestions& question) {
    QStringList lines{QStringLiteral("[QNUM]"),
                      QString::number(question.questionNumber),
                      QStringLiteral("[/QNUM]"),
                      QStringLiteral("[QUESTION]"),
                      withoutLineBreaks(question.questionText),
                      QStringLiteral("[/QUESTION]"),
                      QStringLiteral("[RESULT]"),
                      QString::number(question.rating),
                      QStringLiteral("[/RESULT]"),
                      QStringLiteral("[USERFEEDBACK]")};
    lines += textLines(question.comment);
    lines += QStringLiteral("[/USERFEEDBACK]");
    return lines;
}

} // namespace

QStringList feedbackDataFileLines(const FeedbackReport& report) {
    QStringList lines{
        field("From: ", report.ContactName),
        field("E-Mail: ", report.ContactEmail),
        field("Product: ", report.RouterName),
        field("Software: ", report.formCaption),
        report.MayContact ? QStringLiteral("May Contact: True")
                          : QStringLiteral("May Contact: False"),
        field("Date: ", report.stamp.date),
        field("Time: ", report.stamp.time),
        QStringLiteral("[DATA]"),
    };
    for (const TFeedbacQuestions& question : report.questions)
        lines += questionLines(question);
    lines += QStringLiteral("[/DATA]");
    lines += QStringLiteral("[FINALCOMENT]");
    lines += textLines(report.FinalComment);
    lines += QStringLiteral("[/FINALCOMENT]");
    return lines;
}
