#include "router/commands/ispaccount.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/commandtext.h"
#include "router/commands/ispreplies.h"
#include "router/replyvalue.h"
#include "router/routersession.h"

namespace {

constexpr int kSaveProgressRange = 10;
constexpr int kSavePasses = 10;
constexpr int kLoadProgressRange = 30;
constexpr int kLoadPasses = 30;
constexpr int kLoadPassMs = 200;

void sendAccount(RouterSession& session, const QString& accountName, const QString& password) {
    session.SendRouterLine(QStringLiteral("pppoe set transport wanlink username ") + accountName);
    session.SendRouterLine(QStringLiteral("pppoe set transport wanlink password ") + password);
}

AccountConfirmation pollAccountListing(RouterSession& session, Progress& progress,
                                       const QString& accountName, const QString& password) {
    AccountConfirmation confirmed;
    Pacer& pacer = session.pacer();
    LineScanCursor cursor;
    // Without touching what the passes find: would this listing confirm the account?
    const PollScope poll(session, [&] {
        AccountConfirmation probe = confirmed;
        confirmAccountListing(session.RouterOutput().lines(), accountName, password, probe);
        return probe.both();
    });
    for (int pass = 1; pass <= kSavePasses && !confirmed.both(); ++pass) {
        session.RouterOutput().clear();
        session.SendRouterLine(QStringLiteral("pppoe show transport wanlink"));
        pacer.processMessages();
        progress.setPosition(pass);
        pacer.sleep(1500);
        confirmAccountListing(cursor, session.RouterOutput(), accountName, password, confirmed);
    }
    return confirmed;
}

// One LoadISPInfo: three listings, their passes, and the bar when it is shown.
class IspLoad {
public:
    IspLoad(RouterSession& session, Progress& progress, bool showProgress)
        : m_session(session)
        , m_progress(progress)
        , m_showProgress(showProgress) {}

    void setBar(int position) {
        if (m_showProgress)
            m_progress.setPosition(position);
    }
    void closeBar() {
        if (m_showProgress)
            m_progress.close();
    }

    // Every pass runs; a pass that reads a value puts the bar back to 0.
    void readInterface(const QString& command,
                       bool (*scan)(LineScanCursor&, const RouterOutputBuffer&, TTRouterUserInfo&),
                       TTRouterUserInfo& info) {
        send(command);
        LineScanCursor cursor;
        for (int pass = 1; pass <= kLoadPasses; ++pass) {
            m_session.pacer().processMessages();
            m_session.pacer().sleep(kLoadPassMs);
            setBar(pass);
            if (scan(cursor, m_session.RouterOutput(), info))
                setBar(0);
        }
    }

    void readAccount(bool splitRealm, const QString& transport, TTRouterUserInfo& info) {
        send(QStringLiteral("pppoe show transport ") + transport);
        Pacer& pacer = m_session.pacer();
        LineScanCursor cursor;
        for (int pass = 1; pass <= kLoadPasses; ++pass) {
            setBar(pass);
            pacer.processMessages();
            pacer.sleep(kLoadPassMs);
            if (scanAccountListing(cursor, m_session.RouterOutput(), splitRealm, info)) {
                setBar(kLoadProgressRange);
                pacer.processMessages();
                return;
            }
        }
    }

private:
    void send(const QString& command) {
        m_session.RouterOutput().clear();
        m_session.SendRouterLine(command, RouterSession::LineEnd::CrLfAndEmptyLine);
    }

    RouterSession& m_session;
    Progress& m_progress;
    bool m_showProgress;
};

} // namespace

RouterResult SaveISPInfo(RouterSession& session, Progress& progress, const QString& accountName,
                         const QString& password) {
    if (!valuesArePlain({accountName, password}))
        return {RouterOutcome::RefusedBeforeSending};
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    RouterResult result{RouterOutcome::NotConnected};
    if (session.RouterConnected()) {
        progress.show(QStringLiteral("Saving ISP information..."), kSaveProgressRange);
        pacer.processMessages();
        const RouterReplyMark mark = markReplies(session);
        sendAccount(session, accountName, password);
        pacer.sleep(2000);
        const AccountConfirmation confirmed =
            pollAccountListing(session, progress, accountName, password);
        result = routerResult(session, mark, confirmed.both());
    }
    progress.setPosition(kSaveProgressRange);
    pacer.processMessages();
    pacer.sleep(1000);
    progress.close();
    return result;
}

void LoadISPInfo(RouterSession& session, Progress& progress, bool splitRealm, bool showProgress,
                 const QString& transport, TTRouterUserInfo& info) {
    if (!valuesArePlain({transport}))
        return;
    IspLoad load(session, progress, showProgress);
    if (showProgress)
        progress.show(QStringLiteral("Loading ISP information..."), kLoadProgressRange);
    session.pacer().processMessages();
    if (!session.RouterConnected()) {
        load.closeBar();
        return;
    }
    load.readInterface(QStringLiteral("ip show interface iplan"), scanLanListing, info);
    load.readInterface(QStringLiteral("ip show interface ipwan"), scanWanListing, info);
    load.readAccount(splitRealm, transport, info);
    load.closeBar();
}

QString ReadPPPRemoteAddress(RouterSession& session) {
    if (!session.RouterConnected())
        return {};
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    session.SendRouterLine(QStringLiteral("pppoe show transport wanlink"));
    pacer.sleep(1000);
    LineScanCursor cursor;
    for (int pass = 1; pass <= 10; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
        const QString line = cursor.firstLineContaining(session.RouterOutput(),
                                                        QStringLiteral("Remote NCP Address:"));
        if (!line.isEmpty())
            return ReplyValue(line, QLatin1Char(':'), 1);
    }
    return {};
}
