#include "utility/diagnosticsrun.h"

#include "platform/appmessages.h"
#include "platform/pinger.h"
#include "router/commands/diagnostictests.h"
#include "router/commands/ispaccount.h"
#include "router/commands/routersettingsstate.h"
#include "router/commands/wirelessinfo.h"
#include "router/routerlogon.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

namespace {

constexpr int kLogonLine = 1;
constexpr int kWirelessLine = 2;
constexpr int kAdslLine = 3;
constexpr int kPppLine = 4;
constexpr int kRouterPingLine = 5;
constexpr int kPcPingLine = 6;
constexpr int kVoipLine = 7;

const QString kRegistered = QStringLiteral("registered");

} // namespace

DiagnosticsRun::DiagnosticsRun(RouterSession& session, Pinger& pinger, Progress& progress,
                               TTestResults& RouterLogonResult, RouterSettingsState& records)
    : m_session(session)
    , m_pinger(pinger)
    , m_progress(progress)
    , m_routerLogonResult(RouterLogonResult)
    , m_records(records) {}

void DiagnosticsRun::reset(const DiagnosticsSettings& settings) {
    m_outcome = DiagnosticsOutcome();
    const int lines = settings.voipEnabled ? kVoipLine : kPcPingLine;
    for (int line = 1; line <= lines; ++line)
        setLine(line, TestRowState::NotTested, kNotTestedLabel);
}

DiagnosticsOutcome DiagnosticsRun::run(const DiagnosticsSettings& settings,
                                       const RouterAddress& address, const QString& password) {
    if (m_running) {
        DiagnosticsOutcome busy;
        busy.stoppedAtLine = kAlreadyRunning;
        return busy;
    }
    m_running = true;
    m_settings = settings;
    reset(settings);
    if (checkLogon(address, password)) {
        checkWireless();
        if (checkAdslLine() && checkPppLink() && checkRouterPing() && checkPcPing() &&
            m_settings.voipEnabled)
            checkVoip();
    }
    m_running = false;
    return m_outcome;
}

void DiagnosticsRun::setLine(int line, TestRowState state, const QString& label) {
    DiagnosticLine& entry = m_outcome.lines[static_cast<std::size_t>(line - 1)];
    entry.state = state;
    entry.label = label;
    if (m_hooks.lineChanged)
        m_hooks.lineChanged(line, entry);
}

void DiagnosticsRun::startLine(int line) {
    setLine(line, TestRowState::Testing, kTestingLabel);
}

// The failed picture first, then the message, then the label: the user reads the message
// while the line still says what was being tested.
bool DiagnosticsRun::stop(int line, int message, const QString& label) {
    const QString testing = m_outcome.lines[static_cast<std::size_t>(line - 1)].label;
    setLine(line, TestRowState::Failed, testing);
    m_outcome.stoppedAtLine = line;
    m_outcome.message = message;
    if (message != 0 && m_hooks.showMessage)
        m_hooks.showMessage(message);
    setLine(line, TestRowState::Failed, label);
    return false;
}

bool DiagnosticsRun::checkLogon(const RouterAddress& address, const QString& password) {
    startLine(kLogonLine);
    TTestResults result;
    RouterLogon(m_session, password, address, result);
    m_routerLogonResult = result;
    if (m_hooks.bringToFront)
        m_hooks.bringToFront();
    if (!m_routerLogonResult.logonOk)
        return stop(kLogonLine, AppMessage::RouterNotReachable, kFailedTestLabel);
    setLine(kLogonLine, TestRowState::Passed, kPassedTestLabel);
    return true;
}

void DiagnosticsRun::checkWireless() {
    startLine(kWirelessLine);
    TWirelessInfo& wireless = m_records.WirelessSettings;
    LoadWirelessInfo(m_session, wireless);
    if (wireless.wirelessEnabled)
        setLine(kWirelessLine, TestRowState::Passed, wirelessEnabledLabel(wireless.essid));
    else
        setLine(kWirelessLine, TestRowState::Failed, kWirelessDisabledLabel);
}

bool DiagnosticsRun::checkAdslLine() {
    startLine(kAdslLine);
    TTestResults result;
    TestAdslLine(m_session, result);
    m_routerLogonResult = result;
    if (!m_routerLogonResult.lineSynchronised)
        return stop(kAdslLine, AppMessage::LineNotSynchronised, kFailedTestLabel);
    setLine(kAdslLine, TestRowState::Passed, adslLineLabel(m_routerLogonResult));
    return true;
}

bool DiagnosticsRun::checkPppLink() {
    startLine(kPppLine);
    TTestResults result;
    TestPppLink(m_session, result);
    m_routerLogonResult = result;
    if (!m_routerLogonResult.pppOpen)
        return stop(kPppLine, AppMessage::PanelPppLinkNotUp, kPppFailedLabel);
    TTRouterUserInfo& account = m_records.RouterUserInfo;
    LoadISPInfo(m_session, m_progress, true, false, QStringLiteral("wanlink"), account);
    setLine(kPppLine, TestRowState::Passed, pppLinkLabel(account));
    return true;
}

// The first test host, then the second; the line names the one that answered.
bool DiagnosticsRun::checkPing(int line, int message, const PingCheck& ping) {
    startLine(line);
    for (const QString& host : {m_settings.firstTestHost, m_settings.secondTestHost}) {
        TTestResults result;
        m_routerLogonResult = ping(host, result);
        if (m_routerLogonResult.routerPingOk || m_routerLogonResult.pcPingOk) {
            setLine(line, TestRowState::Passed, pingedLabel(host));
            return true;
        }
    }
    return stop(line, message, kFailedTestLabel);
}

bool DiagnosticsRun::checkRouterPing() {
    return checkPing(kRouterPingLine, AppMessage::PanelInternetNotReachableFromRouter,
                     [this](const QString& host, TTestResults& result) {
                         PingFromRouter(m_session, host, result);
                         return result;
                     });
}

bool DiagnosticsRun::checkPcPing() {
    return checkPing(kPcPingLine, AppMessage::InternetNotReachableFromPc,
                     [this](const QString& host, TTestResults& result) {
                         PingFromPC(m_pinger, host, result);
                         return result;
                     });
}

// Port 1 decides alone; port 2's result joins port 1's on a second line of the label.
void DiagnosticsRun::checkVoip() {
    startLine(kVoipLine);
    bool port1Passed = false;
    if (m_settings.voipLine1) {
        if (!checkVoipPort(1, m_outcome.voipPort1))
            return;
        port1Passed = true;
    }
    if (!m_settings.voipLine2)
        return;
    TRouterVoIPInfo& info = m_outcome.voipPort2;
    LoadVoIPInfo(m_session, QStringLiteral("2"), info);
    const bool registered = info.registrationStatus == kRegistered;
    const QString text = registered ? voipRegisteredLabel(2, info) : voipStatusLabel(2, info);
    const QString& current = m_outcome.lines[kVoipLine - 1].label;
    const QString label = port1Passed ? current + QLatin1Char('\r') + text : text;
    const bool passed = registered || port1Passed;
    setLine(kVoipLine, passed ? TestRowState::Passed : TestRowState::Failed, label);
}

bool DiagnosticsRun::checkVoipPort(int port, TRouterVoIPInfo& info) {
    LoadVoIPInfo(m_session, QString::number(port), info);
    if (info.registrationStatus != kRegistered) {
        m_outcome.stoppedAtLine = kVoipLine;
        setLine(kVoipLine, TestRowState::Failed, voipStatusLabel(port, info));
        return false;
    }
    setLine(kVoipLine, TestRowState::Passed, voipRegisteredLabel(port, info));
    return true;
}
