#pragma once

#include "router/routeraddress.h"
#include "router/routerresult.h"

#include <QString>

struct CliRequest;
class KitSettings;
class OutputPrinter;
class Progress;
class QTextStream;
class RouterSession;

// What a command of routewise-cli works with, for one run.
struct CommandContext {
    const CliRequest& request;
    const KitSettings& kit;
    RouterSession& session;
    Progress& progress;
    OutputPrinter& printer;
    QTextStream& err;
    RouterAddress routerAddress;
    QString adminPassword;
    // The secret the command read from standard input before the logon, if it reads one.
    QString inputSecret;
    // The router's MAC address, as its logon told it.
    QString routerMac;
};

// Writes "routewise-cli: " + `message` on standard error.
void reportError(CommandContext& context, const QString& message);

// After a command that reads from the router: false, with the error reported, when the router
// closed the connection meanwhile, so what was read is not to be trusted.
bool routerStayed(CommandContext& context);

// After a show: false, with the error reported, when the router's output holds no line with
// `lastLine`, the line that ends the listing; the fields would be defaults, not the router's.
bool routerListed(CommandContext& context, const QString& lastLine, const QString& what);

// The "stored" line of a command that wrote to the router, or its error when the router did not
// confirm. Returns the exit status.
int reportStore(CommandContext& context, bool confirmed, const QString& name, const QString& what);
// The same for a router operation's result: a failure names its cause.
int reportStore(CommandContext& context, RouterResult result, const QString& name,
                const QString& what);
