#include "wizard/diagnosisrun.h"

#include "config/appcontext.h"
#include "config/setupini.h"
#include "platform/appmessages.h"
#include "router/commands/diagnostictests.h"
#include "router/commands/ispaccount.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

#include <array>

namespace {

const QString kSection = QStringLiteral("DIAGNOSTICS_TEST_PAGE");

constexpr std::array kTests = {DiagnosisTest::Logon, DiagnosisTest::AdslLine,
                               DiagnosisTest::PppLink, DiagnosisTest::Internet};

} // namespace

QString silentRouterText(const QString& check, const QString& button) {
    return QStringLiteral("The router stopped answering during %1, so it could not be tested. "
                          "Check that the router is switched on and that its network cable is "
                          "plugged in; wait until its lights are steady, then press \"%2\" "
                          "again.")
        .arg(check, button);
}

bool DiagnosisSettings::enabled(DiagnosisTest test) const {
    switch (test) {
    case DiagnosisTest::Logon:
        return logonTest;
    case DiagnosisTest::AdslLine:
        return adslLineTest;
    case DiagnosisTest::PppLink:
        return pppLinkTest;
    case DiagnosisTest::Internet:
        return internetTest;
    case DiagnosisTest::None:
        break;
    }
    return false;
}

int DiagnosisSettings::rowOf(DiagnosisTest test) const {
    if (!enabled(test))
        return -1;
    int row = 0;
    for (DiagnosisTest earlier : kTests) {
        if (earlier == test)
            break;
        if (enabled(earlier))
            ++row;
    }
    return row;
}

int DiagnosisSettings::rowCount() const {
    int rows = 0;
    for (DiagnosisTest test : kTests)
        rows += enabled(test) ? 1 : 0;
    return rows;
}

DiagnosisSettings readDiagnosisSettings(const SetupIni& ini) {
    DiagnosisSettings settings;
    settings.logonTest = ini.readFlag(kSection, QStringLiteral("EtherNetLanTest"));
    settings.adslLineTest = ini.readFlag(kSection, QStringLiteral("ADSLSyncronizationTest"));
    settings.pppLinkTest = ini.readFlag(kSection, QStringLiteral("PPPConnectionTest"));
    settings.internetTest = ini.readFlag(kSection, QStringLiteral("InternetConnectionTest"));
    settings.useNcpAddress =
        ini.readFlag(kSection, QStringLiteral("InternetConnectionTestUseNCPServerIP"));
    settings.pingAddress =
        ini.readString(kSection, QStringLiteral("InternetConnectionTestPingAaddres"));
    return settings;
}

DiagnosisRun::DiagnosisRun(AppContext& context, RouterSession& session,
                           TTestResults& RouterLogonResult)
    : m_context(context)
    , m_session(session)
    , m_routerLogonResult(RouterLogonResult) {}

DiagnosisOutcome DiagnosisRun::run(const DiagnosisSettings& settings) {
    m_settings = settings;
    m_outcome = DiagnosisOutcome();
    for (DiagnosisTest test : kTests)
        setRow(test, TestRowState::NotTested);
    // Each check reads only the replies to its own commands.
    for (const auto check : {&DiagnosisRun::checkLogon, &DiagnosisRun::checkAdslLine,
                             &DiagnosisRun::checkPppLink, &DiagnosisRun::checkInternet}) {
        if (m_session.abandoned() || !(this->*check)())
            return m_outcome;
        m_session.RouterOutput().clear();
    }
    const TTestResults& result = m_routerLogonResult;
    m_outcome.passed =
        result.logonOk && result.lineSynchronised && result.pppOpen && result.routerPingOk;
    return m_outcome;
}

void DiagnosisRun::setRow(DiagnosisTest test, TestRowState state) {
    const int row = m_settings.rowOf(test);
    if (row >= 0 && m_rowChanged)
        m_rowChanged(row, state);
}

bool DiagnosisRun::finish(DiagnosisTest test, bool passed, int message) {
    setRow(test, passed ? TestRowState::Passed : TestRowState::Failed);
    if (!passed) {
        m_outcome.failedTest = test;
        m_outcome.message = message;
        m_outcome.routerStoppedAnswering =
            test != DiagnosisTest::Logon && m_routerLogonResult.routerStoppedAnswering;
    }
    return passed;
}

// A refused password ends the installation, so its row keeps the "testing" picture.
bool DiagnosisRun::checkLogon() {
    if (!m_settings.logonTest)
        return true;
    setRow(DiagnosisTest::Logon, TestRowState::Testing);
    const QString password = m_context.setupIni.readString(QStringLiteral("MAIN"),
                                                           QStringLiteral("RouterAdminPassword"));
    m_routerLogonResult = TTestResults();
    RouterLogon(m_session, password, ReadRouterAddress(m_context.setupIni), m_routerLogonResult);
    if (m_routerLogonResult.logonRefused) {
        m_outcome.failedTest = DiagnosisTest::Logon;
        m_outcome.message = AppMessage::WizardPasswordRefused;
        m_outcome.logonRefused = true;
        return false;
    }
    return finish(DiagnosisTest::Logon, m_routerLogonResult.logonOk, AppMessage::NoRouterLogon);
}

bool DiagnosisRun::checkAdslLine() {
    if (!m_settings.adslLineTest)
        return true;
    setRow(DiagnosisTest::AdslLine, TestRowState::Testing);
    TestAdslLine(m_session, m_routerLogonResult);
    return finish(DiagnosisTest::AdslLine, m_routerLogonResult.lineSynchronised,
                  AppMessage::LineNotSynchronised);
}

bool DiagnosisRun::checkPppLink() {
    if (!m_settings.pppLinkTest)
        return true;
    setRow(DiagnosisTest::PppLink, TestRowState::Testing);
    TestPppLink(m_session, m_routerLogonResult);
    return finish(DiagnosisTest::PppLink, m_routerLogonResult.pppOpen, AppMessage::PppLinkNotUp);
}

bool DiagnosisRun::checkInternet() {
    if (!m_settings.internetTest)
        return true;
    setRow(DiagnosisTest::Internet, TestRowState::Testing);
    const QString address =
        m_settings.useNcpAddress ? ReadPPPRemoteAddress(m_session) : m_settings.pingAddress;
    m_context.CurrentPingAddress = address;
    PingFromRouter(m_session, address, m_routerLogonResult);
    return finish(DiagnosisTest::Internet, m_routerLogonResult.routerPingOk,
                  AppMessage::InternetNotReachableFromRouter);
}
