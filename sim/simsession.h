#pragma once

#include "sim/linesplitter.h"
#include "sim/reply.h"
#include "sim/replywriter.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTimer>

class QTcpSocket;
class SimRouter;

// One client connection: the logon dialogue, then command lines, each answered with its reply
// lines and the prompt. Everything is event-driven, so a slow or silent client holds up no
// other session; whatever it sends costs this session at most.
class SimSession final : public QObject {
    Q_OBJECT

public:
    SimSession(SimRouter& router, QTcpSocket* socket, int id);

    int id() const { return m_id; }
    // Sends what is queued (when the router goes down: nothing more), then closes.
    void closeSession();
    // A piece of a reply waits on its delay (slow replies, chunk gaps), TCP holds written
    // bytes back until earlier ones are acknowledged, bytes either end sent have not reached
    // the other's receive queue yet (a client on this machine), or what came in is unread:
    // all of it goes on without the client doing anything. Bytes held back by a full receive
    // window wait on the client.
    bool replyUnderWay() const;
    // The router's address this session came in on.
    QHostAddress localAddress() const;
    // Drops the connection at once.
    void abortSession();
    // The router's address this session came in on went away: from now on nothing the client
    // sends arrives and nothing goes back, and the connection is never closed from here.
    void loseAddress();
    bool addressLost() const { return m_addressLost; }

signals:
    void finished(SimSession* session);

private:
    enum class Stage { UserName, Password, Commands };

    void onReadyRead();
    void onDisconnected();
    void handleLine(const QString& line, const QByteArray& ending);
    void handleUserName(const QString& line);
    void handlePassword(const QString& line);
    void handleCommand(const QString& line);
    QList<OutputPiece> replyPieces(const Reply& reply);
    void send(const QStringList& lines, bool prompt, bool closeAfter = false);
    void enqueue(QList<OutputPiece> pieces, bool closeAfter);
    void pump();

    SimRouter& m_router;
    QTcpSocket* m_socket;
    int m_id;
    LineSplitter m_splitter;
    QList<OutputPiece> m_queue;
    QTimer m_timer;
    bool m_waited = false;
    bool m_closing = false;
    Stage m_stage = Stage::UserName;
    QString m_userName;
    int m_failedLogons = 0;
    int m_commands = 0;
    bool m_consoleMode = false;
    bool m_addressLost = false;
};
