#pragma once

#include <memory>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>

// How far an adapter's link is up.
enum class NetworkLinkState {
    Disabled,       // switched off, or on but not connected
    Connecting,     // bringing its connection up
    Connected,      // on, with a cable and a connection
    Disconnecting,  // taking its connection down
    CableUnplugged, // on, but no cable (no carrier)
};

// A wired adapter as the list shows it: what a user recognises it by, unique per adapter, and
// the name of its connection (empty when it has none).
struct NetworkAdapterListing {
    QString description;
    QString connectionName;
};

// What the PC's network set-up knows of one wired adapter now.
struct NetworkAdapterFacts {
    QString description;
    NetworkLinkState linkState = NetworkLinkState::Disabled;
    QString macAddress; // upper-case with colons; empty when unreadable
    // An IPv4 configuration exists for the adapter (addresses set, or DHCP asked for).
    bool configured = false;
    QStringList ipv4Addresses;
    bool dhcp = false;
    QString dhcpServer; // empty when not known
    QStringList dnsServers;
    QStringList gateways; // default gateways, best first
};

// The PC's wired network adapters. Reading only: nothing here changes the PC.
class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;

    // Wired Ethernet adapters in the system's order: no wireless, mobile, USB or virtual ones.
    virtual QList<NetworkAdapterListing> listWiredAdapters() = 0;
    // The adapter with exactly this description; none when no listed adapter has it.
    virtual std::optional<NetworkAdapterFacts> readAdapter(const QString& description) = 0;
};

// NetworkManager over the system bus where it runs; otherwise sysfs, netlink and the resolver
// configuration. The choice is made at the first read.
std::unique_ptr<NetworkBackend> makeNetworkBackend();
