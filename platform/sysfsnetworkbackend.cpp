/*
 * Finds the wired Ethernet adapters in sysfs and gathers each one's link state, addresses, DHCP
 * lease, name servers and gateways. Both public queries scan the devices afresh through
 * wiredDevices(), so no adapter data is kept between calls. The description built during that scan
 * is also the key by which readAdapter finds the device again. readFacts then joins the kernel's
 * addresses and routes to the device by interface index.
 */
#include "platform/sysfsnetworkbackend.h"

#include "platform/dhcplease.h"
#include "platform/netlinkroutes.h"
#include "platform/resolverconfig.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <net/if.h>

namespace {

constexpr int kArpEthernet = 1;

// Udev keeps a network device's record in a file named "n" plus the interface index, with
// properties as "E:KEY=value" lines. A missing file or property gives an empty string, which sends
// deviceDescription to its next source.
QString udevProperty(int index, const QString& name) {
    QFile file(QStringLiteral("/run/udev/data/n") + QString::number(index));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString prefix = QStringLiteral("E:") + name + QLatin1Char('=');
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

} // namespace

SysfsNetworkBackend::SysfsNetworkBackend()
    : SysfsNetworkBackend(Options{}) {}

SysfsNetworkBackend::SysfsNetworkBackend(Options options)
    : m_options(std::move(options)) {}

// An attribute that cannot be read comes back empty, so the callers' number conversions turn it
// into 0.
QString SysfsNetworkBackend::readValue(const QString& interfaceName, const QString& file) const {
    QFile f(m_options.sysfsNetDir + QLatin1Char('/') + interfaceName + QLatin1Char('/') + file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(4096)).trimmed();
}

std::optional<SysfsNetworkBackend::Device>
SysfsNetworkBackend::wiredDevice(const QString& interfaceName) const {
    const QString dir = m_options.sysfsNetDir + QLatin1Char('/') + interfaceName;
    // An unreadable type converts to 0 and is turned away here too.
    if (readValue(interfaceName, QStringLiteral("type")).toInt() != kArpEthernet)
        return std::nullopt;
    // Wi-Fi interfaces report the Ethernet type as well; only these entries tell them apart.
    if (QFileInfo::exists(dir + QStringLiteral("/wireless")) ||
        QFileInfo::exists(dir + QStringLiteral("/phy80211")))
        return std::nullopt;
    // The entries of /sys/class/net are links into the device tree, so the resolved path shows
    // what the device hangs on. A path with a part such as "/usb1" drops adapters attached over
    // USB.
    const QString devicePath = QFileInfo(dir).canonicalFilePath();
    if (devicePath.contains(QStringLiteral("/usb")))
        return std::nullopt;
    if (devicePath.contains(QStringLiteral("/devices/virtual/")) && !m_options.includeVirtual)
        return std::nullopt;
    Device device;
    device.interfaceName = interfaceName;
    device.index = readValue(interfaceName, QStringLiteral("ifindex")).toInt();
    device.description = deviceDescription(interfaceName, device.index);
    return device;
}

// The adapter's model as udev names it, else its driver, with the interface name that makes
// it unique.
QString SysfsNetworkBackend::deviceDescription(const QString& interfaceName, int index) const {
    QString model = udevProperty(index, QStringLiteral("ID_MODEL_FROM_DATABASE"));
    if (model.isEmpty())
        model = udevProperty(index, QStringLiteral("ID_MODEL"));
    if (model.isEmpty()) {
        // The driver entry is a link whose target's last part is the driver's name: a target
        // ending in "/e1000e" gives "e1000e Ethernet adapter (eth0)" for eth0.
        const QString driver = QFileInfo(m_options.sysfsNetDir + QLatin1Char('/') + interfaceName +
                                         QStringLiteral("/device/driver"))
                                   .canonicalFilePath();
        model = driver.isEmpty()
                    ? QStringLiteral("Ethernet adapter")
                    : QFileInfo(driver).fileName() + QStringLiteral(" Ethernet adapter");
    }
    return model + QStringLiteral(" (") + interfaceName + QLatin1Char(')');
}

QList<SysfsNetworkBackend::Device> SysfsNetworkBackend::wiredDevices() const {
    QList<Device> devices;
    const QStringList names =
        QDir(m_options.sysfsNetDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    for (const QString& name : names) {
        if (const auto device = wiredDevice(name))
            devices.append(*device);
    }
    // The folder listing is ordered by name, which would put eth10 before eth2; the index gives
    // the kernel's own numbering instead.
    std::sort(devices.begin(), devices.end(),
              [](const Device& a, const Device& b) { return a.index < b.index; });
    return devices;
}

QList<NetworkAdapterListing> SysfsNetworkBackend::listWiredAdapters() {
    QList<NetworkAdapterListing> listings;
    // Without NetworkManager the connection a user sees is the interface itself.
    for (const Device& device : wiredDevices())
        listings.append({device.description, device.interfaceName});
    return listings;
}

// The text must equal a listed description exactly. An adapter that was removed or renamed since
// the listing gives nullopt.
std::optional<NetworkAdapterFacts> SysfsNetworkBackend::readAdapter(const QString& description) {
    for (const Device& device : wiredDevices()) {
        if (device.description == description)
            return readFacts(device);
    }
    return std::nullopt;
}

NetworkLinkState SysfsNetworkBackend::linkState(const QString& interfaceName) const {
    // The flags are hexadecimal text: "0x1003" has the lowest bit, IFF_UP, set. An unreadable file
    // gives 0 and so counts as Disabled.
    const uint flags = readValue(interfaceName, QStringLiteral("flags")).toUInt(nullptr, 16);
    if ((flags & IFF_UP) == 0)
        return NetworkLinkState::Disabled;
    // The kernel refuses to read the carrier of an interface that is down, so this comes after the
    // IFF_UP test.
    return readValue(interfaceName, QStringLiteral("carrier")) == QLatin1String("1")
               ? NetworkLinkState::Connected
               : NetworkLinkState::CableUnplugged;
}

NetworkAdapterFacts SysfsNetworkBackend::readFacts(const Device& device) const {
    NetworkAdapterFacts facts;
    facts.description = device.description;
    facts.linkState = linkState(device.interfaceName);
    const QString mac = readValue(device.interfaceName, QStringLiteral("address")).toUpper();
    if (!mac.isEmpty() && mac != QLatin1String("00:00:00:00:00:00"))
        facts.macAddress = mac;

    bool dynamicAddress = false;
    for (const KernelIpv4Address& address : readKernelIpv4Addresses()) {
        if (address.interfaceIndex != device.index)
            continue;
        // The first address alone decides: one with a limited lifetime points to DHCP. A permanent
        // first address followed by a temporary one leaves this false.
        if (facts.ipv4Addresses.isEmpty())
            dynamicAddress = !address.permanent;
        facts.ipv4Addresses.append(address.address);
    }
    const DhcpLease lease = readDhcpLease(device.index, device.interfaceName);
    // A lease counts by itself only while the interface has no address, so a lease file left
    // beside a permanent address does not turn DHCP on.
    facts.dhcp = dynamicAddress || (lease.found && facts.ipv4Addresses.isEmpty());
    facts.configured = !facts.ipv4Addresses.isEmpty() || facts.dhcp;
    // An adapter with neither address nor lease keeps its server and gateway lists empty;
    // otherwise the system-wide name servers below would be shown as its own.
    if (!facts.configured)
        return facts;
    if (facts.dhcp)
        facts.dhcpServer = lease.server;
    // The lease belongs to this interface, while the resolver configuration covers the whole
    // system and so only fills in when the lease names no servers.
    facts.dnsServers = lease.dnsServers.isEmpty()
                           ? readResolverNameservers(m_options.resolverConfig)
                           : lease.dnsServers;
    for (const KernelDefaultRoute& route : readKernelDefaultRoutes()) {
        if (route.interfaceIndex == device.index)
            facts.gateways.append(route.gateway);
    }
    return facts;
}

QString SysfsNetworkBackend::lastChangeFailure() const {
    return QStringLiteral("NetworkManager is not running on this PC.");
}
