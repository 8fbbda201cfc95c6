#pragma once

#include "sim/commandcontext.h"
#include "sim/commandline.h"
#include "sim/reply.h"

// The router's command line: one received line in, the lines to print and the action out.
Reply runCommand(CommandContext& context, const QString& line);

// One function per command family; each gets the line after its first word.
Reply systemCommand(CommandContext& context, CommandLine& words);
Reply userCommand(CommandContext& context, CommandLine& words);
Reply pppoeCommand(CommandContext& context, CommandLine& words);
Reply transportsCommand(CommandContext& context, CommandLine& words);
Reply rfc1483Command(CommandContext& context, CommandLine& words);
Reply bridgeCommand(CommandContext& context, CommandLine& words);
Reply ipCommand(CommandContext& context, CommandLine& words);
Reply securityCommand(CommandContext& context, CommandLine& words);
Reply natCommand(CommandContext& context, CommandLine& words);
Reply portCommand(CommandContext& context, CommandLine& words);
Reply wpaCommand(CommandContext& context, CommandLine& words);
Reply voipCommand(CommandContext& context, CommandLine& words);
Reply dhcpserverCommand(CommandContext& context, CommandLine& words);
Reply consoleCommand(CommandContext& context, CommandLine& words);
// The console level: "im show OBJECT" and "exit".
Reply consoleLevelCommand(CommandContext& context, const QString& line);

// Shared by the families.
Reply unknownCommand();
// Filler lines for the long-listing fault.
QStringList fillerLines(int count, const QString& prefix);
