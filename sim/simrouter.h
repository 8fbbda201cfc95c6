#pragma once

#include "sim/porthold.h"
#include "sim/routerstate.h"
#include "sim/simconfig.h"
#include "sim/simfaults.h"

#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTimer>

class SimSession;
class Transcript;

// The simulated router: one state shared by every session, the listening socket, saving and
// restarting. Lives on one thread; everything on it is event-driven.
class SimRouter final : public QObject {
    Q_OBJECT

public:
    SimRouter(const SimConfig& config, Transcript& transcript, QObject* parent = nullptr);
    ~SimRouter() override;

    // Loads the state file (when there is one) and starts listening.
    bool start(QString* error);

    QHostAddress address() const { return m_address; }
    quint16 port() const { return m_port; }
    bool isListening() const { return m_server.isListening(); }
    int sessionCount() const { return static_cast<int>(m_sessions.size()); }
    // Takes in what waits for this thread; true when no session has a reply under way.
    bool catchUp();

    RouterState& state() { return m_state; }
    const SimFaults& faults() const { return m_faults; }
    void setFaults(const SimFaults& faults) {
        m_faults = faults;
        m_hung = false;
    }
    // The router hung (SimFaults::hangAtCommand): it answers nothing more.
    void hang() { m_hung = true; }
    bool hung() const { return m_hung; }
    Transcript& transcript() { return m_transcript; }

    QJsonObject stateJson() const;
    void setStateJson(const QJsonObject& json);
    QJsonObject savedStateJson() const;

    // "system config save": the running state becomes the saved one, in the file too.
    bool saveConfig(QString* error);
    // "system restart": every session ends, the router stays away, then comes back with the
    // saved state. The session that asked is left to finish its reply.
    void restartAfterReply(SimSession* asking);
    // After each command: a router that follows its LAN address moves to a new one. The
    // sessions of the old address go silent (or are closed, SimFaults::closeOnLanMove).
    void followLanAddress();

signals:
    void listeningChanged(bool listening);

private:
    bool listen(QString* error);
    void onNewConnection();
    void onSessionFinished(SimSession* session);
    void comeBack();
    bool loadStateFile(QString* error);

    SimConfig m_config;
    Transcript& m_transcript;
    QTcpServer m_server;
    // The port of a router that follows its LAN address, held for every address it may take.
    PortHold m_portHold;
    QTimer m_restartTimer;
    QHostAddress m_address;
    quint16 m_port = 0;
    RouterState m_state;
    RouterState m_saved;
    SimFaults m_faults;
    QList<SimSession*> m_sessions;
    int m_nextSessionId = 1;
    QString m_followedLan;
    bool m_hung = false;
};
