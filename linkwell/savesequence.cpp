#include "linkwell/savesequence.h"

#include "linkwell/commandsend.h"
#include "linkwell/lanrange.h"
#include "linkwell/linkwellmessages.h"
#include "linkwell/linkwellpc.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/pcadapters.h"
#include "linkwell/routerstatenotes.h"
#include "linkwell/savecommands.h"
#include "linkwell/savereadback.h"
#include "pc/networksetup.h"
#include "platform/networkbackend.h"
#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/ispaccount.h"
#include "router/routeraddress.h"
#include "router/routerlogon.h"
#include "router/routersession.h"

namespace {

const QString kSavingSettings = QStringLiteral("Saving settings to modem.");
const QString kSavingLinkwell = QStringLiteral("Saving Linkwell settings to modem.");
const QString kReleaseStatic = QStringLiteral("Release static IP address.");

void sendAll(RouterSession& session, const QStringList& commands) {
    sendCommands(session, commands);
}

// One save from its first command to its end, with the seams it runs on.
class SaveRun {
public:
    SaveRun(RouterSession& session, Progress& progress, LinkwellMessages& messages, LinkwellPc& pc,
            LogonLoopExit& exit, const SaveSettings& settings)
        : m_session(session)
        , m_pacer(session.pacer())
        , m_progress(progress)
        , m_messages(messages)
        , m_pc(pc)
        , m_exit(exit)
        , m_s(settings)
        , m_range(
              ParseLanRange(settings.localRange, settings.DhcpRangeStart, settings.DhcpRangeEnd)) {
        // A router reached on a port of its own is looked for on that port at its new address.
        const RouterAddress logon = parseRouterAddress(settings.LogonAddress);
        m_logonHost = logon.host;
        QString newAddress = m_range.routerAddress;
        if (logon.valid && settings.LogonAddress.contains(QLatin1Char(':')))
            newAddress += QStringLiteral(":%1").arg(logon.port);
        m_newAddress = parseRouterAddress(newAddress);
    }

    SaveOutcome run() {
        m_progress.show(kSavingSettings, kSaveProgressMaximum);
        m_pacer.processMessages();
        sendRouterSettings();
        relabel(QStringLiteral("Retrieving network card info."));
        const NetworkCardTable table = readAdapterTable(m_pc, m_pacer);
        pause(41, 40);
        // One look-up of the PC's own name for all its adapters.
        m_hostAddress = m_pc.hostAddress();
        for (const TNetworkCardInfo& card : table) {
            if (!leadsToRouter(card))
                continue;
            if (!moveAdapter(card))
                return SaveOutcome::NotSaved;
        }
        if (!reachedAfterTheMove())
            return SaveOutcome::NotSaved;
        return finish();
    }

private:
    void sendRouterSettings() {
        sendAll(m_session, internetLinkCommands(m_s));
        pause(41, 40);
        relabel(kSavingLinkwell);
        sendAll(m_session, siteLinkCommands(m_s));
        sendAll(m_session, routeCommands(m_s));
        pause(41, 40);
        sendAll(m_session, firewallAndDhcpResetCommands());
        pause(11, 200);
        // From here the router answers at its new LAN address.
        sendAll(m_session, lanAddressCommands(m_s));
        pause(11, 200);
    }

    bool leadsToRouter(const TNetworkCardInfo& card) const {
        const bool viaGateway =
            !card.DefaultGateway.isEmpty() && card.DefaultGateway == m_logonHost;
        const bool ownAddress = !m_hostAddress.isEmpty() && card.IPAddress == m_hostAddress;
        return viaGateway || ownAddress;
    }

    bool cardMoved() const { return !m_lastConfigured.isEmpty(); }

    // Steps one adapter into the new range and logs on there; false when the save must stop.
    bool moveAdapter(const TNetworkCardInfo& card) {
        relabel(QStringLiteral("Assigning static IP address."));
        const int result =
            m_pc.setAddress(m_range.rangeEndAddress, QString(), m_range.netmask, card.Description);
        if (result != kNetworkSetupSuccess) {
            // Where the system says why, the user hears it too.
            const QString why =
                IsNetworkSetupRefusal(result)
                    ? NetworkSetupRefusalText(result, m_pc.backend.lastChangeFailure())
                    : QString();
            giveUp(card, adapterNotSetNote(card.Description, m_range.routerAddress, why));
            return false;
        }
        relabel(QStringLiteral("Testing connection."));
        if (!connectionAnswers()) {
            giveUp(card, QStringLiteral(
                             "The utility was unable to establish a connection to the router."));
            return false;
        }
        relabel(QStringLiteral("Connecting."));
        const NewAddressLogon logon = logOnAtNewAddress(kLogonsAtNewAddress, 1);
        if (logon != NewAddressLogon::Accepted) {
            giveUp(card, unsavedRouterNote(m_range.routerAddress, logon, true));
            return false;
        }
        m_lastConfigured = card.Description;
        return true;
    }

    // With no adapter moved, the session of the old address is gone with that address, as a
    // router leaves it silent rather than closing it: the rest goes only over a logon at the
    // new address, or the router would keep nothing of it.
    bool reachedAfterTheMove() {
        if (cardMoved())
            return true;
        relabel(QStringLiteral("Connecting."));
        const NewAddressLogon logon = logOnAtNewAddress(kLogonsAtNewAddress, 1);
        if (logon == NewAddressLogon::Accepted)
            return true;
        m_progress.close();
        m_messages.show(LinkwellMessages::Kind::Error, kLinkwellApplicationTitle,
                        unsavedRouterNote(m_range.routerAddress, logon, false));
        return false;
    }

