/*
 * Reads the wired adapters from NetworkManager's objects on the system bus. wiredDevices() fetches
 * the devices with their properties and gives each a description; deviceWith() finds one again by
 * that text, so it serves as the key between calls. readFacts() then fills in the details from the
 * active IPv4 configuration or, without one, from the connection profile. These reads go through
 * read(), which remembers a service that stopped answering, and a failed read turns into an empty
 * map or list that the later steps take as "not known".
 */
#include "platform/networkmanagerbackend.h"

#include "platform/dbuswait.h"
#include "platform/ipv4text.h"

#include <algorithm>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QtEndian>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kWired = QStringLiteral("org.freedesktop.NetworkManager.Device.Wired");
const QString kIp4Config = QStringLiteral("org.freedesktop.NetworkManager.IP4Config");
const QString kDhcp4Config = QStringLiteral("org.freedesktop.NetworkManager.DHCP4Config");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kSettingsConnection =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
// D-Bus has no null object path, so NetworkManager gives "/" where a device has no connection or
// configuration.
const QString kNoObject = QStringLiteral("/");

constexpr uint kTypeEthernet = 1;
constexpr uint kTypeVeth = 20;

// NMDeviceState values.
constexpr uint kStateUnavailable = 20;
// The steps between preparing and activated need no names of their own: linkStateOf() takes the
// whole range from 40 up to, but not including, 100 as connecting.
constexpr uint kStatePrepare = 40;
constexpr uint kStateActivated = 100;
constexpr uint kStateDeactivating = 110;

QString pathOf(const QVariant& value) {
    return value.value<QDBusObjectPath>().path();
}

QList<QDBusObjectPath> pathsOf(const QVariant& value) {
    // The list may arrive ready-made or still marshalled. The second test sends the marshalled
    // form on to the streaming branch below.
    if (value.canConvert<QList<QDBusObjectPath>>() &&
        value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value.value<QList<QDBusObjectPath>>();
    QList<QDBusObjectPath> paths;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> paths;
    return paths;
}

QVariantMap mapOf(const QVariant& value) {
    // A map nested in a variant arrives marshalled, and toMap() would give an empty map for it.
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return value.toMap();
    QVariantMap map;
    value.value<QDBusArgument>() >> map;
    return map;
}

QList<QVariantMap> mapListOf(const QVariant& value) {
    // A property that is missing, or is not in marshalled form, ends up as an empty list.
    QList<QVariantMap> maps;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> maps;
    return maps;
}

QStringList addressesOf(const QList<QVariantMap>& maps) {
    QStringList addresses;
    // The order is kept, and an entry without an address is dropped; the other keys, such as the
    // prefix, are not used.
    for (const QVariantMap& map : maps) {
        const QString address = map.value(QStringLiteral("address")).toString();
        if (!address.isEmpty())
            addresses.append(address);
    }
    return addresses;
}

// NetworkManager's older "au" form: IPv4 addresses in network byte order.
QStringList addressesOfNumbers(const QVariant& value) {
    QList<uint> numbers;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> numbers;
    else
        numbers = value.value<QList<uint>>();
    QStringList addresses;
    for (uint number : numbers)
        addresses.append(ipv4Text(qFromBigEndian(number)));
    return addresses;
}

// The device's sysfs path shows how it is attached: a USB adapter has a part such as "/usb1/" on
// its way, and a device without hardware lies under "/devices/virtual/". An empty path excludes
// nothing.
bool isExcludedPath(const QString& udi) {
    return udi.contains(QStringLiteral("/devices/virtual/")) ||
           udi.contains(QStringLiteral("/usb"));
}

// The order of the tests matters, because the cable goes before the state: 100 without a carrier
// is CableUnplugged, not Connected. With a carrier, 50 is Connecting and 30 is Disabled. 110 is
// Disconnecting with or without a cable.
NetworkLinkState linkStateOf(uint state, bool carrier) {
    // On, but without a cable: a fixed address comes up even so.
    if (state >= kStateUnavailable && state <= kStateActivated && !carrier)
        return NetworkLinkState::CableUnplugged;
    if (state == kStateActivated)
        return NetworkLinkState::Connected;
    if (state >= kStatePrepare && state < kStateActivated)
        return NetworkLinkState::Connecting;
    if (state == kStateDeactivating)
        return NetworkLinkState::Disconnecting;
    if (state == kStateUnavailable && !carrier)
        return NetworkLinkState::CableUnplugged;
    return NetworkLinkState::Disabled;
}

} // namespace

NetworkManagerBackend::NetworkManagerBackend(QDBusConnection bus)
    : NetworkManagerBackend(std::move(bus), Options{}) {}

NetworkManagerBackend::NetworkManagerBackend(QDBusConnection bus, Options options)
    : m_bus(std::move(bus))
    , m_options(options) {
    registerNmSettingsTypes();
}

