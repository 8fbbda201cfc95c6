#include "feedback/supportrequest.h"

#include "feedback/mailhtml.h"

QStringList supportHtmlLines(const SupportRequest& request) {
    QStringList lines{
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
        QStringLiteral("<html>"),
        QStringLiteral("  <head>"),
        QStringLiteral("\t<title></title>"),
        QStringLiteral("  </head>"),
        QStringLiteral("  <body>"),
    };
    lines += htmlWrapped(QStringLiteral("\t<p><b>Date : "), request.stamp.date,
                         QStringLiteral("</b></p>"));
    lines += htmlWrapped(QStringLiteral("\t<p><b>Time : "), request.stamp.time,
                         QStringLiteral("</b></p>"));
    lines += QStringLiteral("\t<p>");
    lines += htmlLines(request.message);
    lines += {QStringLiteral("</p>"), QStringLiteral("  </body>"), QStringLiteral("</html>")};
    return lines;
}

QString supportSubject(const QString& routerName, const QString& subject) {
    return QStringLiteral("Customer Feedback for ") + routerName + QStringLiteral(" : ") + subject;
}
