#include "router/routerlogon.h"

#include "platform/pacer.h"
#include "router/linescancursor.h"
#include "router/plainroutertext.h"
#include "router/replyvalue.h"
#include "router/routersession.h"

namespace {

constexpr int kLogonPasses = 11;
constexpr int kLogonHalfPassMs = 500;
constexpr int kAfterConnectMs = 500;
constexpr int kMacPasses = 11;
constexpr int kMacPassMs = 200;

// The later verdict replaces the earlier one; success clears the buffer so that it is not
// read again.
void readVerdict(LineScanCursor& cursor, RouterOutputBuffer& output, TTestResults& result) {
    const bool said = cursor.scan(output, [](const QString& line) {
        return line.contains(QLatin1String("Login successful.")) ||
                       line.contains(QLatin1String("Login failed"))
                   ? LineTake::Stop
                   : LineTake::Next;
    });
    if (!said)
        return;
    const QString& line = output.lines().at(cursor.stoppedAt());
    result.logonOk = line.contains(QLatin1String("Login successful."));
    result.logonRefused = !result.logonOk;
    if (result.logonOk)
        output.clear();
}

// All passes run whatever the router says; the password goes out once, at the first prompt.
void runLogonPasses(RouterSession& session, const QString& password, TTestResults& result) {
    Pacer& pacer = session.pacer();
    RouterOutputBuffer& output = session.RouterOutput();
    bool passwordSent = false;
    LineScanCursor promptCursor;
    LineScanCursor verdictCursor;
    for (int pass = 0; pass < kLogonPasses; ++pass) {
        pacer.processMessages();
        pacer.sleep(kLogonHalfPassMs);
        if (!passwordSent &&
            promptCursor.indexOfLineContaining(output, QStringLiteral("Password:")) >= 0) {
            session.SendRouterLine(password);
            passwordSent = true;
        }
        pacer.sleep(kLogonHalfPassMs);
        readVerdict(verdictCursor, output, result);
    }
}

void readMacAddress(RouterSession& session, TTestResults& result) {
    Pacer& pacer = session.pacer();
    RouterOutputBuffer& output = session.RouterOutput();
    output.clear();
    session.SendRouterLine(QStringLiteral("system info"));
    LineScanCursor cursor;
    for (int pass = 0; pass < kMacPasses; ++pass) {
        pacer.sleep(kMacPassMs);
        pacer.processMessages();
        const qsizetype index =
            cursor.indexOfLineContaining(output, QStringLiteral("MAC address:"));
        if (index >= 0) {
            result.macAddress = ReplyValue(output.lines().at(index), QLatin1Char(':'), 1);
            return;
        }
    }
}

void connectAndSettle(RouterSession& session, const RouterAddress& address) {
    session.ConnectRouter(address);
    session.pacer().sleep(kAfterConnectMs);
}

} // namespace

void RouterLogon(RouterSession& session, const QString& password, const RouterAddress& address,
                 TTestResults& result) {
    result.logonOk = false;
    session.RouterOutput().clear();
    // A password that would break the line can never be the router's; nothing is sent.
    if (!isPlainRouterText(password)) {
        result.logonRefused = true;
        return;
    }
    const bool wasConnected = session.RouterConnected();
    if (!wasConnected)
        connectAndSettle(session, address);
    if (!session.RouterConnected())
        return;
    // Every logon runs on a connection of its own.
    if (wasConnected)
        connectAndSettle(session, address);
    session.SendRouterLine(QStringLiteral("admin"));
    runLogonPasses(session, password, result);
    if (result.logonOk && !result.logonRefused)
        readMacAddress(session, result);
}
