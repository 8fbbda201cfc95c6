#pragma once

#include <QString>

struct AppContext;

// StoredAdminPassword, the registry value "LocalString" of the program's key, lives in the
// desktop keyring under a name of that key and value, never in a settings file. Without a
// keyring nothing is kept: reads give an empty text and the logon asks.

QString storedAdminPasswordName(const AppContext& context);
QString ReadStoredAdminPassword(const AppContext& context);
// False when nothing could keep it.
bool WriteStoredAdminPassword(const AppContext& context, const QString& password);
