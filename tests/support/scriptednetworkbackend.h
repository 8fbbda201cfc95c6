#pragma once

#include "platform/networkbackend.h"

#include <functional>

#include <QList>
#include <QStringList>

// The PC's network set-up as a test describes it: adapters in order, each with the facts a
// read returns. An adapter without facts is listed but unknown to reads. Changes are recorded
// and answer a scripted outcome; their effect on the adapters is the test's to make.
class ScriptedNetworkBackend final : public NetworkBackend {
public:
    struct Adapter {
        NetworkAdapterListing listing;
        std::optional<NetworkAdapterFacts> facts;
    };

    // A connected adapter with a DHCP address and `gateway`, named `description`.
    static Adapter connectedAdapter(const QString& description, const QString& gateway);
    // A connected adapter with a fixed address in another network (10.1.1.5, gateway 10.1.1.1).
    static NetworkAdapterFacts fixedAddressFacts(const QString& description);
    // The same adapter once `server` has leased it 192.168.1.64 and is its gateway and DNS.
    static NetworkAdapterFacts routerLeaseFacts(const QString& description, const QString& server);

    void addAdapter(Adapter adapter) { m_adapters.append(std::move(adapter)); }
    QList<Adapter>& adapters() { return m_adapters; }

    QList<NetworkAdapterListing> listWiredAdapters() override;
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override;

    NetworkChangeOutcome switchOn(const QString& description) override;
    NetworkChangeOutcome setAutomaticAddress(const QString& description) override;
    NetworkChangeOutcome setFixedAddress(const QString& description,
                                         const FixedIpv4Address& address) override;
    NetworkChangeOutcome setDnsServers(const QString& description,
                                       const QStringList& servers) override;
    NetworkChangeOutcome setAutomaticDnsOfConnection(const QString& connectionName) override;
    QString lastChangeFailure() const override { return m_failure; }
    QString serviceSilence() const override { return m_silence; }
    // From now on the network service counts as one that stopped answering, in these words.
    void setServiceSilence(const QString& words) { m_silence = words; }
    bool createCheckpoint(const QString& description, int rollbackSeconds) override;
    void destroyCheckpoints() override;
    // The checkpoints asked for, apart from the changes: "create <description> <seconds>",
    // "destroy".
    const QStringList& checkpoints() const { return m_checkpoints; }

    int listCount() const { return m_listCount; }
    // Runs at each listing of the adapters, as a user's click would while a read waits.
    void setOnList(std::function<void()> hook) { m_onList = std::move(hook); }
    const QStringList& reads() const { return m_reads; }
    // Runs before each read of an adapter, e.g. to let a lease arrive between two reads.
    void setOnRead(std::function<void(const QString&)> hook) { m_onRead = std::move(hook); }

    // What every change answers from now on; a failure carries `failure` as the system's words.
    void setChangeOutcome(NetworkChangeOutcome outcome, const QString& failure = {});
    // Runs after each recorded change, with its record, e.g. to let an adapter come on.
    void setOnChange(std::function<void(const QString&)> hook) { m_onChange = std::move(hook); }
    // The changes asked for, one text each: "switchOn <description>", "automaticAddress <d>",
    // "fixedAddress <d> <address>/<prefix> <gateway>", "dns <d> <servers, comma-separated>",
    // "automaticDnsOf <connection name>".
    const QStringList& changes() const { return m_changes; }

private:
    NetworkChangeOutcome record(const QString& change);

    QList<Adapter> m_adapters;
    int m_listCount = 0;
    QStringList m_reads;
    QStringList m_changes;
    QStringList m_checkpoints;
    NetworkChangeOutcome m_outcome = NetworkChangeOutcome::Done;
    QString m_outcomeFailure;
    QString m_failure;
    QString m_silence;
    std::function<void(const QString&)> m_onChange;
    std::function<void()> m_onList;
    std::function<void(const QString&)> m_onRead;
};
