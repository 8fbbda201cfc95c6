#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// When a questionnaire or support message was sent, as its data file and body show it.
struct MailStamp {
    QString date; // the locale's short date
    QString time; // the locale's long time
};

MailStamp mailStampOf(const QDateTime& when, const QLocale& locale = QLocale::system());
