#pragma once

#include "config/setupini.h"
#include "platform/registrystore.h"

#include <QString>

class Shell;

// The launcher's state for the whole run. Folder values end with "/".
struct TDiscstartGlobals {
    QString CurrentDir; // where the launcher started, without a trailing "/"
    QString RegKeyName;
    // The disc: the registry's CDDrive (the mount point holding the launcher) plus "/",
    // taken once at start-up.
    QString CDRoot;
    SetupIni setupIni;
    RegistryKey registryKey;
    bool HelpDeskMode = false;
    QString InstallDir;
    QString ImagesDir;
    QString VideosDir;
    // The message catalogue beside setup.ini.
    QString MessageFile;
};

enum class TDiscstartOutcome {
    ShowMenu,         // the product is installed (or help-desk mode): show the menu
    InstallerStarted, // not installed: the disc's installer runs, the launcher ends
    Failed,           // the launcher cannot go on; errorText says why
};

struct TDiscstartStartup {
    TDiscstartOutcome outcome = TDiscstartOutcome::Failed;
    QString errorText;
};

// The installers looked for below the current folder, in this order.
QStringList DiscInstallerNames();

// The start-up before the window shows: reg.key, the registry key (created when missing),
// CDRoot, setup.ini, and the choice between menu and installer.
TDiscstartStartup StartDiscstart(const QString& currentDir, const QString& registryBaseDir,
                                 Shell& startApp, TDiscstartGlobals& globals);
