#pragma once

#include "feedback/mailstamp.h"

#include <QString>
#include <QStringList>

// What the support page collected.
struct SupportRequest {
    QString name;
    QString email;
    QString subject;
    QString message;
    QString RouterName;
    MailStamp stamp;
};

// The HTML body of a support message; the message's lines are HTML-escaped.
QStringList supportHtmlLines(const SupportRequest& request);

// "Customer Feedback for " + RouterName + " : " + subject, even when the subject is empty.
QString supportSubject(const QString& routerName, const QString& subject);
