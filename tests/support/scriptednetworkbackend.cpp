#include "tests/support/scriptednetworkbackend.h"

ScriptedNetworkBackend::Adapter ScriptedNetworkBackend::connectedAdapter(const QString& description,
                                                                         const QString& gateway) {
    NetworkAdapterFacts facts;
    facts.description = description;
    facts.linkState = NetworkLinkState::Connected;
    facts.macAddress = QStringLiteral("02:00:00:00:00:01");
    facts.configured = true;
    facts.ipv4Addresses = {QStringLiteral("192.0.2.10")};
    facts.dhcp = true;
    facts.dhcpServer = gateway;
    facts.dnsServers = {gateway};
    facts.gateways = {gateway};
    return {{description, QStringLiteral("Wired connection")}, facts};
}

QList<NetworkAdapterListing> ScriptedNetworkBackend::listWiredAdapters() {
    ++m_listCount;
    QList<NetworkAdapterListing> listings;
    for (const Adapter& adapter : m_adapters)
        listings.append(adapter.listing);
    return listings;
}

std::optional<NetworkAdapterFacts> ScriptedNetworkBackend::readAdapter(const QString& description) {
    m_reads.append(description);
    for (const Adapter& adapter : m_adapters) {
        if (adapter.listing.description == description)
            return adapter.facts;
    }
    return std::nullopt;
}
