#include "sim/commands.h"

Reply pppoeCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply transportsCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply rfc1483Command(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply bridgeCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply ipCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply securityCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply natCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply portCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply wpaCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply voipCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply dhcpserverCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply consoleCommand(CommandContext&, CommandLine&) {
    return unknownCommand();
}
Reply consoleLevelCommand(CommandContext&, const QString&) {
    return unknownCommand();
}
