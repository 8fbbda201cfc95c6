/*
 * Plays a PC's network adapters from a list the test fills: reads are looked up in that list, and
 * requested changes are written down as text and answered with a preset outcome. The change
 * methods all end in record(), which logs the request, settles the failure text and then runs the
 * test's hook, so the hook can alter the adapters before the caller sees the outcome. The hooks
 * for listing and reading run before the list is consulted, so what they alter shows in that same
 * answer. Checkpoints go to a log of their own.
 */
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

NetworkAdapterFacts ScriptedNetworkBackend::fixedAddressFacts(const QString& description) {
    NetworkAdapterFacts facts;
    facts.description = description;
    facts.linkState = NetworkLinkState::Connected;
    facts.macAddress = QStringLiteral("52:54:00:12:34:56");
    facts.configured = true;
    facts.ipv4Addresses = {QStringLiteral("10.1.1.5")};
    facts.gateways = {QStringLiteral("10.1.1.1")};
    return facts;
}

NetworkAdapterFacts ScriptedNetworkBackend::routerLeaseFacts(const QString& description,
                                                             const QString& server) {
    // Starting from the fixed-address facts keeps the MAC address and link state equal, so
    // swapping one set of facts for the other looks like one adapter that changed its addressing.
    NetworkAdapterFacts facts = fixedAddressFacts(description);
    facts.ipv4Addresses = {QStringLiteral("192.168.1.64")};
    facts.dhcp = true;
    facts.dhcpServer = server;
    facts.gateways = {server};
    facts.dnsServers = {server};
    return facts;
}

QList<NetworkAdapterListing> ScriptedNetworkBackend::listWiredAdapters() {
    ++m_listCount;
    if (m_onList)
        m_onList();
    QList<NetworkAdapterListing> listings;
    for (const Adapter& adapter : m_adapters)
        listings.append(adapter.listing);
    return listings;
}

std::optional<NetworkAdapterFacts> ScriptedNetworkBackend::readAdapter(const QString& description) {
    // Logged before the lookup, so a read of an unknown description is counted too.
    m_reads.append(description);
    if (m_onRead)
        m_onRead(description);
    for (const Adapter& adapter : m_adapters) {
        // The first match wins if two adapters share a description. A match without facts returns
        // the same nullopt as no match at all.
        if (adapter.listing.description == description)
            return adapter.facts;
    }
    return std::nullopt;
}

void ScriptedNetworkBackend::setChangeOutcome(NetworkChangeOutcome outcome,
                                              const QString& failure) {
    m_outcome = outcome;
    m_outcomeFailure = failure;
}

NetworkChangeOutcome ScriptedNetworkBackend::record(const QString& change) {
    m_changes.append(change);
    // A change that succeeds clears the text of an earlier failure, so lastChangeFailure() speaks
    // of the latest change only. The text is settled before the hook runs, so the hook can already
    // read it.
    m_failure = m_outcome == NetworkChangeOutcome::Done ? QString() : m_outcomeFailure;
    if (m_onChange)
        m_onChange(change);
    return m_outcome;
}

NetworkChangeOutcome ScriptedNetworkBackend::switchOn(const QString& description) {
    return record(QStringLiteral("switchOn ") + description);
}

NetworkChangeOutcome ScriptedNetworkBackend::setAutomaticAddress(const QString& description) {
    return record(QStringLiteral("automaticAddress ") + description);
}

NetworkChangeOutcome ScriptedNetworkBackend::setFixedAddress(const QString& description,
                                                             const FixedIpv4Address& address) {
    return record(QStringLiteral("fixedAddress %1 %2/%3 %4")
                      .arg(description, address.address)
                      .arg(address.prefixLength)
                      .arg(address.gateway));
}

NetworkChangeOutcome ScriptedNetworkBackend::setDnsServers(const QString& description,
                                                           const QStringList& servers) {
    return record(QStringLiteral("dns ") + description + QLatin1Char(' ') +
                  servers.join(QLatin1Char(',')));
}

NetworkChangeOutcome
ScriptedNetworkBackend::setAutomaticDnsOfConnection(const QString& connectionName) {
    return record(QStringLiteral("automaticDnsOf ") + connectionName);
}

bool ScriptedNetworkBackend::createCheckpoint(const QString& description, int rollbackSeconds) {
    // Does not pass through record(), so the scripted outcome and the change hook have no say here
    // and the request succeeds even while changes are set to fail.
    m_checkpoints.append(QStringLiteral("create %1 %2").arg(description).arg(rollbackSeconds));
    return true;
}

void ScriptedNetworkBackend::destroyCheckpoints() {
    m_checkpoints.append(QStringLiteral("destroy"));
}
