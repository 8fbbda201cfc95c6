#pragma once

#include <QJsonValue>
#include <QString>

// Reads one JSON value into a field; a value of another kind leaves the field as it was.
inline void readJsonField(const QJsonValue& value, bool& field) {
    if (value.isBool())
        field = value.toBool();
}

inline void readJsonField(const QJsonValue& value, int& field) {
    if (value.isDouble())
        field = value.toInt();
}

inline void readJsonField(const QJsonValue& value, QString& field) {
    if (value.isString())
        field = value.toString();
}
