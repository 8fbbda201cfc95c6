/*
 * Puts off the choice between NetworkManager and the system's own files until a call needs it, and
 * changes over if NetworkManager falls silent. Calls that read or change something go through
 * reading(), which gets the backend from chosen(), runs the call and, after a change-over, runs it
 * again on the replacement. The silence text is kept from then on and explains why changes fail.
 * The base class defaults at the end let a backend that only reads implement just the two read
 * methods.
 */
#include "platform/networkbackend.h"

#include "platform/networkmanagerbackend.h"
#include "platform/sysfsnetworkbackend.h"

#include <type_traits>

namespace {

// Asks the system bus for NetworkManager only when the adapters are first wanted: most runs
// never look at them, and the question costs start-up time.
class ChosenOnFirstUse final : public NetworkBackend {
public:
    QList<NetworkAdapterListing> listWiredAdapters() override {
        return reading([](NetworkBackend& b) { return b.listWiredAdapters(); });
    }
    std::optional<NetworkAdapterFacts> readAdapter(const QString& description) override {
        return reading([&](NetworkBackend& b) { return b.readAdapter(description); });
    }
    NetworkChangeOutcome switchOn(const QString& description) override {
        return reading([&](NetworkBackend& b) { return b.switchOn(description); });
    }
    NetworkChangeOutcome setAutomaticAddress(const QString& description) override {
        return reading([&](NetworkBackend& b) { return b.setAutomaticAddress(description); });
    }
    NetworkChangeOutcome setFixedAddress(const QString& description,
                                         const FixedIpv4Address& address) override {
        return reading([&](NetworkBackend& b) { return b.setFixedAddress(description, address); });
    }
    NetworkChangeOutcome setDnsServers(const QString& description,
                                       const QStringList& servers) override {
        return reading([&](NetworkBackend& b) { return b.setDnsServers(description, servers); });
    }
    NetworkChangeOutcome setAutomaticDnsOfConnection(const QString& connectionName) override {
        return reading(
            [&](NetworkBackend& b) { return b.setAutomaticDnsOfConnection(connectionName); });
    }
    // After a change-over the silence is the reason, so it goes before the backend's own words.
    // Asking does not trigger the choice: before the first call no change can have failed.
    QString lastChangeFailure() const override {
        if (!m_silence.isEmpty())
            return m_silence;
        return m_chosen ? m_chosen->lastChangeFailure() : QString();
    }
    QString serviceSilence() const override { return m_silence; }
    bool createCheckpoint(const QString& description, int rollbackSeconds) override {
        return reading(
            [&](NetworkBackend& b) { return b.createCheckpoint(description, rollbackSeconds); });
    }
    // With no backend chosen there can be no checkpoint, so none is chosen just for this.
    void destroyCheckpoints() override {
        if (m_chosen)
            m_chosen->destroyCheckpoints();
    }

private:
    NetworkBackend& chosen() {
        if (!m_chosen) {
            if (NetworkManagerBackend::isRunning()) {
                auto manager = std::make_unique<NetworkManagerBackend>();
                // The same object, not owned here, kept under its own type because
                // stoppedAnswering() is not part of NetworkBackend. It must be fetched before the
                // move empties `manager`.
                m_manager = manager.get();
                m_chosen = std::move(manager);
            } else {
                m_chosen = std::make_unique<SysfsNetworkBackend>();
            }
        }
        return *m_chosen;
    }

    // A NetworkManager that stopped answering counts as none: the call is made again on the
    // system's own files, and the changes say why they cannot be made. A read waits with the
    // event loop running, so a call from a timer may meet the silence first.
    template <typename Call> std::invoke_result_t<Call, NetworkBackend&> reading(Call call) {
        // Remembered before the call, since m_chosen may be another object when it returns. `call`
        // can run twice, so it must not use up what it captures.
        NetworkBackend* asked = &chosen();
        auto result = call(*asked);
        if (m_manager != nullptr && m_manager->stoppedAnswering())
            fallBack();
        // Say a list read is waiting when a timer's call meets the silence and falls back. That
        // clears m_manager, so the outer call skips fallBack() above, and only the changed pointer
        // tells it that its result is stale and the call must be repeated.
        if (asked == m_chosen.get())
            return result;
        return call(*m_chosen);
    }

    void fallBack() {
        qWarning("%s; the network cards are read from the system instead.",
                 qPrintable(NetworkManagerBackend::silenceText()));
        m_silence = NetworkManagerBackend::silenceText();
        // Cleared so that later calls no longer ask the retired backend and do not fall back again
        // from the system's files.
        m_manager = nullptr;
        // Kept: a call under way in it returns there.
        m_retired = std::move(m_chosen);
        m_chosen = std::make_unique<SysfsNetworkBackend>();
    }

    std::unique_ptr<NetworkBackend> m_chosen;
    std::unique_ptr<NetworkBackend> m_retired;
    NetworkManagerBackend* m_manager = nullptr;
    QString m_silence;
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

QString NetworkBackend::serviceSilence() const {
    return {};
}

bool NetworkBackend::createCheckpoint(const QString&, int) {
    return false;
}

void NetworkBackend::destroyCheckpoints() {}

std::unique_ptr<NetworkBackend> makeNetworkBackend() {
    return std::make_unique<ChosenOnFirstUse>();
}
