#pragma once

#include "linkwell/linkwellpc.h"
#include "linkwell/linkwellstate.h"

#include <memory>

class LinkwellMessages;
class NetworkBackend;
class Pacer;
class RouterSession;
class SaveProgress;
class TfrmAdvanceSettings;
class TfrmLinkwellLogon;
class TfrmLinkwellMain;
class TfrmProgress;

// One run of the configurator: its windows in their order of creation, the router session and
// the PC side; the logon first, then the main window until it ends the program.
class LinkwellRun final {
public:
    // With no backend given, the PC's own network set-up.
    LinkwellRun(Pacer& pacer, LinkwellMessages& messages, NetworkBackend* backend = nullptr);
    ~LinkwellRun();
    LinkwellRun(const LinkwellRun&) = delete;
    LinkwellRun& operator=(const LinkwellRun&) = delete;

    // Shows the logon modally; true when the router accepted it and the main window is shown.
    bool start();

    TfrmLinkwellMain& mainWindow() const { return *m_main; }
    TfrmLinkwellLogon& logonDialog() const { return *m_logon; }
    TfrmAdvanceSettings& advanceSettings() const { return *m_advanceSettings; }
    SaveProgress& progress() const { return *m_saveProgress; }
    RouterSession& session() const { return *m_session; }
    LinkwellPc& pc() { return m_pc; }
    LinkwellState& state() { return m_state; }

private:
    std::unique_ptr<NetworkBackend> m_ownBackend;
    LinkwellState m_state;
    LinkwellPc m_pc;
    std::unique_ptr<RouterSession> m_session;
    std::unique_ptr<TfrmProgress> m_progress;
    std::unique_ptr<SaveProgress> m_saveProgress;
    std::unique_ptr<TfrmAdvanceSettings> m_advanceSettings;
    std::unique_ptr<TfrmLinkwellMain> m_main;
    std::unique_ptr<TfrmLinkwellLogon> m_logon;
};
