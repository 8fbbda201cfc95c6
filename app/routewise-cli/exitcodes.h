#pragma once

// What routewise-cli tells the shell that ran it.
enum class ExitCode : int {
    Done = 0,
    BadUsage = 1, // also a refused value; nothing was sent
    NoIcmpHandle = 2,
    LogonRefused = 3,
    NotReachable = 4, // or no answer
    StoreNotConfirmed = 5,
    // A diagnostics run adds the line number of its first failed check.
    FirstFailedCheckBase = 10,
};

constexpr int exitStatus(ExitCode code) {
    return static_cast<int>(code);
}
