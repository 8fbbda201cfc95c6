#include "router/commands/wirelessinfo.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/commandtext.h"
#include "router/commands/promptwait.h"
#include "router/commands/wirelessreplies.h"
#include "router/replyvalue.h"
#include "router/routersession.h"

namespace {

constexpr int kSaveProgressRange = 20;
constexpr int kPromptPasses = 181;
constexpr int kReadPasses = 10;

bool readListing(RouterSession& session, TWirelessInfo& info) {
    Pacer& pacer = session.pacer();
    LineScanCursor cursor;
    for (int pass = 1; pass <= kReadPasses; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
        if (scanWirelessListing(cursor, session.RouterOutput(), info))
            return true;
    }
    return false;
}

void readConsolePassPhrase(RouterSession& session, TWirelessInfo& info) {
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    for (const char* line : {"console enable", "", "im show imdot1xrsnkey", "exit", ""})
        session.SendRouterLine(QString::fromLatin1(line));
    pacer.sleep(500);
    LineScanCursor cursor;
    for (int pass = 1; pass <= kReadPasses; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
        const QString line = cursor.firstLineContaining(
            session.RouterOutput(), QStringLiteral("ImDot1xRSNKey::passphrase"));
        if (!line.isEmpty()) {
            info.preSharedKey = ReplyValue(line, QLatin1Char('='), 1);
            info.listed |= TWirelessInfo::ListedKey;
            return;
        }
    }
}

QString flagText(bool on) {
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

void sendKey(RouterSession& session, const QString& key) {
    session.SendRouterLine(QStringLiteral("port wireless set WPAPSK-Key ") + key);
    session.SendRouterLine(QStringLiteral("wpa set shared passphrase ") + key);
}

void sendWholeRecord(RouterSession& session, const TWirelessInfo& info) {
    session.SendRouterLine(QStringLiteral("port wireless set Disable ") +
                           flagText(!info.wirelessEnabled));
    session.SendRouterLine(QStringLiteral("port wireless set ESSID ") + info.essid);
    const bool secured = info.wpaEnabled && info.wpa1Enabled;
    session.SendRouterLine(QStringLiteral("port wireless set WPA ") + flagText(secured));
    session.SendRouterLine(QStringLiteral("port wireless set WPAEnableWPA1 ") + flagText(secured));
    sendKey(session, info.preSharedKey);
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("port wireless set DefaultChannel ") +
                           info.defaultChannel);
}

void showSaving(RouterSession& session, Progress& progress, const QString& text) {
    progress.show(text, kSaveProgressRange);
    session.RouterOutput().clear();
    session.pacer().processMessages();
}

} // namespace

void LoadWirelessInfo(RouterSession& session, TWirelessInfo& info) {
    if (!session.RouterConnected())
        return;
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("port wireless show"));
    session.pacer().sleep(500);
    if (readListing(session, info))
        return;
    if (!info.preSharedKey.isEmpty()) {
        // Kept from an earlier read of this run.
        info.listed |= TWirelessInfo::ListedKey;
        return;
    }
    readConsolePassPhrase(session, info);
}

RouterResult SaveWirelessInfo(RouterSession& session, Progress& progress,
                              const TWirelessInfo& info) {
    if (!valuesArePlain({info.essid, info.preSharedKey, info.defaultChannel}))
        return {RouterOutcome::RefusedBeforeSending};
    if (!session.RouterConnected())
        return {RouterOutcome::NotConnected};
    showSaving(session, progress, QStringLiteral("Saving Wireless settings..."));
    const RouterReplyMark mark = markReplies(session);
    sendWholeRecord(session, info);
    return routerResult(session, mark, waitForPromptAfterSave(session, progress, kPromptPasses, 0));
}

RouterResult SaveWirelessKeyAndName(RouterSession& session, Progress& progress, const QString& key,
                                    const QString& essid) {
    if (!valuesArePlain({key, essid}))
        return {RouterOutcome::RefusedBeforeSending};
    if (!session.RouterConnected())
        return {RouterOutcome::NotConnected};
    showSaving(session, progress, QStringLiteral("Saving Wireless Settings..."));
    const RouterReplyMark mark = markReplies(session);
    if (!key.isEmpty())
        sendKey(session, key);
    if (!essid.isEmpty())
        session.SendRouterLine(QStringLiteral("port wireless set ESSID ") + essid);
    session.RouterOutput().clear();
    return routerResult(session, mark, waitForPromptAfterSave(session, progress, kPromptPasses, 0));
}
