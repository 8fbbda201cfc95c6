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

std::unique_ptr<NetworkBackend> makeNetworkBackend() {
    return std::make_unique<ChosenOnFirstUse>();
}
