#include "wizard/wizardpagenames.h"

namespace WizardPages {

QStringList designedOrder() {
    return {VideoWatch,          Welcome,
            PackageContent,      HardwareInstallation,
            InstallationDiagram, NetworkConnectionSetup,
            DiagnosticsTest,     RouterConfiguration,
            VoipSetup,           TestIspSettings,
            LineVerification,    EmailSetup,
            ManagementSecurity};
}

QStringList stepOrder() {
    return {PackageContent,  HardwareInstallation, InstallationDiagram, NetworkConnectionSetup,
            DiagnosticsTest, LineVerification,     RouterConfiguration, TestIspSettings,
            VoipSetup,       EmailSetup,           ManagementSecurity};
}

} // namespace WizardPages
