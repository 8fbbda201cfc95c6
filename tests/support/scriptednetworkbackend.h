#pragma once

#include "platform/networkbackend.h"

#include <QList>
#include <QStringList>

// The PC's network set-up as a test describes it: adapters in order, each with the facts a
// read returns. An adapter without facts is listed but unknown to reads.
class ScriptedNetworkBackend final : public NetworkBackend {
public:
    struct Adapter {
        NetworkAdapterListing listing;
        std::optional<NetworkAdapterFacts> facts;
    };

    // A connected adapter with a DHCP address and `gateway`, named `description`.
    static Adapter connectedAdapter(const QString& description, const QString& gateway);

    void addAdapter(Adapter adapter) { m_adapters.append(std::move(adapter)); }
    QList<Adapter>& adapters() { return m_adapters; }

    QList<NetworkAdapterListing> listWiredAdapters() override;
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override;

    int listCount() const { return m_listCount; }
    const QStringList& reads() const { return m_reads; }

private:
    QList<Adapter> m_adapters;
    int m_listCount = 0;
    QStringList m_reads;
};
