#include "sim/simrouter.h"

#include "sim/lanfollow.h"
#include "sim/routerstatejson.h"
#include "sim/simsession.h"
#include "sim/statefile.h"
#include "sim/transcript.h"

#include <algorithm>
#include <cmath>

#include <QAbstractEventDispatcher>
#include <QFileInfo>
#include <QTcpSocket>
#include <QThread>

namespace {

constexpr int kCatchUpRounds = 100;
// Hundreds of clients may connect at once (the benchmarks, parallel test runs); the socket's
// usual queue of 50 makes the rest retry their connect a second later. The kernel caps it.
constexpr int kListenBacklog = 4096;

} // namespace

SimRouter::SimRouter(const SimConfig& config, Transcript& transcript, QObject* parent)
    : QObject(parent)
    , m_config(config)
    , m_transcript(transcript)
    , m_server(this)
    , m_restartTimer(this) {
    m_server.setListenBacklogSize(kListenBacklog);
    m_restartTimer.setSingleShot(true);
    connect(&m_restartTimer, &QTimer::timeout, this, &SimRouter::comeBack);
    connect(&m_server, &QTcpServer::newConnection, this, &SimRouter::onNewConnection);
}

SimRouter::~SimRouter() {
    m_server.close();
    for (SimSession* session : m_sessions)
        session->disconnect(this);
}

bool SimRouter::loadStateFile(QString* error) {
    QJsonObject json = mergeJson(stateToJson(RouterState::factory()), m_config.initialState);
    const bool haveFile = !m_config.stateFile.isEmpty() && QFileInfo::exists(m_config.stateFile);
    if (haveFile && !readStateFile(m_config.stateFile, &json, error))
        return false;
    m_state = stateFromJson(json);
    m_saved = m_state;
    m_followedLan = m_state.interfaces.value(QStringLiteral("iplan")).ipAddress;
    return true;
}

bool SimRouter::start(QString* error) {
    if (!m_config.transcriptFile.isEmpty() && !m_transcript.openFile(m_config.transcriptFile)) {
        *error = QStringLiteral("cannot open the transcript file ") + m_config.transcriptFile;
        return false;
    }
    if (!loadStateFile(error))
        return false;
    m_faults = overlayFaults(m_state.faults, m_config.faults);
    const QString host = m_config.listenAddress;
    m_address = host == QLatin1String("localhost") ? QHostAddress(QHostAddress::LocalHost)
                                                   : QHostAddress(host);
    if (m_address.isNull()) {
        *error = QStringLiteral("not an IP address: ") + host;
        return false;
    }
    m_port = m_config.port;
    // A free port picked here is let go whenever the router stops listening (a restart, a LAN
    // move); held, no other program's automatic choice can take it meanwhile.
    if (m_port == 0) {
        m_port = m_portHold.hold(m_address.protocol());
        if (m_port == 0) {
            *error = QStringLiteral("no free port to hold");
            return false;
        }
    }
    return listen(error);
}

bool SimRouter::listen(QString* error) {
    if (!m_server.listen(m_address, m_port)) {
        *error = m_server.errorString();
        return false;
    }
    m_port = m_server.serverPort();
    emit listeningChanged(true);
    return true;
}

void SimRouter::onNewConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        auto* session = new SimSession(*this, socket, m_nextSessionId++);
        connect(session, &SimSession::finished, this, &SimRouter::onSessionFinished);
        m_sessions.append(session);
        // Only once the router tracks it: the close may be reported at once.
        if (m_faults.closeOnConnect)
            session->closeSession();
    }
}

bool SimRouter::catchUp() {
    // Connections, lines and due pieces that wait for this thread are taken in now; a session
    // just accepted is polled for its lines in a later round. Bounded, should events keep coming.
    QAbstractEventDispatcher* dispatcher = thread()->eventDispatcher();
    for (int round = 0; round < kCatchUpRounds && dispatcher->processEvents(QEventLoop::AllEvents);
         ++round) {
    }
    return std::none_of(m_sessions.begin(), m_sessions.end(),
                        [](const SimSession* session) { return session->replyUnderWay(); });
}

void SimRouter::onSessionFinished(SimSession* session) {
    m_sessions.removeOne(session);
}

QJsonObject SimRouter::stateJson() const {
    return stateToJson(m_state);
}

void SimRouter::setStateJson(const QJsonObject& json) {
    m_state = stateFromJson(json);
    // Only the router's own command moves it to a new LAN address.
    m_followedLan = m_state.interfaces.value(QStringLiteral("iplan")).ipAddress;
}

QJsonObject SimRouter::savedStateJson() const {
    return stateToJson(m_saved);
}

bool SimRouter::saveConfig(QString* error) {
    // Faults are no router setting: the file keeps the ones it was loaded with.
    RouterState saved = m_state;
    saved.faults = m_saved.faults;
    if (!m_config.stateFile.isEmpty() &&
        !writeStateFile(m_config.stateFile, stateToJson(saved), error))
        return false;
    m_saved = saved;
    return true;
}

void SimRouter::restartAfterReply(SimSession* asking) {
    m_server.close();
    emit listeningChanged(false);
    const QList<SimSession*> sessions = m_sessions;
    // A session whose address went away stays silent: the restart says nothing to it.
    for (SimSession* session : sessions) {
        if (session != asking && !session->addressLost())
            session->closeSession();
    }
    m_state = m_faults.factoryAfterRestart ? RouterState::factory() : m_saved;
    const int ms = static_cast<int>(std::lround(qMax(0.0, m_config.restartSeconds) * 1000.0));
    m_restartTimer.start(ms);
}

void SimRouter::followLanAddress() {
    const IpInterface lan = m_state.interfaces.value(QStringLiteral("iplan"));
    if (!m_config.followLanAddress || lan.ipAddress == m_followedLan)
        return;
    const QHostAddress next(lan.ipAddress);
    if (next.isNull())
        return;
    m_followedLan = lan.ipAddress;
    // Sessions on the old address lose their way with it.
    const QList<SimSession*> sessions = m_sessions;
    for (SimSession* session : sessions) {
        if (session->localAddress() != m_address)
            continue;
        if (m_faults.closeOnLanMove)
            session->closeSession();
        else
            session->loseAddress();
    }
    QString error;
    if (!m_config.lanInterface.isEmpty() &&
        !moveInterfaceAddress(m_config.lanInterface, lan.ipAddress, lan.netmask, &error))
        qWarning("rv650sim: cannot move the LAN address: %s", qPrintable(error));
    m_address = next;
    if (!m_server.isListening())
        return;
    m_server.close();
    if (!listen(&error))
        qWarning("rv650sim: cannot listen at the new LAN address: %s", qPrintable(error));
}

void SimRouter::comeBack() {
    followLanAddress();
    QString error;
    if (!listen(&error))
        qWarning("rv650sim: cannot listen again after the restart: %s", qPrintable(error));
}
