#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

// One named value of a command's result. A dotted name ("sipSettings.registrar") is a field of
// a record inside the result. Secrets are masked unless --show-secrets asks for them.
struct ReportField {
    QString name;
    QJsonValue value;
    bool secret = false;
};

using ReportFields = QList<ReportField>;
