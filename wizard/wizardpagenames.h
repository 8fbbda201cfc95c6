#pragma once

#include <QString>
#include <QStringList>

// The wizard's notebook pages by name; each name is also the setup.ini section of its page.
namespace WizardPages {

inline const QString VideoWatch = QStringLiteral("Video_Watch_Page");
inline const QString Welcome = QStringLiteral("WELCOME_PAGE");
inline const QString PackageContent = QStringLiteral("PACKAGE_CONTENT_PAGE");
inline const QString HardwareInstallation = QStringLiteral("HARDWARE_INSTALLATION_PAGE");
inline const QString InstallationDiagram = QStringLiteral("INSTALLATION_DIAGRAM_PAGE");
inline const QString NetworkConnectionSetup = QStringLiteral("NETWORK_CONNECTION_SETUP_PAGE");
inline const QString DiagnosticsTest = QStringLiteral("DIAGNOSTICS_TEST_PAGE");
inline const QString RouterConfiguration = QStringLiteral("ROUTER_CONFIGURATION_PAGE");
inline const QString VoipSetup = QStringLiteral("VOIP_SETUP_PAGE");
inline const QString TestIspSettings = QStringLiteral("TEST_ISP_SETTINGS_PAGE");
inline const QString LineVerification = QStringLiteral("LINE_VERIFICATION");
inline const QString EmailSetup = QStringLiteral("EMAIL_SETUP_PAGE");
inline const QString ManagementSecurity = QStringLiteral("MANAGEMENT_SECURITY_PAGE");

} // namespace WizardPages
