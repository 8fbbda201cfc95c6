#pragma once

#include <QString>
#include <QStringList>

class RouterSession;

// Sends one command line with CR LF. A command written with its own CR LF gets the session's as
// well, so an empty line follows it, as the router has always been sent.
void sendCommand(RouterSession& session, const QString& command);
void sendCommands(RouterSession& session, const QStringList& commands);
