#include "linkwell/linkwellrun.h"

#include "linkwell/saveprogress.h"
#include "linkwell/tfrmadvancesettings.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/tfrmprogress.h"
#include "platform/networkbackend.h"
#include "router/routersession.h"

namespace {

NetworkBackend& backendOr(NetworkBackend* given, std::unique_ptr<NetworkBackend>& own) {
    if (given != nullptr)
        return *given;
    own = makeNetworkBackend();
    return *own;
}

} // namespace

LinkwellRun::LinkwellRun(Pacer& pacer, LinkwellMessages& messages, NetworkBackend* backend)
    : m_pc(realLinkwellPc(backendOr(backend, m_ownBackend), pacer)) {
    m_session = std::make_unique<RouterSession>(pacer);
    m_progress = std::make_unique<TfrmProgress>();
    m_saveProgress = std::make_unique<SaveProgress>(*m_progress);
    m_advanceSettings = std::make_unique<TfrmAdvanceSettings>(messages);
    // The main window comes first of the windows a user sees, so it owns the task-bar button.
    m_main = std::make_unique<TfrmLinkwellMain>(*m_session, *m_saveProgress, messages, m_pc,
                                                *m_advanceSettings, m_state);
    m_logon = std::make_unique<TfrmLinkwellLogon>(*m_session, messages, m_state);
}

LinkwellRun::~LinkwellRun() = default;

bool LinkwellRun::start() {
    m_logon->exec();
    if (m_state.LogonCancelled || m_state.LogonAddress.isEmpty())
        return false;
    m_main->show();
    return true;
}
