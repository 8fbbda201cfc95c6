#include "utility/diagnosticssettings.h"

#include "config/setupini.h"

DiagnosticsSettings readDiagnosticsSettings(const SetupIni& ini) {
    const QString utility = QStringLiteral("UTILITY");
    const QString voip = QStringLiteral("VOIP_SETUP_PAGE");
    DiagnosticsSettings settings;
    settings.firstTestHost =
        ini.readString(utility, QStringLiteral("FirstTestHost"), kDefaultFirstTestHost);
    settings.secondTestHost =
        ini.readString(utility, QStringLiteral("SecondTestHost"), kDefaultSecondTestHost);
    const QString enabled =
        ini.readString(voip, QStringLiteral("Enabled"), QStringLiteral("False"));
    settings.voipEnabled = enabled == QStringLiteral("True");
    settings.showVoipLine = enabled != QStringLiteral("False");
    settings.voipLine1 = ini.readFlag(voip, QStringLiteral("VoIPLine1"));
    settings.voipLine2 = ini.readFlag(voip, QStringLiteral("VoIPLine2"));
    return settings;
}