// Asked of the bus itself, with the reads' limit: the question comes while a window is up.
bool NetworkManagerBackend::isRunning(const QDBusConnection& bus) {
    if (!bus.isConnected())
        return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    // This question does not start the service, and an error or a timeout counts as not running.
    ask << kService;
    const QDBusReply<bool> reply = callWithoutBlocking(bus, ask, kReadTimeoutMs);
    return reply.isValid() && reply.value();
}

QString NetworkManagerBackend::silenceText() {
    return QStringLiteral("NetworkManager does not answer on the system bus");
}

// After the first unanswered read the rest fail at once with a made-up NoReply error. Otherwise a
// list of several adapters, with a few reads for each, would wait out the full limit again and
// again. Callers need no special case, as the made-up reply looks like a real error.
QDBusMessage NetworkManagerBackend::read(const QDBusMessage& message) const {
    if (m_silent)
        return message.createErrorReply(QDBusError::NoReply, silenceText());
    const QDBusMessage reply = callWithoutBlocking(m_bus, message, m_options.readTimeoutMs);
    const QString error = reply.errorName();
    // Only a missing answer counts as silence. Any other error, such as one for a device that has
    // just gone, concerns this read alone.
    if (reply.type() == QDBusMessage::ErrorMessage &&
        (error == QDBusError::errorString(QDBusError::NoReply) ||
         error == QDBusError::errorString(QDBusError::Timeout)))
        m_silent = true;
    return reply;
}

