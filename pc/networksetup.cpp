#include "pc/networksetup.h"

#include "platform/ipv4text.h"
#include "platform/networkbackend.h"
#include "platform/networkmanagerbackend.h"
#include "platform/pacer.h"

#include <algorithm>

#include <QRegularExpression>

namespace {

const QString kDefaultMask = QStringLiteral("255.255.255.0");
constexpr int kAddressSettleMs = 1000;
constexpr int kDnsSettleMs = 2000;

int resultOf(NetworkChangeOutcome outcome) {
    switch (outcome) {
    case NetworkChangeOutcome::Done:
    case NetworkChangeOutcome::NotApplicable:
        return kNetworkSetupSuccess;
    case NetworkChangeOutcome::Unsupported:
        return kNetworkSetupUnsupported;
    case NetworkChangeOutcome::Refused:
        return kNetworkSetupAccessDenied;
    case NetworkChangeOutcome::Failed:
        return kNetworkSetupFailed;
    }
    return kNetworkSetupFailed;
}

// Four dotted decimal numbers: the short forms the resolver also takes ("192.168.1") are typos.
bool isIpv4(const QString& text) {
    static const QRegularExpression dotted(
        QStringLiteral("^(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])(\\.(25[0-5]|2[0-4][0-9]|"
                       "1[0-9][0-9]|[1-9]?[0-9])){3}$"));
    return dotted.match(text).hasMatch();
}

// The prefix length of a dotted mask; -1 unless its one-bits are contiguous from the left.
int prefixLengthOf(const QString& mask) {
    if (!isIpv4(mask))
        return -1;
    const quint32 bits = ipv4Number(mask).value_or(0);
    const quint32 inverted = ~bits;
    if ((inverted & (inverted + 1)) != 0)
        return -1;
    int length = 0;
    for (quint32 b = bits; b != 0; b <<= 1)
        ++length;
    return length;
}

QStringList adaptersMatching(NetworkBackend& backend, const QString& filter) {
    QStringList descriptions;
    for (const NetworkAdapterListing& adapter : backend.listWiredAdapters()) {
        if (adapter.description.contains(filter, Qt::CaseInsensitive))
            descriptions.append(adapter.description);
    }
    return descriptions;
}

void settle(Pacer* pacer, int milliseconds) {
    if (pacer != nullptr)
        pacer->sleep(milliseconds);
}

int setFixedAddress(NetworkBackend& backend, const QString& description,
                    const FixedIpv4Address& address) {
    if (!isIpv4(address.address))
        return kNetworkSetupInvalidAddress;
    if (address.prefixLength < 0)
        return kNetworkSetupInvalidMask;
    if (!address.gateway.isEmpty() && !isIpv4(address.gateway))
        return kNetworkSetupInvalidGateway;
    return resultOf(backend.setFixedAddress(description, address));
}

} // namespace

int EnableNetworkCard(NetworkBackend& backend, const QString& description) {
    return resultOf(backend.switchOn(description));
}

bool EnableConnectionByShell(NetworkBackend& backend, const QString& connectionName) {
    for (const NetworkAdapterListing& adapter : backend.listWiredAdapters()) {
        if (adapter.connectionName == connectionName)
            return backend.switchOn(adapter.description) == NetworkChangeOutcome::Done;
    }
    return false;
}

int SetNetworkCardAddress(NetworkBackend& backend, const QString& address, const QString& gateway,
                          const QString& mask, const QString& captionFilter, Pacer* pacer) {
    const bool automatic =
        address.isEmpty() || address.compare(QLatin1String("DHCP"), Qt::CaseInsensitive) == 0;
    const FixedIpv4Address fixed{address, prefixLengthOf(mask.isEmpty() ? kDefaultMask : mask),
                                 gateway};
    int result = kNetworkSetupSuccess;
    for (const QString& description : adaptersMatching(backend, captionFilter)) {
        if (!automatic) {
            result = setFixedAddress(backend, description, fixed);
            continue;
        }
        const NetworkChangeOutcome outcome = backend.setAutomaticAddress(description);
        if (outcome == NetworkChangeOutcome::NotApplicable)
            continue;
        result = resultOf(outcome);
        settle(pacer, kAddressSettleMs);
    }
    return result;
}

int SetNetworkCardDns(NetworkBackend& backend, const QString& captionFilter, const QString& server1,
                      const QString& server2, Pacer* pacer) {
    QStringList servers;
    for (const QString& server : {server1, server2}) {
        if (!server.isEmpty())
            servers.append(server);
    }
    int result = kNetworkSetupSuccess;
    for (const QString& description : adaptersMatching(backend, captionFilter)) {
        const bool valid = std::all_of(servers.begin(), servers.end(), isIpv4);
        const NetworkChangeOutcome outcome =
            valid ? backend.setDnsServers(description, servers) : NetworkChangeOutcome::Failed;
        if (outcome == NetworkChangeOutcome::NotApplicable)
            continue;
        result = valid ? resultOf(outcome) : kNetworkSetupInvalidAddress;
        settle(pacer, kDnsSettleMs);
    }
    return result;
}

void SetConnectionDnsAutomatic(NetworkBackend& backend, const QString& connectionName) {
    backend.setAutomaticDnsOfConnection(connectionName);
}

bool IsNetworkSetupRefusal(int result) {
    return result == kNetworkSetupUnsupported || result == kNetworkSetupAccessDenied;
}

QString NetworkSetupRefusalText(int result, const QString& systemWords) {
    // A NetworkManager that stopped answering is taken as none, and said so.
    if (result == kNetworkSetupUnsupported && systemWords == NetworkManagerBackend::silenceText())
        return QStringLiteral("This PC's NetworkManager does not answer, so its network card "
                              "cannot be set up from here.");
    if (result == kNetworkSetupUnsupported)
        return QStringLiteral("This PC's network is not managed by NetworkManager, so its network "
                              "card cannot be set up from here.");
    if (result != kNetworkSetupAccessDenied)
        return {};
    QString text = QStringLiteral("This PC did not allow its network card to be set up");
    if (!systemWords.isEmpty())
        text += QStringLiteral(": ") + systemWords;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    return text;
}
