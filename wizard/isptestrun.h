#pragma once

#include "widgets/testrowstate.h"

#include <QString>

class RouterSession;
class SetupIni;
struct AppContext;
struct TTestResults;

// The two checks of the ISP test page, in their order.
enum class IspTest { None = 0, PppLink = 1, Internet = 2 };

// [TEST_ISP_SETTINGS_PAGE], read when the run starts.
struct IspTestSettings {
    bool pppLinkTest = false;
    bool internetTest = false;
    QString pingAddress;

    // The test's row on the page, or -1 when it is not enabled.
    int rowOf(IspTest test) const;
};

IspTestSettings readIspTestSettings(const SetupIni& ini);

struct IspTestOutcome {
    // The check that failed and stopped the run, or None.
    IspTest failedTest = IspTest::None;
    // The AppMessage for that failure, or 0.
    int message = 0;
    // The failed check got nothing back from the router (silentRouterText names the cause).
    bool routerStoppedAnswering = false;
    // The PPP link and the ping flags of the logon record both hold (InternetTestPassed, move on).
    bool passed = false;
};

// The ISP test page's checks on the connection the diagnosis logged on with: the PPP link,
// then a ping from the router. Flags go into `RouterLogonResult` as in the diagnosis.
class IspTestRun final {
public:
    IspTestRun(AppContext& context, RouterSession& session, TTestResults& RouterLogonResult);

    void setRowChanged(TestRowChanged rowChanged) { m_rowChanged = std::move(rowChanged); }

    IspTestOutcome run(const IspTestSettings& settings);

private:
    void setRow(IspTest test, TestRowState state);
    bool finish(IspTest test, bool passed, int message);

    AppContext& m_context;
    RouterSession& m_session;
    TTestResults& m_routerLogonResult;
    TestRowChanged m_rowChanged;
    IspTestSettings m_settings;
    IspTestOutcome m_outcome;
};
