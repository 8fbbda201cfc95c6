// The changes half of NetworkManagerBackend: a change edits the device's connection profile
// (making one when the device has none) and applies it to the live device.

#include "platform/dbuswait.h"
#include "platform/networkmanagerbackend.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>

namespace {

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kSettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
const QString kSettings = QStringLiteral("org.freedesktop.NetworkManager.Settings");
const QString kSettingsConnection =
    QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kDevice = QStringLiteral("org.freedesktop.NetworkManager.Device");
const QString kActive = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kNoObject = QStringLiteral("/");

// NMDeviceState values.
constexpr uint kStateUnmanaged = 10;
constexpr uint kStatePrepare = 40;
constexpr uint kStateActivated = 100;

// A missing property, or one of another type, gives an empty path; isObject() turns that down
// along with "/".
QString pathOf(const QVariant& value) {
    return value.value<QDBusObjectPath>().path();
}

bool isObject(const QString& path) {
    return !path.isEmpty() && path != kNoObject;
}

// QtDBus hands over a nested array still packed in a QDBusArgument, which has to be unpacked by
// its operator; a variant that already holds the list is taken as it is.
QList<QDBusObjectPath> pathsOf(const QVariant& value) {
    QList<QDBusObjectPath> paths;
    if (value.metaType() == QMetaType::fromType<QDBusArgument>())
        value.value<QDBusArgument>() >> paths;
    else
        paths = value.value<QList<QDBusObjectPath>>();
    return paths;
}

// The suffix catches the error under each NetworkManager interface's own prefix; the second name
// is the bus's own.
bool isRefusal(const QString& errorName) {
    return errorName.endsWith(QLatin1String(".PermissionDenied")) ||
           errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied");
}

QDBusMessage method(const QString& path, const QString& interface, const QString& name) {
    return QDBusMessage::createMethodCall(kService, path, interface, name);
}

} // namespace

// `reply` is written only on success, so a caller must check the result before using it. On an
// error the message is kept for the user, or the error's name where the message is empty, and
// failure() later turns the refusal flag into an outcome.
bool NetworkManagerBackend::call(QDBusMessage message, QDBusMessage* reply, bool isRead) {
    if (m_silent) {
        m_lastFailure = silenceText();
        m_lastRefused = false;
        return false;
    }
    const QDBusMessage answer =
        isRead ? read(message) : callWithoutBlocking(m_bus, message, kChangeTimeoutMs);
    if (answer.type() == QDBusMessage::ReplyMessage) {
        if (reply != nullptr)
            *reply = answer;
        return true;
    }
    m_lastFailure = answer.errorMessage();
    if (m_lastFailure.isEmpty())
        m_lastFailure = answer.errorName();
    m_lastRefused = isRefusal(answer.errorName());
    return false;
}

NetworkChangeOutcome NetworkManagerBackend::failure() const {
    return m_lastRefused ? NetworkChangeOutcome::Refused : NetworkChangeOutcome::Failed;
}

// Takes two steps: the device names its active connection, and that object names the profile
// behind it. The first step uses the properties held in `device`, which do not follow later
// changes.
QString NetworkManagerBackend::activeProfileOf(const Device& device) const {
    const QString active = pathOf(device.properties.value(QStringLiteral("ActiveConnection")));
    return pathOf(properties(active, kActive).value(QStringLiteral("Connection")));
}

// The profile running on the device, else the first one that could. A device that has just
// been switched on, or has no cable, may list none yet: then a wired profile made for its
// interface or its hardware address, else one made for any wired adapter.
QString NetworkManagerBackend::profileOf(const Device& device) const {
    const QString active = activeProfileOf(device);
    if (isObject(active))
        return active;
    const auto available = pathsOf(device.properties.value(QStringLiteral("AvailableConnections")));
    if (!available.isEmpty())
        return available.constFirst().path();
    return wiredProfileFor(device);
}

// A profile made for this adapter wins as soon as it is met; the first one for any adapter is only
// remembered until the list ends. With profiles Any A, Other B, This C the result is C; without C
// it is A. Empty means none fits or the list could not be read. Uses read(), not call(), so the
// failure words stay untouched.
QString NetworkManagerBackend::wiredProfileFor(const Device& device) const {
    const QDBusReply<QList<QDBusObjectPath>> profiles =
        read(method(kSettingsPath, kSettings, QStringLiteral("ListConnections")));
    if (!profiles.isValid())
        return {};
    const QString interfaceName = device.properties.value(QStringLiteral("Interface")).toString();
    const QString hardware = device.properties.value(QStringLiteral("HwAddress")).toString();
    QString anyAdapter;
    for (const QDBusObjectPath& profile : profiles.value()) {
        const QDBusMessage reply =
            read(method(profile.path(), kSettingsConnection, QStringLiteral("GetSettings")));
        // One profile that cannot be read does not end the search.
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            continue;
        NmConnectionSettings settings;
        reply.arguments().constFirst().value<QDBusArgument>() >> settings;
        const ProfileFit fit = wiredProfileFit(settings, interfaceName, hardware);
        if (fit == ProfileFit::ThisAdapter)
            return profile.path();
        if (fit == ProfileFit::AnyAdapter && anyAdapter.isEmpty())
            anyAdapter = profile.path();
    }
    return anyAdapter;
}

bool NetworkManagerBackend::addProfile(const Device& device, QString& path) {
    const QString interfaceName = device.properties.value(QStringLiteral("Interface")).toString();
    QDBusMessage message = method(kSettingsPath, kSettings, QStringLiteral("AddConnection"));
    message << QVariant::fromValue(newWiredProfile(interfaceName));
    QDBusMessage reply;
    if (!call(message, &reply))
        return false;
    // value(0) gives an invalid variant for a reply without arguments, which ends up as an empty
    // path and so as false.
    path = pathOf(reply.arguments().value(0));
    return isObject(path);
}