QVariantMap NetworkManagerBackend::properties(const QString& path, const QString& interface) const {
    // Lets callers chain lookups without checks: a missing property gives an empty path, and that
    // gives an empty map without a question on the bus.
    if (path.isEmpty() || path == kNoObject)
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(
        kService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    call << interface;
    const QDBusMessage reply = read(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariantMap map;
    reply.arguments().constFirst().value<QDBusArgument>() >> map;
    return map;
}

QList<NetworkManagerBackend::Device> NetworkManagerBackend::wiredDevices() const {
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kService,
                                                             QStringLiteral("GetDevices"));
    const QDBusReply<QList<QDBusObjectPath>> reply = read(call);
    QList<Device> devices;
    if (!reply.isValid())
        return devices;
    for (const QDBusObjectPath& path : reply.value()) {
        Device device{path.path(), properties(path.path(), kDevice), {}};
        // Half a list would look as if the other adapters had been removed, so silence gives none
        // at all.
        if (m_silent)
            return {};
        const uint type = device.properties.value(QStringLiteral("DeviceType")).toUInt();
        // A device that vanished since GetDevices has no properties; its type reads as 0 and it is
        // skipped here.
        if (type != kTypeEthernet && !(m_options.includeVirtual && type == kTypeVeth))
            continue;
        if (isExcludedPath(device.properties.value(QStringLiteral("Udi")).toString()) &&
            !m_options.includeVirtual)
            continue;
        QString model = device.properties.value(QStringLiteral("Product")).toString();
        if (model.isEmpty())
            model = device.properties.value(QStringLiteral("Driver")).toString() +
                    QStringLiteral(" Ethernet adapter");
        // Model "I210" on enp3s0 becomes "I210 (enp3s0)"; with no product name and the driver
        // e1000e it is "e1000e Ethernet adapter (enp3s0)". The interface name keeps two cards of
        // one model apart. deviceWith() compares the whole text, so a change of this form makes
        // descriptions stored earlier match nothing.
        device.description = model.trimmed() + QStringLiteral(" (") +
                             device.properties.value(QStringLiteral("Interface")).toString() +
                             QLatin1Char(')');
        devices.append(device);
    }
    return devices;
}

// The settings group `group` of the device's connection: the active one, else the first
// connection that could run on it.
QVariantMap NetworkManagerBackend::connectionSettingsOf(const Device& device,
                                                        const QString& group) const {
    // Two steps lead to the profile: the device names its active connection, and that object names
    // the settings object behind it. If either is missing, the path ends up empty or "/".
    QString path = pathOf(
        properties(pathOf(device.properties.value(QStringLiteral("ActiveConnection"))), kActive)
            .value(QStringLiteral("Connection")));
    if (path.isEmpty() || path == kNoObject) {
        const auto available =
            pathsOf(device.properties.value(QStringLiteral("AvailableConnections")));
        if (available.isEmpty())
            return {};
        path = available.constFirst().path();
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(kService, path, kSettingsConnection,
                                                             QStringLiteral("GetSettings"));
    const QDBusMessage reply = read(call);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // The reply maps group names to maps of keys and values; a group the profile lacks comes back
    // as an empty map.
    QMap<QString, QVariantMap> settings;
    reply.arguments().constFirst().value<QDBusArgument>() >> settings;
    return settings.value(group);
}

QString NetworkManagerBackend::connectionName(const Device& device) const {
    const QVariantMap active =
        properties(pathOf(device.properties.value(QStringLiteral("ActiveConnection"))), kActive);
    // The active connection carries its name itself, which saves reading the whole profile; that
    // is done only for an adapter that is not connected.
    const QString id = active.value(QStringLiteral("Id")).toString();
    if (!id.isEmpty())
        return id;
    return connectionSettingsOf(device, QStringLiteral("connection"))
        .value(QStringLiteral("id"))
        .toString();
}

QList<NetworkAdapterListing> NetworkManagerBackend::listWiredAdapters() {
    QList<NetworkAdapterListing> listings;
    // If the service falls silent while the names are read, the adapters stay in the list with
    // empty names.
    for (const Device& device : wiredDevices())
        listings.append({device.description, connectionName(device)});
    return listings;
}

std::optional<NetworkManagerBackend::Device>
NetworkManagerBackend::deviceWith(const QString& description) const {
    // The devices are read afresh each time, so the result shows the present state. It is returned
    // as a copy because this list ends with the function.
    const QList<Device> devices = wiredDevices();
    const auto it = std::find_if(devices.begin(), devices.end(),
                                 [&](const Device& d) { return d.description == description; });
    if (it == devices.end())
        return std::nullopt;
    return *it;
}

std::optional<NetworkAdapterFacts> NetworkManagerBackend::readAdapter(const QString& description) {
    const std::optional<Device> device = deviceWith(description);
    // No result can mean an unknown description or a device list that could not be read.
    if (!device)
        return std::nullopt;
    return readFacts(*device);
}

NetworkAdapterFacts NetworkManagerBackend::readFacts(const Device& device) const {
    NetworkAdapterFacts facts;
    facts.description = device.description;
    // The carrier and the hardware address belong to the wired interface of the object, not to the
    // general device one, hence the second read. If it fails, the carrier counts as missing.
    const QVariantMap wired = properties(device.path, kWired);
    facts.linkState = linkStateOf(device.properties.value(QStringLiteral("State")).toUInt(),
                                  wired.value(QStringLiteral("Carrier")).toBool());
    facts.macAddress = wired.value(QStringLiteral("HwAddress")).toString().toUpper();
    // Both an empty path and "/" mean no active configuration, and neither is longer than one
    // character.
    if (pathOf(device.properties.value(QStringLiteral("Ip4Config"))).size() > 1)
        readActiveConfiguration(device, facts);
    else
        readProfileConfiguration(device, facts);
    return facts;
}

void NetworkManagerBackend::readActiveConfiguration(const Device& device,
                                                    NetworkAdapterFacts& facts) const {
    const QVariantMap ip4 =
        properties(pathOf(device.properties.value(QStringLiteral("Ip4Config"))), kIp4Config);
    facts.configured = true;
    facts.ipv4Addresses = addressesOf(mapListOf(ip4.value(QStringLiteral("AddressData"))));
    // The test is for the key, not for an empty list: where the newer property exists but names no
    // servers, the older one must not be asked instead.
    facts.dnsServers = ip4.contains(QStringLiteral("NameserverData"))
                           ? addressesOf(mapListOf(ip4.value(QStringLiteral("NameserverData"))))
                           : addressesOfNumbers(ip4.value(QStringLiteral("Nameservers")));
    const QString gateway = ip4.value(QStringLiteral("Gateway")).toString();
    if (!gateway.isEmpty())
        facts.gateways.append(gateway);
    const QString dhcpPath = pathOf(device.properties.value(QStringLiteral("Dhcp4Config")));
    // Stays true while the lease is still on its way; only the server's address is held back
    // below.
    facts.dhcp = dhcpPath.size() > 1;
    // NetworkManager names a new lease's server a moment before its address is on: until
    // then the adapter has no lease to speak of.
    if (facts.dhcp && !facts.ipv4Addresses.isEmpty()) {
        const QVariantMap options =
            mapOf(properties(dhcpPath, kDhcp4Config).value(QStringLiteral("Options")));
        facts.dhcpServer = options.value(QStringLiteral("dhcp_server_identifier")).toString();
    }
}

// Not connected: what the connection profile would set up.
void NetworkManagerBackend::readProfileConfiguration(const Device& device,
                                                     NetworkAdapterFacts& facts) const {
    const QVariantMap ipv4 = connectionSettingsOf(device, QStringLiteral("ipv4"));
    const QString method = ipv4.value(QStringLiteral("method")).toString();
    facts.dhcp = method == QLatin1String("auto");
    // Other methods, such as "disabled", and a profile that could not be read leave the adapter
    // unconfigured, with its address lists empty.
    facts.configured = facts.dhcp || method == QLatin1String("manual");
    if (!facts.configured)
        return;
    // Read for "auto" too, since such a profile can hold fixed addresses beside the leased one.
    // The leased address itself is not in the profile.
    facts.ipv4Addresses = addressesOf(mapListOf(ipv4.value(QStringLiteral("address-data"))));
    // The profile's "dns" key holds numbers in network byte order, unlike "address-data" with its
    // text.
    facts.dnsServers = addressesOfNumbers(ipv4.value(QStringLiteral("dns")));
    const QString gateway = ipv4.value(QStringLiteral("gateway")).toString();
    if (!gateway.isEmpty())
        facts.gateways.append(gateway);
}
