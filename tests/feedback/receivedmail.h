#pragma once

#include <QJsonObject>
#include <QString>

// Reading what the SMTP sink made of a received mail.

// The decoded value of a header, or "<none>" when the mail has no such header.
QString mailHeader(const QJsonObject& mail, const QString& name);

// Part `index` of the top-level multipart.
QJsonObject mailPart(const QJsonObject& mail, int index);
int mailPartCount(const QJsonObject& mail);

QString jsonText(const QJsonObject& object, const char* key);
