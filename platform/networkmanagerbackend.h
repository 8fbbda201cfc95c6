#pragma once

#include "platform/networkbackend.h"

#include <QDBusConnection>

// NetworkManager over D-Bus: its wired devices, their connections and IPv4 configurations.
class NetworkManagerBackend final : public NetworkBackend {
public:
    explicit NetworkManagerBackend(QDBusConnection bus = QDBusConnection::systemBus());

    // Whether NetworkManager answers on this bus.
    static bool isRunning(const QDBusConnection& bus = QDBusConnection::systemBus());

    QList<NetworkAdapterListing> listWiredAdapters() override;
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override;

private:
    struct Device {
        QString path;
        QVariantMap properties;
        QString description;
    };

    QList<Device> wiredDevices() const;
    QString connectionName(const Device& device) const;
    QVariantMap connectionSettingsOf(const Device& device, const QString& group) const;
    NetworkAdapterFacts readFacts(const Device& device) const;
    void readActiveConfiguration(const Device& device, NetworkAdapterFacts& facts) const;
    void readProfileConfiguration(const Device& device, NetworkAdapterFacts& facts) const;

    QVariantMap properties(const QString& path, const QString& interface) const;

    QDBusConnection m_bus;
};
