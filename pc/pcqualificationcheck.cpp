/*
 * Runs the qualification at start-up and shows the user something only when it fails. The
 * requirements are read first, then the PC is judged, and a miss leads to a message followed by
 * the filled report window. The shorter overload supplies real system facts and its own form, then
 * calls the longer one. The caller gets the findings in either case.
 */
#include "pc/pcqualificationcheck.h"

#include "config/appcontext.h"
#include "pc/pcqualification.h"
#include "pc/pcqualificationreport.h"
#include "pc/tfrmpcqualification.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/networkbackend.h"
#include "platform/systemfacts.h"

namespace {

// A run without a network backend sees no adapter.
class NoAdapters final : public NetworkBackend {
public:
    // An empty list makes QualifyPC record no adapter, so such a run misses the requirement
    // instead of failing on a null backend.
    QList<NetworkAdapterListing> listWiredAdapters() override { return {}; }
    std::optional<NetworkAdapterFacts> readAdapter(const QString&) override { return {}; }
    NetworkChangeOutcome switchOn(const QString&) override { return kNoChange; }
    NetworkChangeOutcome setAutomaticAddress(const QString&) override { return kNoChange; }
    NetworkChangeOutcome setFixedAddress(const QString&, const FixedIpv4Address&) override {
        return kNoChange;
    }
    NetworkChangeOutcome setDnsServers(const QString&, const QStringList&) override {
        return kNoChange;
    }
    NetworkChangeOutcome setAutomaticDnsOfConnection(const QString&) override { return kNoChange; }
    QString lastChangeFailure() const override { return {}; }

private:
    static constexpr NetworkChangeOutcome kNoChange = NetworkChangeOutcome::Unsupported;
};

} // namespace

TPCQualificationInfo CheckPCQualification(AppContext& context, SystemFacts& facts,
                                          TfrmPCQualification& form) {
    const TPCRequirements requirements = ReadPCRequirements(context.setupIni);
    // Declared before the reference that may bind to it, so it lives until the network note has
    // been read.
    NoAdapters none;
    NetworkBackend& network = context.networkBackend ? *context.networkBackend : none;
    const TPCQualificationInfo info = QualifyPC(requirements, facts, network, *context.pacer);
    if (PCQualificationMet(info))
        return info;
    // From here the presenter must be set; the pacer was already needed for the measurement above.
    context.presenter->showAppMessage(AppMessage::PcBelowMinimum);
    form.loadReport(PCQualificationReportLines(info, requirements, ReadPCReportSettings(context)));
    form.setVerdictText(PCQualificationVerdictText(info));
    // Asked after QualifyPC, because the note depends on how the backend answered during the
    // adapter reading.
    form.setNetworkNote(PCQualificationNetworkNote(network));
    form.showReport();
    return info;
}

TPCQualificationInfo CheckPCQualification(AppContext& context) {
    const std::unique_ptr<SystemFacts> facts = makeSystemFacts();
    TfrmPCQualification form(context);
    return CheckPCQualification(context, *facts, form);
}
