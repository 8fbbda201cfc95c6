#include "utility/diagnosticexample.h"

std::array<QString, kDiagnosticLineCount> diagnosticExampleLabels(const QString& firstTestHost) {
    const QString crLf = QStringLiteral("\r\n");
    return {kPassedTestLabel,
            QStringLiteral("Wireless Status : Enabled   ESSID : wlan-ap"),
            QStringLiteral("SNR Margin Up : 31.5 dB SNR Margin Down : 12dB ") + crLf +
                QStringLiteral("Line Attenuation Up : 42.0dB Line Attenuation Down : 19.5dB "),
            QStringLiteral("ISP User Name : jsmith@example.net") + crLf +
                QStringLiteral("WAN IP Address : 203.0.113.47"),
            pingedLabel(firstTestHost),
            pingedLabel(firstTestHost),
            QStringLiteral("VoIP Number Port 1 : 0298765432") +
                QStringLiteral(" VoIP Status Port 1 : registered") + crLf +
                QStringLiteral("VoIP Status Port 2 : unknown")};
}
