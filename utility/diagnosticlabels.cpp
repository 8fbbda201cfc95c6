#include "utility/diagnosticlabels.h"

#include "router/commands/ispaccount.h"
#include "router/commands/voipinfo.h"
#include "router/ttestresults.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString port(int number) {
    return QStringLiteral(" Port ") + QString::number(number) + QStringLiteral(" : ");
}

} // namespace

QStringList diagnosticLineTexts(bool withVoipLine) {
    QStringList lines = {QStringLiteral("Test Ethernet LAN (Network Connection)"),
                         QStringLiteral("Test Wireless activated "),
                         QStringLiteral("Test ADSL Line Syncronization"),
                         QStringLiteral("Test PPP connection"),
                         QStringLiteral("Test Internet Connection From Router"),
                         QStringLiteral("Test Internet Connection from PC"),
                         QStringLiteral("Test VoIP Registration")};
    if (withVoipLine)
        return lines;
    lines.removeLast();
    lines[1] = QStringLiteral("Test Wireless activated");
    return lines;
}

QString wirelessEnabledLabel(const QString& essid) {
    return QStringLiteral("Wireless Status : Enabled   ESSID : ") + essid;
}

QString adslLineLabel(const TTestResults& result) {
    return QStringLiteral("SNR Margin Up : ") + result.localSnrMargin +
           QStringLiteral(" SNR Margin Down : ") + result.remoteSnrMargin + kCrLf +
           QStringLiteral("Line Attenuation Up : ") + result.localLineAttenuation +
           QStringLiteral("Line Attenuation Down : ") + result.remoteLineAttenuation;
}

QString pppLinkLabel(const TTRouterUserInfo& account) {
    return QStringLiteral("ISP User Name : ") + account.userName + account.realm + kCrLf +
           QStringLiteral("WLAN IP Address : ") + account.wanAddress;
}

QString pingedLabel(const QString& host) {
    return host + QStringLiteral(" pinged successfully");
}

QString voipRegisteredLabel(int number, const TRouterVoIPInfo& info) {
    return QStringLiteral("VoIP Number") + port(number) + info.voipNumber +
           QStringLiteral(" VoIP Status") + port(number) + info.registrationStatus;
}

QString voipStatusLabel(int number, const TRouterVoIPInfo& info) {
    return QStringLiteral("VoIP Status") + port(number) + info.registrationStatus;
}
