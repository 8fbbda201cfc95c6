/*
 * Runs one client's connection, from the greeting through the logon to the commands. Received
 * bytes are split into lines, and each line goes to the handler of the current stage: user name,
 * password or commands. Replies become pieces in a queue, which pump() writes in order, waiting on
 * the timer where a piece asks for a delay. The router's state and faults are shared with the
 * other sessions, so a command here can change what they see. Once the session is closing, or has
 * lost its address, nothing more is written.
 */
#include "sim/simsession.h"

#include "sim/commands.h"
#include "sim/simrouter.h"
#include "sim/tcppeer.h"
#include "sim/tcpsendqueue.h"
#include "sim/transcript.h"

#include <QTcpSocket>

namespace {

constexpr int kMaxFailedLogons = 3;
// A client that sends and never reads is dropped before its replies pile up without end.
constexpr qint64 kMaxUnsentBytes = 64 * 1024 * 1024;
// Replies wait in the queue while a latency or piece fault paces them; a client that keeps
// sending faster than they go out is dropped likewise.
constexpr qsizetype kMaxQueuedPieces = 1000000;

} // namespace

SimSession::SimSession(SimRouter& router, QTcpSocket* socket, int id)
    : QObject(&router)
    , m_router(router)
    , m_socket(socket)
    , m_id(id)
    , m_timer(this) {
    m_socket->setParent(this);
    // Without this the system may hold small writes back and join them, which would blur replies
    // sent in pieces or byte by byte.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SimSession::pump);
    connect(m_socket, &QTcpSocket::readyRead, this, &SimSession::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &SimSession::onDisconnected);
    // With closeOnConnect the router closes the session once it is in its list; a greeting queued
    // here would go out before that.
    if (m_router.faults().silent || m_router.faults().closeOnConnect || m_router.hung())
        return;
    const QByteArray greeting = ReplyWriter(m_router.faults()).greeting();
    if (!greeting.isEmpty())
        enqueue({{greeting, 0, false}}, false);
}

// Queued pieces are dropped, but bytes already written to the socket are still sent before it
// disconnects. `m_closing` is set first because the disconnect may be reported from inside the
// call.
void SimSession::closeSession() {
    if (m_closing)
        return;
    m_closing = true;
    m_queue.clear();
    m_timer.stop();
    m_socket->disconnectFromHost();
}

bool SimSession::replyUnderWay() const {
    // The timer runs only while the first queued piece waits out its delay, so there is output
    // still to come.
    if (m_timer.isActive())
        return true;
    const qintptr descriptor = m_socket->socketDescriptor();
    const TcpSendQueue queue = tcpSendQueue(descriptor);
    if ((queue.unsent > 0 || m_socket->bytesToWrite() > 0) && queue.inFlight > 0)
        return true;
    const TcpPeerGap gap = tcpPeerGap(descriptor);
    if (gap.toPeer > 0)
        return true;
    // A closing socket reads no more.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        return false;
    return gap.unread > 0 || gap.fromPeer > 0;
}

QHostAddress SimSession::localAddress() const {
    return m_socket->localAddress();
}

// Unlike closeSession(), this also throws away what the socket has not sent yet, so a client that
// does not read can not keep it open.
void SimSession::abortSession() {
    m_closing = true;
    m_queue.clear();
    m_timer.stop();
    m_socket->abort();
}

// The socket stays open and is still read, but handleLine() drops what arrives and enqueue() takes
// no more replies.
void SimSession::loseAddress() {
    m_addressLost = true;
    m_queue.clear();
    m_timer.stop();
}

// The router takes the session off its list on finished(), before the object goes. Deletion is
// deferred because this can run inside pump() or abortSession(), which still use the object.
void SimSession::onDisconnected() {
    m_closing = true;
    m_timer.stop();
    emit finished(this);
    deleteLater();
}

void SimSession::onReadyRead() {
    const QList<LineSplitter::Line> lines = m_splitter.feedLines(m_socket->readAll());
    for (const LineSplitter::Line& line : lines) {
        // One read can bring several lines, and an earlier one may have closed the session; the
        // rest are then neither run nor put in the transcript.
        if (m_closing)
            return;
        // This LF belongs to a line already handled at its CR, so only the transcript is
        // corrected. Taken as a line of its own, the LF after a user name could count as an empty,
        // wrong password.
        if (line.lfAfterCr) {
            m_router.transcript().endInCrLf(m_id);
            continue;
        }
        handleLine(QString::fromUtf8(line.text), line.ending);
    }
}

void SimSession::handleLine(const QString& line, const QByteArray& ending) {
    // What is sent to an address the router no longer has never reaches it.
    if (m_addressLost)
        return;
    // The line is recorded before the silent and hung checks, so the transcript also shows what
    // got no answer.
    m_router.transcript().add(m_id, line, ending);
    if (m_router.faults().silent || m_router.hung())
        return;
    switch (m_stage) {
    case Stage::UserName:
        handleUserName(line);
        return;
    case Stage::Password:
        handlePassword(line);
        return;
    case Stage::Commands:
        handleCommand(line);
        return;
    }
}

void SimSession::handleUserName(const QString& line) {
    if (line.isEmpty())
        return;
    // Any name is taken here; a wrong one is refused only after its password, with the same text
    // as a wrong password.
    m_userName = line;
    m_stage = Stage::Password;
    if (!m_router.faults().noPasswordPrompt)
        send({QStringLiteral("Password:")}, false);
}

