#include "wizard/voipsubmit.h"

#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/progress.h"
#include "router/commands/routersettingsstate.h"
#include "router/commands/voipinfo.h"
#include "router/routersession.h"

namespace {

TVoIPSetings clearedLineSettings() {
    TVoIPSetings settings;
    settings.registrar = QStringLiteral("None");
    settings.registrarPort = QStringLiteral("0");
    settings.regExpires = QStringLiteral("0");
    settings.userDomain = QStringLiteral("None");
    settings.outboundProxy = QStringLiteral("None");
    settings.outboundProxyPort = QStringLiteral("0");
    return settings;
}

// A line whose settings dialog was never opened has no SIP values of its own yet.
bool neverGiven(const TVoIPSetings& settings) {
    return settings.registrar.isEmpty() && settings.registrarPort.isEmpty() &&
           settings.regExpires.isEmpty() && settings.userDomain.isEmpty() &&
           settings.outboundProxy.isEmpty() && settings.outboundProxyPort.isEmpty();
}

void fillIfEmpty(QString& value, const QString& offer) {
    if (value.isEmpty())
        value = offer;
}

// Such a line is stored with the endpoint's own values, as the router shows them, so that the
// store keeps them instead of blanking them; ports and refresh time the router leaves empty take
// what the settings dialog offers.
void takeRouterValues(RouterSession& session, Progress& progress, const QString& endpoint,
                      TVoIPSetings& settings) {
    TRouterVoIPInfo info;
    progress.show(QStringLiteral("Reading VoIP information..."), 1);
    LoadVoIPInfo(session, endpoint, info);
    progress.close();
    settings = info.sipSettings;
    fillIfEmpty(settings.registrarPort, QStringLiteral("5060"));
    fillIfEmpty(settings.regExpires, QStringLiteral("3600"));
    fillIfEmpty(settings.outboundProxyPort, QStringLiteral("5060"));
}

struct LineStore {
    RouterSession& session;
    Progress& progress;
    const VoipSubmitInput& input;
    VoipSubmitResult& result;

    // The outcome stays true only while every store is confirmed.
    bool operator()(TVoIPSetings& settings, const QString& password, const QString& number,
                    const QString& endpoint) const {
        if (neverGiven(settings))
            takeRouterValues(session, progress, endpoint, settings);
        const RouterResult stored =
            SaveVoIPInfo(session, progress, true, input.silenceSuppression, true, settings,
                         password, number, endpoint, input.rtpPort);
        const int line = endpoint.toInt();
        if (stored)
            result.storedLines.append(line);
        else
            result.failedLines.append({line, stored.outcome});
        return result.failedLines.isEmpty();
    }
};

} // namespace

VoipSubmitResult SubmitVoipLines(RouterSession& session, Progress& progress,
                                 MessagePresenter& presenter, RouterSettingsState& records,
                                 const VoipSubmitInput& input) {
    VoipSubmitResult result;
    const LineStore store{session, progress, input, result};
    if (input.line1.shown) {
        const VoipLineEntry& line = input.line1;
        if (line.number.isEmpty()) {
            presenter.showAppMessage(AppMessage::VoipNumberEmpty);
            result.focus = VoipSubmitFocus::Number1;
            return result;
        }
        if (line.password.isEmpty() &&
            presenter.showAppMessage(AppMessage::VoipPasswordEmpty) != MessageAnswer::Ok) {
            result.focus = VoipSubmitFocus::Password1;
            return result;
        }
        result.outcome =
            store(records.Line1SipSettings, line.password, line.number, QStringLiteral("1"));
    }
    if (!input.line2.shown || session.abandoned())
        return result;
    const VoipLineEntry& line = input.line2;
    if (line.number.isEmpty()) {
        if (!line.password.isEmpty())
            return result;
        records.Line2SipSettings = clearedLineSettings();
        result.outcome = store(records.Line2SipSettings, QString(), QString(), QStringLiteral("2"));
        return result;
    }
    if (line.password.isEmpty() &&
        presenter.showAppMessage(AppMessage::VoipPasswordEmpty) != MessageAnswer::Ok) {
        result.focus = VoipSubmitFocus::Password2;
        return result;
    }
    result.outcome =
        store(records.Line2SipSettings, line.password, line.number, QStringLiteral("2"));
    return result;
}
