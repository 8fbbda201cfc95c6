#pragma once

#include <QString>

class SetupIni;

// What a diagnostics run needs from setup.ini, read at the moment the run starts.
struct DiagnosticsSettings {
    // The Internet checks try the first host, then the second only when the first is silent.
    QString firstTestHost;
    QString secondTestHost;
    // [VOIP_SETUP_PAGE] Enabled is "True": the run goes on to the phone lines' registration.
    bool voipEnabled = false;
    // [VOIP_SETUP_PAGE] Enabled is anything but "False": the page lists seven lines.
    bool showVoipLine = false;
    bool voipLine1 = false;
    bool voipLine2 = false;
};

// The hosts an operator kit leaves unset.
inline const QString kDefaultFirstTestHost = QStringLiteral("www.debian.org");
inline const QString kDefaultSecondTestHost = QStringLiteral("www.kernel.org");

// [UTILITY] FirstTestHost and SecondTestHost, and the phone-line switches of [VOIP_SETUP_PAGE].
DiagnosticsSettings readDiagnosticsSettings(const SetupIni& ini);
