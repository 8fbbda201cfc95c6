#pragma once

#include <QString>

class Progress;
class RouterSession;

// Gives the router's "admin" account a new password; true when the router's prompt followed
// the command. False without sending when not connected or when the password holds a control
// character.
bool SaveAdminPassword(RouterSession& session, Progress& progress, const QString& newPassword);
