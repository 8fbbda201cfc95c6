#include "platform/networkbackend.h"

#include "platform/networkmanagerbackend.h"
#include "platform/sysfsnetworkbackend.h"

namespace {

// Asks the system bus for NetworkManager only when the adapters are first wanted: most runs
// never look at them, and the question costs start-up time.
class ChosenOnFirstUse final : public NetworkBackend {
public:
    QList<NetworkAdapterListing> listWiredAdapters() override {
        return chosen().listWiredAdapters();
    }
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override {
        return chosen().readAdapter(description);
    }
    NetworkChangeOutcome switchOn(const QString& description) override {
        return chosen().switchOn(description);
    }
    NetworkChangeOutcome setAutomaticAddress(const QString& description) override {
        return chosen().setAutomaticAddress(description);
    }
    NetworkChangeOutcome setFixedAddress(const QString& description,
                                         const FixedIpv4Address& address) override {
        return chosen().setFixedAddress(description, address);
    }
    NetworkChangeOutcome setDnsServers(const QString& description,
                                       const QStringList& servers) override {
        return chosen().setDnsServers(description, servers);
    }
    NetworkChangeOutcome setAutomaticDnsOfConnection(const QString& connectionName) override {
        return chosen().setAutomaticDnsOfConnection(connectionName);
    }
    QString lastChangeFailure() const override {
        return m_chosen ? m_chosen->lastChangeFailure() : QString();
    }
    bool createCheckpoint(const QString& description, int rollbackSeconds) override {
        return chosen().createCheckpoint(description, rollbackSeconds);
    }
    void destroyCheckpoints() override {
        if (m_chosen)
            m_chosen->destroyCheckpoints();
    }

private:
    NetworkBackend& chosen() {
        if (!m_chosen) {
            if (NetworkManagerBackend::isRunning())
                m_chosen = std::make_unique<NetworkManagerBackend>();
            else
                m_chosen = std::make_unique<SysfsNetworkBackend>();
        }
        return *m_chosen;
    }

    std::unique_ptr<NetworkBackend> m_chosen;
};

} // namespace

NetworkChangeOutcome NetworkBackend::switchOn(const QString&) {
    return NetworkChangeOutcome::Unsupported;
}

NetworkChangeOutcome NetworkBackend::setAutomaticAddress(const QString&) {
    return NetworkChangeOutcome::Unsupported;
}

NetworkChangeOutcome NetworkBackend::setFixedAddress(const QString&, const FixedIpv4Address&) {
    return NetworkChangeOutcome::Unsupported;
}

NetworkChangeOutcome NetworkBackend::setDnsServers(const QString&, const QStringList&) {
    return NetworkChangeOutcome::Unsupported;
}

NetworkChangeOutcome NetworkBackend::setAutomaticDnsOfConnection(const QString&) {
    return NetworkChangeOutcome::Unsupported;
}

QString NetworkBackend::lastChangeFailure() const {
    return {};
}

bool NetworkBackend::createCheckpoint(const QString&, int) {
    return false;
}

void NetworkBackend::destroyCheckpoints() {}

std::unique_ptr<NetworkBackend> makeNetworkBackend() {
    return std::make_unique<ChosenOnFirstUse>();
}
