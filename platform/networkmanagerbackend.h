#pragma once

#include "platform/networkbackend.h"
#include "platform/networkmanagersettings.h"

#include <functional>
#include <memory>
#include <vector>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QTimer>

// NetworkManager over D-Bus: its wired devices, their connections and IPv4 configurations, and
// the changes to them. A change edits the device's connection profile and applies it to the
// live device at once. A device NetworkManager does not manage counts as switched off.
class NetworkManagerBackend final : public NetworkBackend {
public:
    struct Options {
        // Virtual Ethernet devices (veth pairs) count as wired adapters: for tests only.
        bool includeVirtual = false;
        // How long a checkpoint's creation is waited for (see kCheckpointCreateWaitMs).
        int checkpointCreateWaitMs = kCheckpointCreateWaitMs;
        // How long a read is waited for (see kReadTimeoutMs). A test whose stand-in answers at
        // once, but may be held up on a loaded machine, gives it more.
        int readTimeoutMs = kReadTimeoutMs;
    };

    explicit NetworkManagerBackend(QDBusConnection bus = QDBusConnection::systemBus());
    NetworkManagerBackend(QDBusConnection bus, Options options);

    // Whether NetworkManager answers on this bus.
    static bool isRunning(const QDBusConnection& bus = QDBusConnection::systemBus());

    // The longest a read waits for NetworkManager. It answers in milliseconds; one that leaves
    // a read unanswered this long is wedged, and is then asked nothing more: it counts as not
    // there, so a wedged service costs one such wait, not one per device. Every call waits
    // with the event loop running (platform/dbuswait.h).
    static constexpr int kReadTimeoutMs = 500;
    // The longest the end of a set-up waits for its checkpoints to go. NetworkManager answers
    // at once with the authorisation the checkpoint was made with; should it ask again, or be
    // slow, it still removes them once it gets to it, without this program waiting.
    static constexpr int kCheckpointDestroyTimeoutMs = 1000;
    // A change, or a checkpoint's creation, may first have NetworkManager ask the user for an
    // administrator's password: it is waited for as long as the bus would, with the window
    // still at work. Past that, a set-up goes on without a checkpoint (as on a system without
    // them), and a checkpoint that comes later is removed as soon as it does.
    static constexpr int kChangeTimeoutMs = 25000;
    static constexpr int kCheckpointCreateWaitMs = kChangeTimeoutMs;
    bool stoppedAnswering() const { return m_silent; }
    // What a caller tells the user about a service that stopped answering.
    static QString silenceText();

    QList<NetworkAdapterListing> listWiredAdapters() override;
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override;

    NetworkChangeOutcome switchOn(const QString& description) override;
    NetworkChangeOutcome setAutomaticAddress(const QString& description) override;
    NetworkChangeOutcome setFixedAddress(const QString& description,
                                         const FixedIpv4Address& address) override;
    NetworkChangeOutcome setDnsServers(const QString& description,
                                       const QStringList& servers) override;
    NetworkChangeOutcome setAutomaticDnsOfConnection(const QString& connectionName) override;
    QString lastChangeFailure() const override { return m_lastFailure; }
    // NetworkManager's checkpoints: while this program runs, its event loop keeps pushing their
    // rollback back (networkmanagercheckpoints.cpp). Left alive at the end, they roll back.
    bool createCheckpoint(const QString& description, int rollbackSeconds) override;
    void destroyCheckpoints() override;

private:
    struct Device {
        QString path;
        QVariantMap properties;
        QString description;
    };

    using ProfileEdit = std::function<void(NmConnectionSettings&)>;

    QList<Device> wiredDevices() const;
    std::optional<Device> deviceWith(const QString& description) const;
    QString connectionName(const Device& device) const;
    QVariantMap connectionSettingsOf(const Device& device, const QString& group) const;
    NetworkAdapterFacts readFacts(const Device& device) const;
    void readActiveConfiguration(const Device& device, NetworkAdapterFacts& facts) const;
    void readProfileConfiguration(const Device& device, NetworkAdapterFacts& facts) const;

    QVariantMap properties(const QString& path, const QString& interface) const;
    // Sends a read with the reads' limit; an error reply, without asking, once it is silent.
    QDBusMessage read(const QDBusMessage& message) const;

    // Writing (networkmanagerwrites.cpp).
    NetworkChangeOutcome editProfile(const std::optional<Device>& device, const ProfileEdit& edit);
    QString profileOf(const Device& device) const;
    QString wiredProfileFor(const Device& device) const;
    QString activeProfileOf(const Device& device) const;
    bool addProfile(const Device& device, QString& path);
    bool activate(const Device& device, const QString& profile);
    bool applyToDevice(const Device& device, const QString& profile);
    // Sends the call; on an error keeps its words and says whether it was a refusal. A read on
    // the way to a change (`isRead`) has the reads' limit; a change kChangeTimeoutMs.
    bool call(QDBusMessage message, QDBusMessage* reply = nullptr, bool isRead = false);
    NetworkChangeOutcome failure() const;

    struct Checkpoint {
        QString path;
        uint rollbackSeconds = 0;
    };
    void keepCheckpointsAlive();
    void destroyWhenAnswered(const QDBusPendingCall& create);

    QDBusConnection m_bus;
    Options m_options;
    QList<Checkpoint> m_checkpoints;
    std::unique_ptr<QTimer> m_checkpointHeartbeat;
    std::vector<std::unique_ptr<QDBusPendingCallWatcher>> m_lateCheckpoints;
    QString m_lastFailure;
    bool m_lastRefused = false;
    mutable bool m_silent = false;
};
