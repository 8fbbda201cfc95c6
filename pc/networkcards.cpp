#include "pc/networkcards.h"

#include "platform/networkbackend.h"

#include <algorithm>

namespace {

const QString kNotAvailable = QStringLiteral("N/A");
const QString kNoAddress = QStringLiteral("0.0.0.0");

bool isExcludedDescription(const QString& description) {
    static const QStringList words = {QStringLiteral("Wireless"), QStringLiteral("1394"),
                                      QStringLiteral("3G"), QStringLiteral("Mobile"),
                                      QStringLiteral("USB")};
    return std::any_of(words.begin(), words.end(), [&](const QString& word) {
        return description.contains(word, Qt::CaseSensitive);
    });
}

qint32 connectionStatusOf(NetworkLinkState state) {
    switch (state) {
    case NetworkLinkState::Disabled:
        return 0;
    case NetworkLinkState::Connecting:
        return 1;
    case NetworkLinkState::Connected:
        return 2;
    case NetworkLinkState::Disconnecting:
        return 3;
    case NetworkLinkState::CableUnplugged:
        return 7;
    }
    return 0;
}

QString connectionNameIn(const NetworkCardTable& table, const QString& description) {
    for (auto it = table.crbegin(); it != table.crend(); ++it) {
        if (it->Description == description)
            return it->ConnectionName;
    }
    return {};
}

void readConfiguration(const NetworkAdapterFacts& facts, TNetworkCardInfo& card) {
    card.ConfigurationFound = true;
    // A configuration without an address yet reads as the unspecified address.
    const QString first = facts.ipv4Addresses.value(0, kNoAddress);
    card.IPAddress = card.ConnectionStatus == 0 ? kNoAddress : first;
    card.DHCPEnabled = facts.dhcp;
    card.DHCPServer = facts.dhcpServer.isEmpty() ? kNotAvailable : facts.dhcpServer;
    card.DefaultGateway = facts.gateways.value(0);
    card.DNSServer1 = facts.dnsServers.value(0);
    card.DNSServer2 = facts.dnsServers.value(1);
}

} // namespace

QStringList ListNetworkCards(NetworkBackend& backend) {
    QStringList cards;
    for (const NetworkAdapterListing& adapter : backend.listWiredAdapters()) {
        if (isExcludedDescription(adapter.description))
            continue;
        cards.append(adapter.description);
        cards.append(kConnectionNameMark + adapter.connectionName);
    }
    return cards;
}

void BuildNetworkCardTable(NetworkBackend& backend, const QStringList& cards,
                           NetworkCardTable& table) {
    table.clear();
    for (const QString& text : cards) {
        const qsizetype mark = text.indexOf(kConnectionNameMark);
        if (mark < 0)
            table.append(ReadNetworkCardInfo(backend, table, text));
        else if (!table.isEmpty())
            table.last().ConnectionName = text.mid(mark + kConnectionNameMark.size());
    }
}

TNetworkCardInfo ReadNetworkCardInfo(NetworkBackend& backend, const NetworkCardTable& table,
                                     const QString& description) {
    TNetworkCardInfo card;
    card.ConnectionName = connectionNameIn(table, description);
    const std::optional<NetworkAdapterFacts> facts = backend.readAdapter(description);
    if (!facts)
        return card;
    card.Description = facts->description;
    card.ConnectionStatus = connectionStatusOf(facts->linkState);
    card.MACAddress = facts->macAddress.isEmpty() ? kNotAvailable : facts->macAddress;
    if (facts->configured)
        readConfiguration(*facts, card);
    return card;
}
