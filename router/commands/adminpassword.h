#pragma once

#include "router/routerresult.h"

#include <QString>

class Progress;
class RouterSession;

// Gives the router's "admin" account a new password; confirmed when the router's prompt
// followed the command. Nothing is sent when not connected or when the password holds a control
// character.
RouterResult SaveAdminPassword(RouterSession& session, Progress& progress,
                               const QString& newPassword);
