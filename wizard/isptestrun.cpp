#include "wizard/isptestrun.h"

#include "config/appcontext.h"
#include "config/setupini.h"
#include "platform/appmessages.h"
#include "router/commands/diagnostictests.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

namespace {

const QString kSection = QStringLiteral("TEST_ISP_SETTINGS_PAGE");

} // namespace

int IspTestSettings::rowOf(IspTest test) const {
    switch (test) {
    case IspTest::PppLink:
        return pppLinkTest ? 0 : -1;
    case IspTest::Internet:
        return internetTest ? (pppLinkTest ? 1 : 0) : -1;
    case IspTest::None:
        break;
    }
    return -1;
}

IspTestSettings readIspTestSettings(const SetupIni& ini) {
    IspTestSettings settings;
    settings.pppLinkTest = ini.readFlag(kSection, QStringLiteral("PPPConnectionTest"));
    settings.internetTest = ini.readFlag(kSection, QStringLiteral("InternetConnectionTest"));
    settings.pingAddress =
        ini.readString(kSection, QStringLiteral("InternetConnectionTestPingAaddres"));
    return settings;
}

IspTestRun::IspTestRun(AppContext& context, RouterSession& session, TTestResults& RouterLogonResult)
    : m_context(context)
    , m_session(session)
    , m_routerLogonResult(RouterLogonResult) {}

void IspTestRun::setRow(IspTest test, TestRowState state) {
    const int row = m_settings.rowOf(test);
    if (row >= 0 && m_rowChanged)
        m_rowChanged(row, state);
}

bool IspTestRun::finish(IspTest test, bool passed, int message) {
    setRow(test, passed ? TestRowState::Passed : TestRowState::Failed);
    if (!passed) {
        m_outcome.failedTest = test;
        m_outcome.message = message;
        m_outcome.routerStoppedAnswering = m_routerLogonResult.routerStoppedAnswering;
    }
    return passed;
}

// The rows keep the pictures of the last run until their check starts.
IspTestOutcome IspTestRun::run(const IspTestSettings& settings) {
    m_settings = settings;
    m_outcome = IspTestOutcome();
    if (settings.pppLinkTest) {
        setRow(IspTest::PppLink, TestRowState::Testing);
        TestPppLink(m_session, m_routerLogonResult);
        if (!finish(IspTest::PppLink, m_routerLogonResult.pppOpen,
                    AppMessage::InternetTestPppLinkNotUp))
            return m_outcome;
    }
    m_session.RouterOutput().clear();
    if (settings.internetTest && !m_session.abandoned()) {
        setRow(IspTest::Internet, TestRowState::Testing);
        m_context.CurrentPingAddress = settings.pingAddress;
        PingFromRouter(m_session, settings.pingAddress, m_routerLogonResult);
        if (!finish(IspTest::Internet, m_routerLogonResult.routerPingOk,
                    AppMessage::InternetNotReachableFromRouter))
            return m_outcome;
    }
    m_session.RouterOutput().clear();
    m_outcome.passed = m_routerLogonResult.pppOpen && m_routerLogonResult.routerPingOk;
    return m_outcome;
}
