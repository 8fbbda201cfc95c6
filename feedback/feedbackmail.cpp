#include "feedback/feedbackmail.h"

#include "feedback/mailhtml.h"

namespace {

const QString kFont = QStringLiteral("<font face=\"Tahoma\" size=\"2.5\">");

QStringList headLines() {
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
        QStringLiteral("<html>"),
        QStringLiteral("  <head>"),
        QStringLiteral("\t<title></title>"),
        QStringLiteral("  </head>"),
        kFont,
        QStringLiteral(" <p class=\"MsoNormal\" style=\"MARGIN: 0cm 0cm 8pt\">"),
        QStringLiteral("     <b style=\"mso-bidi-font-weight: normal\">"),
        QStringLiteral("  <body>"),
    };
}

QStringList contactLines(const FeedbackReport& report) {
    QStringList lines;
    lines +=
        htmlWrapped(QStringLiteral("<br> From : "), report.ContactName, QStringLiteral("</br>"));
    lines +=
        htmlWrapped(QStringLiteral("<br> E-Mail : "), report.ContactEmail, QStringLiteral("</br>"));
    lines +=
        htmlWrapped(QStringLiteral("<br> Product: "), report.RouterName, QStringLiteral("</br>"));
    lines += report.MayContact ? QStringLiteral("<br> Request Feedback : Yes</br>")
                               : QStringLiteral("<br> Request Feedback : No</br>");
    lines +=
        htmlWrapped(QStringLiteral("<br>\tDate : "), report.stamp.date, QStringLiteral(" </br>"));
    lines += htmlWrapped(QStringLiteral("<br>\tTime : "), report.stamp.time,
                         QStringLiteral("</br></b></p>"));
    return lines;
}

QStringList headerCell(const QString& title) {
    return {QStringLiteral("<th> ") + kFont, title, QStringLiteral("</font> </th>")};
}

QStringList dataCell(const QString& value) {
    QStringList lines{QStringLiteral("<td> ") + kFont};
    lines += htmlLines(value);
    lines += QStringLiteral(" </font> </td>");
    return lines;
}

QStringList tableLines(const QList<TFeedbacQuestions>& questions) {
    QStringList lines{QStringLiteral("<table border=\"1\">"), QStringLiteral("<tr>")};
    for (const char* title : {"Nr.", "Question", "Result", "User Comments"})
        lines += headerCell(QLatin1String(title));
    lines += QStringLiteral("</tr>");
    for (const TFeedbacQuestions& question : questions) {
        lines += QStringLiteral("<tr>");
        lines += dataCell(QString::number(question.questionNumber));
        lines += dataCell(question.questionText);
        lines += dataCell(QString::number(question.rating));
        lines += dataCell(question.comment);
        lines += QStringLiteral("</tr>");
    }
    return lines;
}

QStringList closingLines(const QString& finalComment) {
    QStringList lines{QStringLiteral(" </table>"),
                      QStringLiteral("<br><b>Final Comments</b></rb>")};
    lines += htmlWrapped(QStringLiteral("<br>"), finalComment, QStringLiteral("</rb>"));
    lines += {QStringLiteral(" </font>"), QStringLiteral("  </body>"), QStringLiteral("</html>")};
    return lines;
}

} // namespace

QStringList feedbackHtmlLines(const FeedbackReport& report) {
    return headLines() + contactLines(report) + tableLines(report.questions) +
           closingLines(report.FinalComment);
}

QString feedbackSubject(const QString& routerName, const QString& formCaption) {
    return routerName + QLatin1Char(' ') + formCaption;
}