void SimSession::handlePassword(const QString& line) {
    const SimFaults& faults = m_router.faults();
    const bool accepted = m_userName == QLatin1String("admin") &&
                          line == m_router.state().adminPassword && !faults.refusePassword;
    if (accepted) {
        m_stage = Stage::Commands;
        send({QStringLiteral("Login successful.")}, true, faults.closeAfterLogon);
        return;
    }
    // The count runs over the whole connection and a new user name does not reset it: the third
    // failure closes the session, even with repromptPassword.
    ++m_failedLogons;
    const bool last = m_failedLogons >= kMaxFailedLogons;
    // Asking again keeps the user name: the next line is a password for it.
    if (faults.repromptPassword && !last) {
        send({QStringLiteral("Login failed"), QStringLiteral("Password:")}, false);
        return;
    }
    m_stage = Stage::UserName;
    send({QStringLiteral("Login failed")}, false, last);
}

void SimSession::handleCommand(const QString& line) {
    // Blank lines are run but not counted. With silentAfterCommands at 2, commands 1 and 2 are
    // answered and the third is dropped without being run; with closeAfterCommands at 2, the
    // second still gets its reply before the close.
    if (!line.trimmed().isEmpty())
        ++m_commands;
    const QString& hangAt = m_router.faults().hangAtCommand;
    if (!hangAt.isEmpty() && line.startsWith(hangAt)) {
        m_router.hang();
        return;
    }
    const QString& closeAt = m_router.faults().closeAtCommand;
    if (!closeAt.isEmpty() && line.startsWith(closeAt)) {
        closeSession();
        return;
    }
    const int answered = m_router.faults().silentAfterCommands;
    if (answered > 0 && m_commands > answered)
        return;
    CommandContext context{m_router.state(), m_router.faults(), m_consoleMode};
    Reply reply = runCommand(context, line);
    // This may close this very session or take its address away; the reply built below is then
    // never written.
    m_router.followLanAddress();
    QList<OutputPiece> pieces = replyPieces(reply);
    const SimFaults& faults = m_router.faults();
    if (faults.closeMidReply && m_commands == 1)
        pieces = ReplyWriter::cutInHalf(pieces);
    const bool enough = faults.closeAfterCommands > 0 && m_commands >= faults.closeAfterCommands;
    // The router stops listening before its reply goes out, so whoever reconnects on seeing
    // the close finds it away, not about to drop them.
    if (reply.action == Reply::Action::Restart)
        m_router.restartAfterReply(this);
    enqueue(pieces, enough || reply.action == Reply::Action::Logout ||
                        reply.action == Reply::Action::Restart);
}

// For a save this does the saving too, as the text depends on how it went, so it must be called
// just once per command. A failed or refused save keeps its prompt whatever noPromptAfterSave
// says.
QList<OutputPiece> SimSession::replyPieces(const Reply& reply) {
    const ReplyWriter writer(m_router.faults());
    switch (reply.action) {
    case Reply::Action::None:
        return writer.reply(reply.lines, true);
    case Reply::Action::Logout:
    case Reply::Action::Restart:
        return writer.reply(reply.lines, false);
    case Reply::Action::Save:
        break;
    }
    if (m_router.faults().refuseSave)
        return writer.reply(reply.lines +
                                QStringList{QStringLiteral("Failed: configuration storage is not "
                                                           "writable (code 0x21)")},
                            true);
    QString error;
    if (!m_router.saveConfig(&error))
        return writer.reply(reply.lines + QStringList{QStringLiteral("Error: ") + error}, true);
    return writer.reply(reply.lines + QStringList{QStringLiteral("Configuration saved.")},
                        !m_router.faults().noPromptAfterSave);
}

void SimSession::send(const QStringList& lines, bool prompt, bool closeAfter) {
    enqueue(ReplyWriter(m_router.faults()).reply(lines, prompt), closeAfter);
}

void SimSession::enqueue(QList<OutputPiece> pieces, bool closeAfter) {
    if (m_addressLost)
        return;
    if (closeAfter) {
        // The close travels on the last piece and so waits for all output before it; a reply
        // without pieces gets an empty one to carry it.
        if (pieces.isEmpty())
            pieces.append(OutputPiece{});
        pieces.last().closeAfter = true;
    }
    m_queue.append(pieces);
    if (m_queue.size() > kMaxQueuedPieces) {
        abortSession();
        return;
    }
    // While the timer runs, `m_waited` is already set, so calling pump() now would send the first
    // piece before its delay is over.
    if (!m_timer.isActive())
        pump();
}

void SimSession::pump() {
    while (!m_queue.isEmpty() && !m_closing) {
        OutputPiece& head = m_queue.first();
        // A piece with a delay of 50 takes two calls: the first sets `m_waited`, starts the timer
        // and returns, the second comes 50 ms later, skips the wait and writes. The flag is then
        // cleared so that the next piece waits its own time.
        if (head.delayMs > 0 && !m_waited) {
            m_waited = true;
            m_timer.start(head.delayMs);
            return;
        }
        m_waited = false;
        // `head` refers into the queue and is no longer valid after this; the copy also outlasts
        // the clearing of the queue below.
        const OutputPiece piece = m_queue.takeFirst();
        m_socket->write(piece.bytes);
        // Flushing after each piece hands it to the system on its own, where the socket's buffer
        // would otherwise join it with the next.
        m_socket->flush();
        if (m_socket->bytesToWrite() > kMaxUnsentBytes) {
            m_closing = true;
            m_queue.clear();
            m_socket->abort();
            return;
        }
        if (piece.closeAfter) {
            m_closing = true;
            m_queue.clear();
            m_socket->disconnectFromHost();
            return;
        }
    }
}
