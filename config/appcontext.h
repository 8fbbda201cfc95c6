#pragma once

#include "config/factorypassword.h"
#include "config/setupini.h"
#include "platform/registrystore.h"

#include <QString>

class Pacer;
class Progress;
class MessagePresenter;
class NetworkBackend;
class SecretStore;

// Process-wide state of a run, made by main and passed by reference. Folder values end
// with "/". The seams are owned by main; core code only borrows them.
struct AppContext {
    QString RegKeyName;
    QString InstallDir;
    QString ImagesDir;
    QString CDDrive;
    QString VideosDir;
    QString TempDir;
    QString MessageFile;
    SetupIni setupIni;
    RegistryKey registryKey;

    QString RouterName;
    QString RouterIP;
    QString CompanyName;
    QString SupplierName;
    QString HomePage;
    QString RouterHelpLine1;
    QString RouterHelpLine2;
    QString TavlinHelpLine;
    QString AppTitle;
    // The router's factory administrator password; see config/factorypassword.h.
    QString FactoryAdminPassword = DefaultFactoryAdminPassword();
    // The address the wizard's Internet test pinged last; messages name it.
    QString CurrentPingAddress;
    // The help topic rendered last; a request for the same number renders nothing.
    int LastHelpTopic = 0;

    bool HelpDeskMode = false;
    bool WizardMode = false;
    bool UtilityMode = false;
    bool AutoDiagnoseMode = false;
    // [MAIN] FastRouterWaits, for the router session of the run.
    bool FastRouterWaits = false;

    Pacer* pacer = nullptr;
    Progress* progress = nullptr;
    MessagePresenter* presenter = nullptr;
    // Keeps StoredAdminPassword ("LocalString"); see config/storedadminpassword.h.
    SecretStore* secretStore = nullptr;
    // The user has been told once that the keyring refused the password.
    bool keyringRefusalShown = false;
    NetworkBackend* networkBackend = nullptr;
};