bool NetworkManagerBackend::activate(const Device& device, const QString& profile) {
    QDBusMessage message = method(kManagerPath, kService, QStringLiteral("ActivateConnection"));
    message << QVariant::fromValue(QDBusObjectPath(profile))
            << QVariant::fromValue(QDBusObjectPath(device.path))
            << QVariant::fromValue(QDBusObjectPath(kNoObject));
    return call(message);
}

// A profile running on the device is reapplied to it, or brought up again where the running
// set-up cannot take the change. A device that is not connected keeps the profile for later.
bool NetworkManagerBackend::applyToDevice(const Device& device, const QString& profile) {
    const uint state = device.properties.value(QStringLiteral("State")).toUInt();
    // True here means there is nothing to apply: the updated profile is already stored. State 30
    // (disconnected) stops here, as does a device running another profile; 40 to 100, connecting
    // to connected, go on.
    if (activeProfileOf(device) != profile || state < kStatePrepare || state > kStateActivated)
        return true;
    QDBusMessage reapply = method(device.path, kDevice, QStringLiteral("Reapply"));
    // Empty settings make NetworkManager reapply the stored profile, so Update has to come first.
    // Version 0 skips its check for changes made in between.
    reapply << QVariant::fromValue(NmConnectionSettings{}) << quint64(0) << uint(0);
    // If both calls fail, the words kept are those of the activation.
    return call(reapply) || activate(device, profile);
}

NetworkChangeOutcome NetworkManagerBackend::editProfile(const std::optional<Device>& device,
                                                        const ProfileEdit& edit) {
    // Cleared first, so that an earlier change's refusal cannot colour this outcome.
    m_lastFailure.clear();
    m_lastRefused = false;
    // A missing state reads as 0 and is turned away too.
    if (!device || device->properties.value(QStringLiteral("State")).toUInt() <= kStateUnmanaged)
        return NetworkChangeOutcome::NotApplicable;
    QString profile = profileOf(*device);
    if (!isObject(profile) && !addProfile(*device, profile))
        return failure();
    QDBusMessage reply;
    if (!call(method(profile, kSettingsConnection, QStringLiteral("GetSettings")), &reply, true))
        return failure();
    NmConnectionSettings settings;
    reply.arguments().value(0).value<QDBusArgument>() >> settings;
    edit(settings);
    // Update replaces the whole profile, which is why all its settings are read and sent back with
    // the edit made in them, not the changed group alone.
    QDBusMessage update = method(profile, kSettingsConnection, QStringLiteral("Update"));
    update << QVariant::fromValue(settings);
    if (!call(update) || !applyToDevice(*device, profile))
        return failure();
    return NetworkChangeOutcome::Done;
}

NetworkChangeOutcome NetworkManagerBackend::switchOn(const QString& description) {
    m_lastFailure.clear();
    m_lastRefused = false;
    std::optional<Device> device = deviceWith(description);
    if (!device)
        return NetworkChangeOutcome::NotApplicable;
    if (!device->properties.value(QStringLiteral("Managed")).toBool()) {
        QDBusMessage manage = method(device->path, kProperties, QStringLiteral("Set"));
        // The property's value must travel as a D-Bus variant, hence the QDBusVariant inside the
        // QVariant.
        manage << kDevice << QStringLiteral("Managed")
               << QVariant::fromValue(QDBusVariant(QVariant(true)));
        if (!call(manage))
            return failure();
        // Read again, since the copy in hand still has the state from before the device was
        // managed. A device gone by now is a failure, not "not applicable": the change had begun.
        device = deviceWith(description);
        if (!device)
            return NetworkChangeOutcome::Failed;
    }
    const uint state = device->properties.value(QStringLiteral("State")).toUInt();
    // Already connecting or connected, perhaps by NetworkManager itself once it managed the
    // device; activating again would only interrupt that.
    if (state >= kStatePrepare && state <= kStateActivated)
        return NetworkChangeOutcome::Done;
    QString profile = profileOf(*device);
    if (!isObject(profile) && !addProfile(*device, profile))
        return failure();
    return activate(*device, profile) ? NetworkChangeOutcome::Done : failure();
}

NetworkChangeOutcome NetworkManagerBackend::setAutomaticAddress(const QString& description) {
    return editProfile(deviceWith(description), setAutomaticIpv4);
}

NetworkChangeOutcome NetworkManagerBackend::setFixedAddress(const QString& description,
                                                            const FixedIpv4Address& address) {
    // Capturing by reference works because editProfile() runs the edit before it returns and does
    // not keep it.
    return editProfile(deviceWith(description),
                       [&](NmConnectionSettings& settings) { setFixedIpv4(settings, address); });
}

NetworkChangeOutcome NetworkManagerBackend::setDnsServers(const QString& description,
                                                          const QStringList& servers) {
    return editProfile(deviceWith(description), [&](NmConnectionSettings& settings) {
        setIpv4DnsServers(settings, servers);
    });
}

NetworkChangeOutcome
NetworkManagerBackend::setAutomaticDnsOfConnection(const QString& connectionName) {
    for (const Device& device : wiredDevices()) {
        // An empty name is skipped, or it would match a device without a connection. Only the
        // first device that matches is edited.
        if (connectionName.isEmpty() || this->connectionName(device) != connectionName)
            continue;
        return editProfile(device,
                           [](NmConnectionSettings& settings) { setIpv4DnsServers(settings, {}); });
    }
    m_lastFailure.clear();
    return NetworkChangeOutcome::NotApplicable;
}
