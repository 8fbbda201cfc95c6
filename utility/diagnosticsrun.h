#pragma once

#include "router/commands/voipinfo.h"
#include "router/routeraddress.h"
#include "router/ttestresults.h"
#include "utility/diagnosticlabels.h"
#include "utility/diagnosticssettings.h"
#include "widgets/testrowstate.h"

#include <array>
#include <functional>

#include <QString>

class Pinger;
class Progress;
class RouterSession;
struct RouterSettingsState;

struct DiagnosticLine {
    TestRowState state = TestRowState::NotTested;
    QString label = kNotTestedLabel;
};

// What a run leaves behind. Lines are numbered from 1; lines[0] is line 1.
struct DiagnosticsOutcome {
    std::array<DiagnosticLine, kDiagnosticLineCount> lines;
    // The line whose failure ended the run early, or 0 when the run went through.
    int stoppedAtLine = 0;
    // The catalogue message shown at that stop, or 0 when the stop shows none.
    int message = 0;
    // The phone lines as read by the registration check.
    TRouterVoIPInfo voipPort1;
    TRouterVoIPInfo voipPort2;

    bool passed() const { return stoppedAtLine == 0; }
};

// How a run reports while it goes. Every hook may be left unset.
struct DiagnosticsHooks {
    // A line's picture or label changed (line from 1 to 7).
    std::function<void(int line, const DiagnosticLine&)> lineChanged;
    // The stop's catalogue message, shown before the failing line gets its label.
    std::function<void(int message)> showMessage;
    // The logon check ended: the window is brought to the front.
    std::function<void()> bringToFront;
};

// The diagnostics of the utility panel: up to seven checks in order, from the logon to the
// phone lines' registration; the first failing one (except the wireless and phone checks)
// stops the run with its message. Runs on the caller's thread inside Pacer passes and lasts
// from seconds to about a minute.
//
//     DiagnosticsRun diagnostics(session, pinger, progress, RouterLogonResult, records);
//     diagnostics.setHooks({.lineChanged = ..., .showMessage = ...});
//     const DiagnosticsOutcome outcome =
//         diagnostics.run(readDiagnosticsSettings(context.setupIni), address, password);
//
// The logon goes to `address` with `password` on `session` (which it reconnects); every
// check's record replaces `RouterLogonResult`; the wireless settings and the ISP account go to
// `records`. The progress window is not shown. A call while a run is going returns at once
// with an outcome whose stoppedAtLine is -1.
class DiagnosticsRun final {
public:
    static constexpr int kAlreadyRunning = -1;

    DiagnosticsRun(RouterSession& session, Pinger& pinger, Progress& progress,
                   TTestResults& RouterLogonResult, RouterSettingsState& records);

    void setHooks(DiagnosticsHooks hooks) { m_hooks = std::move(hooks); }
    bool isRunning() const { return m_running; }

    // Sets lines 1 to 6 (and 7 when the phone lines are checked) to "not tested".
    void reset(const DiagnosticsSettings& settings);
    // Resets the lines, then runs the checks.
    DiagnosticsOutcome run(const DiagnosticsSettings& settings, const RouterAddress& address,
                           const QString& password);

private:
    bool checkLogon(const RouterAddress& address, const QString& password);
    void checkWireless();
    bool checkAdslLine();
    bool checkPppLink();
    // One ping check: fills a fresh record for a host and hands it back.
    using PingCheck = std::function<TTestResults(const QString& host, TTestResults& result)>;
    bool checkPing(int line, int message, const PingCheck& ping);
    bool checkRouterPing();
    bool checkPcPing();
    void checkVoip();
    bool checkVoipPort(int port, TRouterVoIPInfo& info);

    void setLine(int line, TestRowState state, const QString& label);
    void startLine(int line);
    bool stop(int line, int message, const QString& label);

    RouterSession& m_session;
    Pinger& m_pinger;
    Progress& m_progress;
    TTestResults& m_routerLogonResult;
    RouterSettingsState& m_records;
    DiagnosticsHooks m_hooks;
    DiagnosticsSettings m_settings;
    DiagnosticsOutcome m_outcome;
    bool m_running = false;
};
