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

// What came of asking for a change of an adapter's set-up.
enum class NetworkChangeOutcome {
    Done,          // asked for and accepted; the live device takes it on
    NotApplicable, // no such adapter, or it is switched off: nothing to change
    Unsupported,   // this PC's network cannot be changed from here
    Refused,       // the system's authorisation said no
    Failed,        // the system could not make the change
};

// A fixed IPv4 set-up: the address, its prefix length and, when not empty, the default gateway.
struct FixedIpv4Address {
    QString address;
    int prefixLength = 24;
    QString gateway;
};

// The PC's wired network adapters: what they are now, and the changes the adapter set-up makes.
class NetworkBackend {
public:
    virtual ~NetworkBackend() = default;

    // Wired Ethernet adapters in the system's order: no wireless, mobile, USB or virtual ones.
    virtual QList<NetworkAdapterListing> listWiredAdapters() = 0;
    // The adapter with exactly this description; none when no listed adapter has it.
    virtual std::optional<NetworkAdapterFacts> readAdapter(const QString& description) = 0;

    // The changes. A backend that only reads answers Unsupported to each.
    // Switches the adapter on and brings up its connection, making one when it has none.
    virtual NetworkChangeOutcome switchOn(const QString& description);
    // Addresses from a DHCP server on the adapter's connection.
    virtual NetworkChangeOutcome setAutomaticAddress(const QString& description);
    virtual NetworkChangeOutcome setFixedAddress(const QString& description,
                                                 const FixedIpv4Address& address);
    // These DNS servers, in order; none means the servers that come with the address.
    virtual NetworkChangeOutcome setDnsServers(const QString& description,
                                               const QStringList& servers);
    // Automatic DNS servers on the connection with this name, on whichever adapter it runs.
    virtual NetworkChangeOutcome setAutomaticDnsOfConnection(const QString& connectionName);
    // The system's own words for the last change that was not made; empty after a success.
    virtual QString lastChangeFailure() const;
    // The system's words for a network service that is there but stopped answering, so the
    // adapters are read without it; empty while it answers, or where there is none.
    virtual QString serviceSilence() const;

    // A safety net for the changes that follow: unless they are kept, the system puts this
    // adapter's set-up back as it is now by itself, at most `rollbackSeconds` after this program
    // was last seen alive (it may have been killed half-way). True when the system made one; a
    // backend without them answers false and the changes go on unguarded.
    virtual bool createCheckpoint(const QString& description, int rollbackSeconds);
    // The changes made since the checkpoints stay; the checkpoints go.
    virtual void destroyCheckpoints();
};

// NetworkManager over the system bus where it runs; otherwise sysfs, netlink and the resolver
// configuration. The choice is made at the first read.
std::unique_ptr<NetworkBackend> makeNetworkBackend();
