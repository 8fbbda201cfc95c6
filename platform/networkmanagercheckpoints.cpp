// NetworkManager's checkpoints: a snapshot of a device's set-up that NetworkManager restores by
// itself when its rollback time runs out. A timer on this program's event loop keeps pushing
// that time back, so a change is undone soon after the program dies, and never under a program
// that is still at work (a message box of its own included).

#include "platform/dbuswait.h"
#include "platform/networkmanagerbackend.h"

#include <algorithm>
#include <limits>

#include <QDBusObjectPath>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");

// NM_CHECKPOINT_CREATE_FLAG_DELETE_NEW_CONNECTIONS: a profile made after the checkpoint goes
// with the rollback.
constexpr uint kDeleteNewConnections = 0x02;
// The rollback time is pushed back three times within each of its lengths.
constexpr int kHeartbeatsPerRollback = 3;

// A password prompt has no time limit of its own: its checkpoint is listened for as long as
// this program runs, so that one made late never outlives it unseen.
constexpr int kCheckpointAnswerMs = std::numeric_limits<int>::max();

QDBusMessage managerCall(const QString& name) {
    return QDBusMessage::createMethodCall(kService, kManagerPath, kService, name);
}

QDBusMessage destroyCall(const QString& path) {
    QDBusMessage destroy = managerCall(QStringLiteral("CheckpointDestroy"));
    destroy << QVariant::fromValue(QDBusObjectPath(path));
    return destroy;
}

QString checkpointOf(const QDBusMessage& reply) {
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    const QString path = reply.arguments().constFirst().value<QDBusObjectPath>().path();
    return path == QLatin1String("/") ? QString() : path;
}

} // namespace

bool NetworkManagerBackend::createCheckpoint(const QString& description, int rollbackSeconds) {
    const std::optional<Device> device = deviceWith(description);
    if (!device || rollbackSeconds <= 0)
        return false;
    QDBusMessage create = managerCall(QStringLiteral("CheckpointCreate"));
    create << QVariant::fromValue(QList<QDBusObjectPath>{QDBusObjectPath(device->path)})
           << uint(rollbackSeconds) << kDeleteNewConnections;
    // A system that refuses or lacks checkpoints leaves the change unguarded, as before; the
    // change's own failure words stay those of the change.
    const QDBusPendingCall call = m_bus.asyncCall(create, kCheckpointAnswerMs);
    if (!waitWithoutBlocking(call, m_options.checkpointCreateWaitMs)) {
        destroyWhenAnswered(call);
        return false;
    }
    const QString path = checkpointOf(call.reply());
    if (path.isEmpty())
        return false;
    m_checkpoints.append({path, uint(rollbackSeconds)});
    if (!m_checkpointHeartbeat) {
        m_checkpointHeartbeat = std::make_unique<QTimer>();
        QObject::connect(m_checkpointHeartbeat.get(), &QTimer::timeout,
                         [this] { keepCheckpointsAlive(); });
    }
    const int shortest = std::min_element(m_checkpoints.cbegin(), m_checkpoints.cend(),
                                          [](const Checkpoint& a, const Checkpoint& b) {
                                              return a.rollbackSeconds < b.rollbackSeconds;
                                          })
                             ->rollbackSeconds;
    m_checkpointHeartbeat->start(shortest * 1000 / kHeartbeatsPerRollback);
    return true;
}

// Sent without waiting for the answer: the heartbeat must never hold up the window.
void NetworkManagerBackend::keepCheckpointsAlive() {
    for (const Checkpoint& checkpoint : std::as_const(m_checkpoints)) {
        QDBusMessage adjust = managerCall(QStringLiteral("CheckpointAdjustRollbackTimeout"));
        adjust << QVariant::fromValue(QDBusObjectPath(checkpoint.path))
               << checkpoint.rollbackSeconds;
        m_bus.send(adjust);
    }
}

void NetworkManagerBackend::destroyCheckpoints() {
    if (m_checkpointHeartbeat)
        m_checkpointHeartbeat->stop();
    for (const Checkpoint& checkpoint : std::as_const(m_checkpoints)) {
        // Sent even to a service that went quiet since: changes it made must not roll back.
        callWithoutBlocking(m_bus, destroyCall(checkpoint.path), kCheckpointDestroyTimeoutMs);
    }
    m_checkpoints.clear();
}

// Made after the set-up stopped waiting, it would put back the set-up as it was when it came,
// with no heartbeat: the changes made meanwhile, unguarded, are kept instead.
void NetworkManagerBackend::destroyWhenAnswered(const QDBusPendingCall& create) {
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(create);
    QObject::connect(watcher.get(), &QDBusPendingCallWatcher::finished,
                     [bus = m_bus](QDBusPendingCallWatcher* answered) {
                         const QString path = checkpointOf(answered->reply());
                         if (!path.isEmpty())
                             bus.send(destroyCall(path));
                     });
    m_lateCheckpoints.push_back(std::move(watcher));
}
