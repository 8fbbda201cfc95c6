/*
 * Reads fields out of the JSON object that describes one received mail. Apart from a missing
 * header, which has its own marker, an absent key gives an empty or zero result instead of an
 * error.
 */
#include "tests/feedback/receivedmail.h"

#include <QJsonArray>

QString mailHeader(const QJsonObject& mail, const QString& name) {
    // Headers are stored as [name, value] pairs, and the first match wins when a name is repeated.
    for (const QJsonValue& pair : mail.value(QStringLiteral("headers")).toArray()) {
        if (pair[0].toString().compare(name, Qt::CaseInsensitive) == 0)
            return pair[1].toString();
    }
    return QStringLiteral("<none>");
}

QJsonObject mailPart(const QJsonObject& mail, int index) {
    return mail.value(QStringLiteral("parts")).toArray().at(index).toObject();
}

int mailPartCount(const QJsonObject& mail) {
    return static_cast<int>(mail.value(QStringLiteral("parts")).toArray().size());
}

QString jsonText(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toString();
}
