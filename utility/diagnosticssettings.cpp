#include "utility/diagnosticssettings.h"

#include "config/setupini.h"

namespace {

// An empty value counts as unset: a run without a host would test nothing.
QString readHost(const SetupIni& ini, const QString& key, const QString& fallback) {
    const QString host = ini.readString(QStringLiteral("UTILITY"), key).trimmed();
    return host.isEmpty() ? fallback : host;
}

} // namespace

DiagnosticsSettings readDiagnosticsSettings(const SetupIni& ini) {
    const QString voip = QStringLiteral("VOIP_SETUP_PAGE");
    DiagnosticsSettings settings;
    settings.firstTestHost = readHost(ini, QStringLiteral("FirstTestHost"), kDefaultFirstTestHost);
    settings.secondTestHost =
        readHost(ini, QStringLiteral("SecondTestHost"), kDefaultSecondTestHost);
    const QString enabled =
        ini.readString(voip, QStringLiteral("Enabled"), QStringLiteral("False"));
    settings.voipEnabled = enabled == QStringLiteral("True");
    settings.showVoipLine = enabled != QStringLiteral("False");
    settings.voipLine1 = ini.readFlag(voip, QStringLiteral("VoIPLine1"));
    settings.voipLine2 = ini.readFlag(voip, QStringLiteral("VoIPLine2"));
    return settings;
}
