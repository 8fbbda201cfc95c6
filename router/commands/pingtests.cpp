#include "platform/pacer.h"
#include "platform/pinger.h"
#include "router/commands/commandtext.h"
#include "router/commands/diagnostictests.h"
#include "router/routerresult.h"
#include "router/routersession.h"

namespace {

constexpr int kRouterPingCycles = 11;
const QString kReceivedMarker = QStringLiteral("Received = 1");

// Messages are processed before each line is read, as the router's replies keep coming. Each
// pass reads on from `scanned`, so a flood costs its new lines only.
bool scanForReply(RouterSession& session, qsizetype& scanned) {
    const RouterOutputBuffer& output = session.RouterOutput();
    const qsizetype lines = output.size();
    if (scanned > lines)
        scanned = 0;
    for (; scanned < lines && scanned < output.size(); ++scanned) {
        session.pacer().processMessages();
        if (output.lines().at(scanned).contains(kReceivedMarker))
            return true;
    }
    return false;
}

} // namespace

void PingFromRouter(RouterSession& session, const QString& address, TTestResults& result) {
    result.routerPingOk = false;
    result.routerStoppedAnswering = false;
    if (!valuesArePlain({address}))
        return;
    Pacer& pacer = session.pacer();
    pacer.sleep(2000);
    if (!session.RouterConnected()) {
        session.RouterOutput().clear();
        return;
    }
    const QString command = QStringLiteral("ip ping ") + address;
    const RouterReplyMark mark = markReplies(session);
    session.SendRouterLine(command);
    qsizetype scanned = 0;
    const PollScope poll(session, [&session] {
        return session.RouterOutput().indexOfLineContaining(kReceivedMarker) >= 0;
    });
    for (int cycle = 1; cycle <= kRouterPingCycles; ++cycle) {
        pacer.processMessages();
        pacer.sleep(300);
        session.SendRouterLine(QString());
        session.SendRouterLine(command);
        session.SendRouterLine(QString());
        if (scanForReply(session, scanned)) {
            result.routerPingOk = true;
            return;
        }
    }
    result.routerStoppedAnswering = routerStoppedAnswering(session, mark);
    session.RouterOutput().clear();
}

void PingFromPC(Pinger& pinger, const QString& address, TTestResults& result) {
    if (!pinger.isOpen())
        pinger.open();
    const PingReply reply = pinger.pingHost(address, kPcPingTimeoutMs);
    result.pcPingOk = reply.replyCount == 1;
}

void PingFromPC(const QString& address, TTestResults& result) {
    Pinger pinger;
    PingFromPC(pinger, address, result);
}
