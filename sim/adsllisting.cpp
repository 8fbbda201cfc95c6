#include "sim/adsllisting.h"

#include "sim/routerstatus.h"

namespace {

constexpr int kFirstTone = 32;
constexpr int kTones = 96;

QString dB(const QString& value) {
    return value + QStringLiteral(" dB");
}

QStringList generalLines(const AdslLine& a, bool up) {
    const QString zero = QStringLiteral("0.0");
    return {
        QStringLiteral("Port a1"),
        QStringLiteral("  Type = ADSL2+ annex A"),
        QStringLiteral("  Synchronised = ") +
            (up ? QStringLiteral("true") : QStringLiteral("false")),
        QStringLiteral("  OperationalMode = ") +
            (up ? QStringLiteral("G.992.5") : QStringLiteral("none")),
        QStringLiteral("  DownstreamRate = %1 kbit/s").arg(up ? a.downstreamKbps : 0),
        QStringLiteral("  UpstreamRate = %1 kbit/s").arg(up ? a.upstreamKbps : 0),
        QStringLiteral("  LocalSNRMargin = ") + dB(up ? a.localSnrMargin : zero),
        QStringLiteral("  RemoteSNRMargin = ") + dB(up ? a.remoteSnrMargin : zero),
        QStringLiteral("  LocalLineAttn = ") + dB(up ? a.localLineAttn : zero),
        QStringLiteral("  RemoteLineAttn = ") + dB(up ? a.remoteLineAttn : zero),
        QStringLiteral("  LocalTxPower = 12.3 dBm"),
        QStringLiteral("  RemoteTxPower = 19.8 dBm"),
        QStringLiteral("  Interleaving = fast"),
        QStringLiteral("  Vpi = 8"),
        QStringLiteral("  Vci = 35"),
    };
}

QStringList counterLines() {
    const char* names[] = {
        "LocalCRCErrors",  "RemoteCRCErrors", "LocalFECErrors", "RemoteFECErrors",
        "LocalHECErrors",  "RemoteHECErrors", "ErroredSeconds", "SeverelyErroredSeconds",
        "LossOfSignal",    "LossOfFrame",     "LossOfPower",    "LossOfLink",
        "UnavailableSecs", "Retrains",        "CellsReceived",  "CellsSent"};
    QStringList lines = {QStringLiteral("Counters")};
    for (const char* name : names)
        lines.append(QStringLiteral("  %1 = 0").arg(QLatin1String(name)));
    return lines;
}

QStringList toneLines(bool up) {
    QStringList lines = {QStringLiteral("Bit loading")};
    for (int tone = kFirstTone; tone < kFirstTone + kTones; ++tone)
        lines.append(QStringLiteral("  Tone%1 = %2 bits").arg(tone).arg(up ? 2 + tone % 13 : 0));
    return lines;
}

} // namespace

QStringList adslStatusLines(const RouterState& state, const SimFaults& faults) {
    const bool up = lineSynchronised(state, faults);
    return {QStringLiteral("Port a1 status"),
            QStringLiteral("  Synchronised = ") +
                (up ? QStringLiteral("true") : QStringLiteral("false"))};
}

QStringList adslShowLines(const RouterState& state, const SimFaults& faults) {
    const bool up = lineSynchronised(state, faults);
    return generalLines(state.adsl, up) + counterLines() + toneLines(up);
}