    bool connectionAnswers() {
        const QString host = m_newAddress.host;
        for (int ping = 0; ping < kConnectionTestPings; ++ping) {
            m_pacer.processMessages();
            if (m_pc.ping(host))
                return true;
        }
        return false;
    }

    // Logons until the router accepts, the user cancels or the limit comes; how they ended.
    NewAddressLogon logOnAtNewAddress(int limit, int stepsPerPass) {
        m_exit.offerCancel(true);
        bool accepted = false;
        bool refused = false;
        bool reached = false;
        int attempts = 0;
        for (; attempts < limit && !accepted && !m_exit.cancelRequested(); ++attempts) {
            TTestResults result;
            RouterLogon(m_session, m_s.LogonPassword, m_newAddress, result);
            for (int step = 0; step < stepsPerPass; ++step)
                m_progress.advance();
            accepted = result.logonOk;
            refused = refused || result.logonRefused;
            reached = reached || (m_session.RouterConnected() && !m_session.RouterSessionClosed());
        }
        m_exit.offerCancel(false);
        if (accepted)
            return NewAddressLogon::Accepted;
        // Cancelled after a try or more, the user hears what those tries met.
        if (attempts == 0)
            return NewAddressLogon::Cancelled;
        if (refused)
            return NewAddressLogon::Refused;
        return reached ? NewAddressLogon::Unanswered : NewAddressLogon::Unreachable;
    }

    // The adapter goes back to automatic addressing; the user learns what the router holds.
    void giveUp(const TNetworkCardInfo& card, const QString& text) {
        m_progress.close();
        m_messages.show(LinkwellMessages::Kind::Error, kLinkwellApplicationTitle, text);
        m_progress.show(kReleaseStatic, kSaveProgressMaximum);
        m_pc.setAddress(QString(), QString(), QString(), card.Description);
        m_progress.close();
    }

    SaveOutcome finish() {
        relabel(kSavingLinkwell);
        // The links go on before the pause, so that the save's prompt comes on its own: a
        // router may cut a reply short at a NUL byte, and with it the prompts after it.
        const QStringList enableSaveRestart = enableSaveRestartCommands();
        sendAll(m_session, dhcpServerCommands(m_s) + enableSaveRestart.mid(0, 2));
        pause(51, 100);
        m_session.RouterOutput().clear();
        sendAll(m_session, enableSaveRestart.mid(2));
        pause(51, 100);
        const bool saveAnswered = promptsIn(m_session.RouterOutput().lines()) > 0;
        const bool released = !m_s.dhcpToBeDisabled && cardMoved();
        if (released) {
            relabel(kReleaseStatic);
            m_pc.setAddress(QString(), QString(), QString(), m_lastConfigured);
            pause(51, 50);
            m_progress.setPosition(0);
        }
        if (!saveAnswered)
            return unconfirmed(SaveUnconfirmed::SaveUnanswered, {}, released);
        // "Saved" only for what the router shows it kept once it is back.
        relabel(QStringLiteral("Waiting for modem to reconnect."));
        if (logOnAtNewAddress(kLogonsAfterRestart, 6) != NewAddressLogon::Accepted)
            return unconfirmed(SaveUnconfirmed::NotBack, {}, released);
        const SavedSettingsCheck check = checkSavedSettings(m_session, m_s);
        if (!check.answered)
            return unconfirmed(SaveUnconfirmed::ReadBackUnanswered, {}, released);
        if (!check.notKept.isEmpty())
            return unconfirmed(SaveUnconfirmed::NotKept, check.notKept, released);
        m_progress.close();
        m_messages.show(LinkwellMessages::Kind::Information, kLinkwellApplicationTitle,
                        savedNote(m_s.dhcpToBeDisabled, !cardMoved()));
        return SaveOutcome::Saved;
    }

    SaveOutcome unconfirmed(SaveUnconfirmed why, const QStringList& notKept, bool released) {
        m_progress.close();
        m_messages.show(
            LinkwellMessages::Kind::Warning, kLinkwellApplicationTitle,
            unconfirmedSaveNote(m_range.routerAddress, why, notKept, released, !cardMoved()));
        return SaveOutcome::SavedUnconfirmed;
    }

    // n ticks of `ms`: each sleeps, moves the bar and lets the window repaint.
    void pause(int ticks, int ms) {
        for (int tick = 0; tick < ticks; ++tick) {
            m_pacer.sleep(ms);
            m_progress.advance();
            m_pacer.processMessages();
        }
    }

    // A new caption over the bar where it stands.
    void relabel(const QString& text) {
        const int position = m_progress.position();
        m_progress.show(text, kSaveProgressMaximum);
        m_progress.setPosition(position);
    }

    RouterSession& m_session;
    Pacer& m_pacer;
    Progress& m_progress;
    LinkwellMessages& m_messages;
    LinkwellPc& m_pc;
    LogonLoopExit& m_exit;
    const SaveSettings& m_s;
    const TIpResult m_range;
    QString m_logonHost;
    RouterAddress m_newAddress;
    QString m_hostAddress;
    QString m_lastConfigured;
};

} // namespace

RouterResult SaveInternetAccountOnly(RouterSession& session, Progress& progress,
                                     const SaveSettings& settings) {
    const RouterResult stored =
        SaveISPInfo(session, progress, settings.internetUserName, settings.internetPassword);
    sendAll(session, enableSaveRestartCommands());
    return stored;
}

SaveOutcome SaveAllSettings(RouterSession& session, Progress& progress, LinkwellMessages& messages,
                            LinkwellPc& pc, LogonLoopExit& exit, const SaveSettings& settings) {
    const SaveOutcome outcome = SaveRun(session, progress, messages, pc, exit, settings).run();
    // A fixed address the save leaves on an adapter (the router's DHCP server is off) stays.
    keepAdapterChanges(pc);
    return outcome;
}
