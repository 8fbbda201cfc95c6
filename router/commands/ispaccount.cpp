#include "router/commands/ispaccount.h"

#include "platform/pacer.h"
#include "platform/progress.h"
#include "router/commands/commandtext.h"
#include "router/replyvalue.h"
#include "router/routersession.h"

namespace {

const QString kUserNameMarker = QStringLiteral("Dialout username:");
const QString kPasswordMarker = QStringLiteral("Dialout password:");
constexpr int kSaveProgressRange = 10;
constexpr int kLoadProgressRange = 30;
constexpr int kLoadPasses = 30;
constexpr int kLoadPassMs = 200;

struct Confirmations {
    bool name = false;
    bool password = false;
    bool both() const { return name && password; }
};

// Containment on purpose: the router may list the name with decorations around it.
void confirmFromListing(const RouterOutputBuffer& output, const QString& accountName,
                        const QString& password, Confirmations& confirmed) {
    for (const QString& line : output.lines()) {
        if (line.contains(kUserNameMarker) && line.contains(accountName))
            confirmed.name = true;
        if (line.contains(kPasswordMarker) && line.contains(password))
            confirmed.password = true;
    }
}

void sendAccount(RouterSession& session, const QString& accountName, const QString& password) {
    session.sendDirect(
        commandLine(QStringLiteral("pppoe set transport wanlink username ") + accountName));
    session.sendDirect(
        commandLine(QStringLiteral("pppoe set transport wanlink password ") + password));
}

Confirmations pollAccountListing(RouterSession& session, Progress& progress,
                                 const QString& accountName, const QString& password) {
    Confirmations confirmed;
    Pacer& pacer = session.pacer();
    for (int pass = 1; pass <= 10 && !confirmed.both(); ++pass) {
        session.RouterOutput().clear();
        session.sendDirect(commandLine(QStringLiteral("pppoe show transport wanlink")));
        pacer.processMessages();
        progress.setPosition(pass);
        pacer.sleep(1500);
        confirmFromListing(session.RouterOutput(), accountName, password, confirmed);
    }
    return confirmed;
}

class LoadRun {
public:
    LoadRun(RouterSession& session, Progress& progress, bool showProgress)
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

    void send(const QString& command) {
        m_session.RouterOutput().clear();
        // The extra CR LF makes the router's listing end with an empty line.
        m_session.SendRouterLine(command + QStringLiteral("\r\n"));
    }

    void readLan(TTRouterUserInfo& info) {
        send(QStringLiteral("ip show interface iplan"));
        for (int pass = 1; pass <= kLoadPasses; ++pass) {
            pause(pass);
            for (const QString& line : m_session.RouterOutput().lines()) {
                if (takeIfMarked(line, QStringLiteral("Ipaddr"), info.lanAddress))
                    setBar(0);
                if (takeIfMarked(line, QStringLiteral("Mask"), info.lanMask)) {
                    setBar(0);
                    break;
                }
            }
        }
    }

    void readWan(TTRouterUserInfo& info) {
        send(QStringLiteral("ip show interface ipwan"));
        for (int pass = 1; pass <= kLoadPasses; ++pass) {
            pause(pass);
            for (const QString& line : m_session.RouterOutput().lines()) {
                if (takeIfMarked(line, QStringLiteral("Ipaddr"), info.wanAddress))
                    setBar(0);
            }
        }
    }

    // The password line ends the whole read.
    void readAccount(bool splitRealm, const QString& transport, TTRouterUserInfo& info) {
        send(QStringLiteral("pppoe show transport ") + transport);
        Pacer& pacer = m_session.pacer();
        for (int pass = 1; pass <= kLoadPasses; ++pass) {
            setBar(pass);
            pacer.processMessages();
            pacer.sleep(kLoadPassMs);
            for (const QString& line : m_session.RouterOutput().lines()) {
                if (line.contains(kUserNameMarker))
                    takeAccountName(ReplyValue(line, QLatin1Char(':'), 1), splitRealm, info);
                if (line.contains(kPasswordMarker)) {
                    info.accountPassword = ReplyValue(line, QLatin1Char(':'), 1);
                    setBar(kLoadProgressRange);
                    pacer.processMessages();
                    return;
                }
            }
        }
    }

private:
    void pause(int pass) {
        m_session.pacer().processMessages();
        m_session.pacer().sleep(kLoadPassMs);
        setBar(pass);
    }

    static bool takeIfMarked(const QString& line, const QString& marker, QString& field) {
        if (!line.contains(marker))
            return false;
        field = ReplyValue(line, QLatin1Char(':'), 1);
        return true;
    }

    static void takeAccountName(const QString& name, bool splitRealm, TTRouterUserInfo& info) {
        if (!splitRealm) {
            info.userName = name;
            return;
        }
        // A name without "@" leaves the user part empty and the whole name in the realm.
        const qsizetype at = name.indexOf(QLatin1Char('@'));
        info.userName = at < 0 ? QString() : name.left(at);
        info.realm = at < 0 ? name : name.mid(at);
    }

    RouterSession& m_session;
    Progress& m_progress;
    bool m_showProgress;
};

} // namespace

bool SaveISPInfo(RouterSession& session, Progress& progress, const QString& accountName,
                 const QString& password) {
    if (!valuesArePlain({accountName, password}))
        return false;
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    Confirmations confirmed;
    if (session.RouterConnected()) {
        progress.show(QStringLiteral("Saving ISP information..."), kSaveProgressRange);
        pacer.processMessages();
        sendAccount(session, accountName, password);
        pacer.sleep(2000);
        confirmed = pollAccountListing(session, progress, accountName, password);
    }
    progress.setPosition(kSaveProgressRange);
    pacer.processMessages();
    pacer.sleep(1000);
    progress.close();
    return confirmed.both();
}

void LoadISPInfo(RouterSession& session, Progress& progress, bool splitRealm, bool showProgress,
                 const QString& transport, TTRouterUserInfo& info) {
    if (!valuesArePlain({transport}))
        return;
    LoadRun run(session, progress, showProgress);
    if (showProgress)
        progress.show(QStringLiteral("Loading ISP information..."), kLoadProgressRange);
    session.pacer().processMessages();
    if (!session.RouterConnected()) {
        run.closeBar();
        return;
    }
    run.readLan(info);
    run.readWan(info);
    run.readAccount(splitRealm, transport, info);
    run.closeBar();
}

QString ReadPPPRemoteAddress(RouterSession& session) {
    if (!session.RouterConnected())
        return {};
    Pacer& pacer = session.pacer();
    session.RouterOutput().clear();
    session.sendDirect(commandLine(QStringLiteral("pppoe show transport wanlink")));
    pacer.sleep(1000);
    for (int pass = 1; pass <= 10; ++pass) {
        pacer.processMessages();
        pacer.sleep(100);
        const QString line =
            session.RouterOutput().firstLineContaining(QStringLiteral("Remote NCP Address:"));
        if (!line.isEmpty())
            return ReplyValue(line, QLatin1Char(':'), 1);
    }
    return {};
}
