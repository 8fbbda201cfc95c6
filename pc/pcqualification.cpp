/*
 * Compares what the machine reports with the operator's minimum requirements and records values
 * and verdicts together. ReadPCRequirements takes the limits from the settings, QualifyPC collects
 * the facts and sets the flags beside them, and PCQualificationMet folds those flags into one
 * answer. Nothing is kept between calls. A missing disk reading or adapter leaves its flags at
 * their initial false, so it counts as unmet.
 */
#include "pc/pcqualification.h"

#include "config/setupini.h"
#include "pc/networkcards.h"
#include "platform/pacer.h"
#include "platform/systemfacts.h"

namespace {

constexpr double kBytesPerDiskMB = 1024.0 * 1024.0;
constexpr quint64 kBytesPerMemoryMB = 1000000;

bool osAccepted(const QString& osVersion, const QStringList& accepted) {
    return accepted.contains(osVersion);
}

// The first adapter with an IP configuration, else the first adapter; none without adapters.
std::optional<TNetworkCardInfo> chooseAdapter(NetworkBackend& network) {
    const QStringList cards = ListNetworkCards(network);
    NetworkCardTable table;
    BuildNetworkCardTable(network, cards, table);
    QString chosen;
    for (const QString& text : cards) {
        if (text.contains(kConnectionNameMark))
            continue;
        // Remembers the first adapter as the fallback, while the loop goes on looking for one with
        // an IP configuration.
        if (chosen.isEmpty())
            chosen = text;
        if (ReadNetworkCardInfo(network, table, text).ConfigurationFound) {
            chosen = text;
            break;
        }
    }
    if (chosen.isEmpty())
        return std::nullopt;
    return ReadNetworkCardInfo(network, table, chosen);
}

void judgeAdapter(NetworkBackend& network, TPCQualificationInfo& info) {
    const std::optional<TNetworkCardInfo> card = chooseAdapter(network);
    if (!card) {
        // The report prints this name as the detected adapter; both adapter flags stay false.
        info.adapterName = QStringLiteral("None");
        return;
    }
    info.adapterFound = true;
    info.adapterName = card->Description;
    info.tcpIpEnabled = card->ConfigurationFound;
}

} // namespace

TPCRequirements ReadPCRequirements(const SetupIni& ini) {
    const QString& s = kPCRequirementsSection;
    TPCRequirements requirements;
    const int count = ini.readCount(s, QStringLiteral("OSVersionCount"), 0);
    // Keys count from 1: a count of 2 reads OSVersion1 and OSVersion2. A count of 0 leaves the
    // list empty, and osAccepted then refuses every version.
    for (int n = 1; n <= count; ++n)
        requirements.osVersions.append(
            ini.readString(s, QStringLiteral("OSVersion%1").arg(n), QStringLiteral("0.0")));
    requirements.cpuMHz = ini.readFloat(s, QStringLiteral("CPU"), 0);
    requirements.memoryMB = ini.readInteger(s, QStringLiteral("MEM"), 0);
    requirements.memoryReportMB = ini.readFloat(s, QStringLiteral("MEM"), 0);
    requirements.diskMB = ini.readFloat(s, QStringLiteral("HD"), 0);
    return requirements;
}

double MeasureCpuSpeed(SystemFacts& facts, Pacer& pacer) {
    pacer.sleep(10);
    const quint64 first = facts.readCpuCounter();
    pacer.sleep(500);
    const quint64 second = facts.readCpuCounter();
    // 500 ms are 500,000 microseconds, and ticks per microsecond are MHz: a difference of
    // 1,500,000,000 gives 3000.
    return static_cast<double>(second - first) / 500000.0;
}

TPCQualificationInfo QualifyPC(const TPCRequirements& requirements, SystemFacts& facts,
                               NetworkBackend& network, Pacer& pacer) {
    TPCQualificationInfo info;
    const OperatingSystemFacts os = facts.operatingSystem();
    info.osVersion = os.versionId;
    info.osName = os.prettyName;
    info.servicePack = os.pointRelease;
    info.osOk = osAccepted(info.osVersion, requirements.osVersions);
    info.cpuMHz = MeasureCpuSpeed(facts, pacer);
    info.cpuOk = !(requirements.cpuMHz > info.cpuMHz);
    // Integer division drops the remainder: 8,589,934,592 bytes become 8589.
    info.memoryMB = static_cast<qint32>(facts.totalMemoryBytes() / kBytesPerMemoryMB);
    info.memoryOk = info.memoryMB >= requirements.memoryMB;
    // Without a reading diskOk stays false, even when the required space is 0.
    if (const std::optional<quint64> available = facts.homeAvailableBytes()) {
        info.freeSpaceMB = static_cast<double>(*available) / kBytesPerDiskMB;
        info.diskOk = !(requirements.diskMB > info.freeSpaceMB);
    }
    info.cdromFound = facts.hasOpticalDrive();
    judgeAdapter(network, info);
    return info;
}

bool PCQualificationMet(const TPCQualificationInfo& info) {
    return info.osOk && info.cpuOk && info.memoryOk && info.diskOk && info.adapterFound &&
           info.tcpIpEnabled && info.cdromFound;
}
