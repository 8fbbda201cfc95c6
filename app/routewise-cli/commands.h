#pragma once

struct CommandContext;
struct TTestResults;

// Each command runs on a logged-on session and returns the program's exit status.

// The logon every command starts with; Done when the router accepted the password.
int logOn(CommandContext& context, TTestResults& result);
int runLogon(CommandContext& context);

int runIspShow(CommandContext& context);
int runIspSet(CommandContext& context);

int runWirelessShow(CommandContext& context);
int runWirelessSet(CommandContext& context);

int runVoipShow(CommandContext& context);

int runAdminPasswordSet(CommandContext& context);

int runSave(CommandContext& context);
int runRestart(CommandContext& context);

int runPing(CommandContext& context);

// Logs on itself: the diagnostics run's first check is the logon.
int runDiagnose(CommandContext& context);
