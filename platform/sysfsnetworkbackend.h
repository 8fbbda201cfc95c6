#pragma once

#include "platform/networkbackend.h"

// The read-only fallback where NetworkManager does not run: sysfs for the devices, rtnetlink
// for addresses and routes, DHCP client leases and the resolver configuration. It changes
// nothing: every change answers Unsupported.
class SysfsNetworkBackend final : public NetworkBackend {
public:
    struct Options {
        QString sysfsNetDir = QStringLiteral("/sys/class/net");
        QString resolverConfig = QStringLiteral("/etc/resolv.conf");
        // Virtual Ethernet devices (veth pairs) count as wired adapters: for tests only.
        bool includeVirtual = false;
    };

    SysfsNetworkBackend();
    explicit SysfsNetworkBackend(Options options);

    QList<NetworkAdapterListing> listWiredAdapters() override;
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override;

    QString lastChangeFailure() const override;

private:
    struct Device {
        QString interfaceName;
        int index = 0;
        QString description;
    };

    QList<Device> wiredDevices() const;
    std::optional<Device> wiredDevice(const QString& interfaceName) const;
    QString deviceDescription(const QString& interfaceName, int index) const;
    NetworkAdapterFacts readFacts(const Device& device) const;
    NetworkLinkState linkState(const QString& interfaceName) const;
    QString readValue(const QString& interfaceName, const QString& file) const;

    Options m_options;
};
