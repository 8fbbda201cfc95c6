#pragma once

#include "config/setupini.h"
#include "platform/discmedium.h"
#include "platform/registrystore.h"

#include <QString>

class Shell;

// The launcher's state for the whole run. Folder values end with "/".
struct TDiscstartGlobals {
    QString CurrentDir; // where the launcher started, without a trailing "/"
    QString RegKeyName;
    // The disc: the registry's CDDrive plus "/", taken once at start-up. CDDrive is the mount
    // point of the removable medium the launcher started from, or for a kit on the PC's own
    // disks (an installed kit) the kit's folder.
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

// The disc a folder lies on, as CDDrive records it (platform/discmedium.h).
using DiscFolderLookup = QString (*)(const QString& folder);

// The start-up before the window shows: reg.key, the registry key (created when missing),
// CDRoot, setup.ini, and the choice between menu and installer.
TDiscstartStartup StartDiscstart(const QString& currentDir, const QString& registryBaseDir,
                                 Shell& startApp, TDiscstartGlobals& globals,
                                 DiscFolderLookup discFolderOf = DiscFolderOf);
