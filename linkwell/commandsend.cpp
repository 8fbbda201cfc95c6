#include "linkwell/commandsend.h"

#include "router/commands/commandtext.h"
#include "router/routersession.h"

void sendCommand(RouterSession& session, const QString& command) {
    const QString lineEnd = QStringLiteral("\r\n");
    if (!command.endsWith(lineEnd)) {
        session.SendRouterLine(command);
        return;
    }
    const QString text = command.chopped(lineEnd.size());
    if (valuesArePlain({text}))
        session.sendDirect(commandLineAndEmptyLine(text));
}

void sendCommands(RouterSession& session, const QStringList& commands) {
    for (const QString& command : commands)
        sendCommand(session, command);
}
