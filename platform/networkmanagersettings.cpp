/*
 * Builds, judges and edits connection profiles purely in memory; fetching them from NetworkManager
 * and sending them back is left to the caller. Each edit touches only keys of the "ipv4" group, so
 * the rest of a profile goes back as it came. The type registration has to run before a profile or
 * an address list crosses D-Bus, because QtDBus cannot marshal a type it has not been told about.
 */
#include "platform/networkmanagersettings.h"

#include "platform/ipv4text.h"

#include <QDBusMetaType>
#include <QtEndian>
#include <QUuid>

namespace {

const QString kIpv4 = QStringLiteral("ipv4");
const QString kMethod = QStringLiteral("method");
const QString kAddressData = QStringLiteral("address-data");
// The older form of the address list; NetworkManager would take it over address-data.
const QString kAddresses = QStringLiteral("addresses");
const QString kGateway = QStringLiteral("gateway");
const QString kDns = QStringLiteral("dns");
const QString kIgnoreAutoDns = QStringLiteral("ignore-auto-dns");

} // namespace

void registerNmSettingsTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<NmConnectionSettings>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        return true;
    }();
    Q_UNUSED(registered);
}

NmConnectionSettings newWiredProfile(const QString& interfaceName) {
    NmConnectionSettings settings;
    settings[QStringLiteral("connection")] = {
        {QStringLiteral("id"), QStringLiteral("Wired connection ") + interfaceName},
        {QStringLiteral("uuid"), QUuid::createUuid().toString(QUuid::WithoutBraces)},
        {QStringLiteral("type"), QStringLiteral("802-3-ethernet")},
        {QStringLiteral("interface-name"), interfaceName},
    };
    settings[QStringLiteral("802-3-ethernet")] = QVariantMap{};
    settings[kIpv4] = {{kMethod, QStringLiteral("auto")}};
    return settings;
}

ProfileFit wiredProfileFit(const NmConnectionSettings& settings, const QString& interfaceName,
                           const QString& hardwareAddress) {
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    if (connection.value(QStringLiteral("type")).toString() != QLatin1String("802-3-ethernet"))
        return ProfileFit::Other;
    const QString boundInterface = connection.value(QStringLiteral("interface-name")).toString();
    const QByteArray mac = settings.value(QStringLiteral("802-3-ethernet"))
                               .value(QStringLiteral("mac-address"))
                               .toByteArray();
    // The profile keeps the address as raw bytes: 00 1b 21 becomes "00:1B:21", so it can be
    // compared as text.
    const QString boundHardware = QString::fromLatin1(mac.toHex(':')).toUpper();
    // An interface name settles the fit before the hardware address is looked at: a profile bound
    // to eth0 is Other for eth1, whatever its address. Only a profile bound to neither is
    // AnyAdapter.
    if (!boundInterface.isEmpty())
        return boundInterface == interfaceName ? ProfileFit::ThisAdapter : ProfileFit::Other;
    if (!boundHardware.isEmpty())
        return boundHardware.compare(hardwareAddress, Qt::CaseInsensitive) == 0
                   ? ProfileFit::ThisAdapter
                   : ProfileFit::Other;
    return ProfileFit::AnyAdapter;
}

void setAutomaticIpv4(NmConnectionSettings& settings) {
    QVariantMap& ipv4 = settings[kIpv4];
    ipv4.insert(kMethod, QStringLiteral("auto"));
    // Addresses and a gateway left over from a fixed set-up must not stay beside the automatic
    // method. The DNS keys are left as they are.
    ipv4.remove(kAddressData);
    ipv4.remove(kAddresses);
    ipv4.remove(kGateway);
}

void setFixedIpv4(NmConnectionSettings& settings, const FixedIpv4Address& address) {
    QVariantMap& ipv4 = settings[kIpv4];
    ipv4.insert(kMethod, QStringLiteral("manual"));
    const QVariantMap entry{{QStringLiteral("address"), address.address},
                            {QStringLiteral("prefix"), uint(address.prefixLength)}};
    // Replaces the whole list: further addresses the profile had are dropped.
    ipv4.insert(kAddressData, QVariant::fromValue(QList<QVariantMap>{entry}));
    ipv4.remove(kAddresses);
    // Without a new gateway the old one has to go, or it would outlive the address it came with.
    if (address.gateway.isEmpty())
        ipv4.remove(kGateway);
    else
        ipv4.insert(kGateway, address.gateway);
}

void setIpv4DnsServers(NmConnectionSettings& settings, const QStringList& servers) {
    QVariantMap& ipv4 = settings[kIpv4];
    if (servers.isEmpty()) {
        ipv4.remove(kDns);
        ipv4.insert(kIgnoreAutoDns, false);
        return;
    }
    // Addresses in network byte order, as the profile keeps them.
    QList<uint> numbers;
    for (const QString& server : servers)
        numbers.append(qToBigEndian(ipv4Number(server).value_or(0)));
    ipv4.insert(kDns, QVariant::fromValue(numbers));
    ipv4.insert(kIgnoreAutoDns, true);
}
