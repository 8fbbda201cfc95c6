#pragma once

#include "app/routewise-cli/cliarguments.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CliEnvironment;
struct CommandContext;

// The one list of what routewise-cli understands. The parser, the dispatch and --help read it;
// test_clidocs holds the manual page and the shell completion to it.

// A global option: it comes before the command.
struct CliOptionRow {
    QStringList names;                    // "h", "help": a one-letter name is written -h
    const char* valueName = nullptr;      // what --help calls its value; none for a switch
    QString CliRequest::*value = nullptr; // where its value goes
    bool CliRequest::*flag = nullptr;     // where a switch goes
    const char* help = nullptr;           // its lines in --help
};

// A command: its words, at most one plain argument, and how it runs.
struct CliCommandRow {
    CliCommand command;
    QStringList words;
    const char* argumentName = nullptr;      // the plain argument, as --help names it
    QString CliRequest::*argument = nullptr; // where it goes
    const char* options = nullptr;           // the options it takes, as its usage shows them
    const char* help = nullptr;              // its lines in --help
    // Runs on a session that is logged on, and logged out after it.
    int (*run)(CommandContext& context) = nullptr;
    // Runs on a session it logs on itself.
    int (*runLoggingOn)(CommandContext& context) = nullptr;
    // Runs without a router.
    int (*runLocal)(const CliRequest& request, CliEnvironment& environment) = nullptr;
    // Lays out the programs' windows, so it runs with the application object they need.
    bool drawsWindows = false;
};

const QList<CliOptionRow>& cliOptions();
const QList<CliCommandRow>& cliCommands();

// The row of `command`; null for Help and Version, which are options.
const CliCommandRow* commandRow(CliCommand command);

// "--router ADDRESS", "-h, --help".
QString optionUsage(const CliOptionRow& row);
// "isp set ACCOUNT", "wireless set [--enable|--disable] ...".
QString commandUsage(const CliCommandRow& row);
