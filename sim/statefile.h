#pragma once

#include <QJsonObject>
#include <QString>

// The router's JSON state file.
bool readStateFile(const QString& path, QJsonObject* json, QString* error);
// Written to a temporary file beside the target and renamed over it, so a reader never sees
// half a file. Only the owner may read it: it holds the router's passwords.
bool writeStateFile(const QString& path, const QJsonObject& json, QString* error);
