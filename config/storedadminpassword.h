#pragma once

#include <QString>

class QObject;
struct AppContext;

// StoredAdminPassword, the registry value "LocalString" of the program's key, lives in the
// desktop keyring under a name of that key and value, never in a settings file. Without a
// keyring nothing is kept: reads give an empty text and the logon asks.

QString storedAdminPasswordName(const AppContext& context);
// Waits for the keyring, which may first ask the user to unlock it.
QString ReadStoredAdminPassword(const AppContext& context);
// Starts keeping `password` and returns at once: the keyring may hold its answer behind a
// prompt. If a keyring refuses it, the user is told once a run, while `receiver` lives.
void WriteStoredAdminPassword(AppContext& context, const QString& password, QObject* receiver);
// Keeps the factory password when nothing is stored yet; never waits for the keyring.
void KeepFactoryAdminPasswordIfNone(AppContext& context, QObject* receiver);
