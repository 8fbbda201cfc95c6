#pragma once

#include "widgets/testrowstate.h"

#include <QString>

class RouterSession;
class SetupIni;
struct AppContext;
struct TTestResults;

// The four checks of the diagnostics page, in their order.
enum class DiagnosisTest { None = 0, Logon = 1, AdslLine = 2, PppLink = 3, Internet = 4 };

// [DIAGNOSTICS_TEST_PAGE], read when the run starts.
struct DiagnosisSettings {
    bool logonTest = false;
    bool adslLineTest = false;
    bool pppLinkTest = false;
    bool internetTest = false;
    // The Internet check pings the operator's end of the PPP link instead of pingAddress.
    bool useNcpAddress = false;
    QString pingAddress;

    bool enabled(DiagnosisTest test) const;
    // The test's row on the page, or -1 when it is not enabled.
    int rowOf(DiagnosisTest test) const;
    int rowCount() const;
};

DiagnosisSettings readDiagnosisSettings(const SetupIni& ini);

// How a diagnosis ended.
struct DiagnosisOutcome {
    // The check that failed and stopped the run, or None.
    DiagnosisTest failedTest = DiagnosisTest::None;
    // The AppMessage for that failure, or 0.
    int message = 0;
    // The failed check got nothing back from the router: its message would name the wrong
    // cause, and silentRouterText names the right one.
    bool routerStoppedAnswering = false;
    // The router refused the administrator password: the program is to end after
    // WizardPasswordRefused.
    bool logonRefused = false;
    // Every flag of the logon record holds: the page shows DiagnosisPassed and moves on.
    bool passed = false;
};

// What a check that got no answer tells the user: the router stopped answering during `check`
// ("the line check"); then what to do, and `button` to press again.
QString silentRouterText(const QString& check, const QString& button);

// The diagnostics page's checks against the router at [MAIN] RouterIP (read at the start): the
// logon with [MAIN] RouterAdminPassword on a new connection, the ADSL line, the PPP link and a ping
// from the router. Each check writes its flag into `RouterLogonResult` (the logon replaces the
// whole record); a check that is not enabled keeps the flag of its last run, so a run passes
// only when every flag is true. The first failing check stops the run.
//
//     DiagnosisRun diagnosis(context, session, RouterLogonResult);
//     diagnosis.setRowChanged([&](int row, TestRowState state) { ... });
//     const DiagnosisOutcome outcome = diagnosis.run(readDiagnosisSettings(context.setupIni));
class DiagnosisRun final {
public:
    DiagnosisRun(AppContext& context, RouterSession& session, TTestResults& RouterLogonResult);

    void setRowChanged(TestRowChanged rowChanged) { m_rowChanged = std::move(rowChanged); }

    // Every row to "not tested", then the checks. Sets CurrentPingAddress before the ping. An
    // abandoned session (the user left) ends the run before its next check.
    DiagnosisOutcome run(const DiagnosisSettings& settings);

private:
    bool checkLogon();
    bool checkAdslLine();
    bool checkPppLink();
    bool checkInternet();
    bool finish(DiagnosisTest test, bool passed, int message);
    void setRow(DiagnosisTest test, TestRowState state);

    AppContext& m_context;
    RouterSession& m_session;
    TTestResults& m_routerLogonResult;
    TestRowChanged m_rowChanged;
    DiagnosisSettings m_settings;
    DiagnosisOutcome m_outcome;
};
