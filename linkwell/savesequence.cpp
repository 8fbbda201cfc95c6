#include "linkwell/savesequence.h"

#include "linkwell/commandsend.h"
#include "linkwell/lanrange.h"
#include "linkwell/linkwellmessages.h"
#include "linkwell/linkwellpc.h"
#include "linkwell/linkwelltexts.h"
#include "linkwell/pcadapters.h"
#include "linkwell/routerstatenotes.h"
#include "linkwell/savecommands.h"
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
        m_newAddress = m_range.routerAddress;
        if (logon.valid && settings.LogonAddress.contains(QLatin1Char(':')))
            m_newAddress += QStringLiteral(":%1").arg(logon.port);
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
        if (!logOnAtNewAddress(kLogonsAtNewAddress, 1)) {
            giveUp(card, unsavedRouterNote(m_range.routerAddress));
            return false;
        }
        m_lastConfigured = card.Description;
        return true;
    }

    // With no adapter moved, the session of the old address carries the rest, unless the router
    // dropped it with that address: then the save goes on only over a logon at the new one, as
    // commands sent on a closed session are lost and the router would keep nothing.
    bool reachedAfterTheMove() {
        if (!m_lastConfigured.isEmpty() ||
            (m_session.RouterConnected() && !m_session.RouterSessionClosed()))
            return true;
        relabel(QStringLiteral("Connecting."));
        if (logOnAtNewAddress(kLogonsAtNewAddress, 1))
            return true;
        m_progress.close();
        m_messages.show(LinkwellMessages::Kind::Error, kLinkwellApplicationTitle,
                        unsavedRouterNote(m_range.routerAddress));
        return false;
    }

    bool connectionAnswers() {
        const QString host = parseRouterAddress(m_newAddress).host;
        for (int ping = 0; ping < kConnectionTestPings; ++ping) {
            m_pacer.processMessages();
            if (m_pc.ping(host))
                return true;
        }
        return false;
    }

    // Logons until the router accepts, the user cancels or the limit comes.
    bool logOnAtNewAddress(int limit, int stepsPerPass) {
        m_exit.offerCancel(true);
        bool accepted = false;
        for (int attempt = 0; attempt < limit && !accepted && !m_exit.cancelRequested();
             ++attempt) {
            TTestResults result;
            RouterLogon(m_session, m_s.LogonPassword, m_newAddress, result);
            for (int step = 0; step < stepsPerPass; ++step)
                m_progress.advance();
            accepted = result.logonOk;
        }
        m_exit.offerCancel(false);
        return accepted;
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
        sendAll(m_session, dhcpServerCommands(m_s));
        pause(51, 100);
        sendAll(m_session, enableSaveRestartCommands());
        pause(51, 100);
        if (!m_s.dhcpToBeDisabled && !m_lastConfigured.isEmpty()) {
            relabel(kReleaseStatic);
            m_pc.setAddress(QString(), QString(), QString(), m_lastConfigured);
            pause(51, 50);
            m_progress.setPosition(0);
        }
        if (m_s.dhcpToBeDisabled) {
            m_progress.close();
            m_messages.show(LinkwellMessages::Kind::Information, kLinkwellApplicationTitle,
                            QStringLiteral("This application will now exit."));
            return SaveOutcome::Saved;
        }
        relabel(QStringLiteral("Waiting for modem to reconnect."));
        const bool back = logOnAtNewAddress(kLogonsAfterRestart, 6);
        m_progress.close();
        if (!back) {
            m_messages.show(LinkwellMessages::Kind::Warning, kLinkwellApplicationTitle,
                            savedButSilentNote(m_range.routerAddress, !m_lastConfigured.isEmpty()));
            return SaveOutcome::SavedUnconfirmed;
        }
        m_messages.show(LinkwellMessages::Kind::Information, kLinkwellApplicationTitle,
                        QStringLiteral("The router has been successfully updated with the new "
                                       "settings.\r\nThis application will now exit."));
        return SaveOutcome::Saved;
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
    QString m_newAddress;
    QString m_hostAddress;
    QString m_lastConfigured;
};

} // namespace

void SaveInternetAccountOnly(RouterSession& session, Progress& progress,
                             const SaveSettings& settings) {
    SaveISPInfo(session, progress, settings.internetUserName, settings.internetPassword);
    sendAll(session, enableSaveRestartCommands());
}

SaveOutcome SaveAllSettings(RouterSession& session, Progress& progress, LinkwellMessages& messages,
                            LinkwellPc& pc, LogonLoopExit& exit, const SaveSettings& settings) {
    return SaveRun(session, progress, messages, pc, exit, settings).run();
}
