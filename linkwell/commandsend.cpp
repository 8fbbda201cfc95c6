#include "linkwell/commandsend.h"

#include "router/routersession.h"

void sendCommand(RouterSession& session, const QString& command) {
    const QString lineEnd = QStringLiteral("\r\n");
    if (!command.endsWith(lineEnd)) {
        session.SendRouterLine(command);
        return;
    }
    session.SendRouterLine(command.chopped(lineEnd.size()),
                           RouterSession::LineEnd::CrLfAndEmptyLine);
}

void sendCommands(RouterSession& session, const QStringList& commands) {
    for (const QString& command : commands)
        sendCommand(session, command);
}
