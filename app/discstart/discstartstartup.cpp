#include "app/discstart/discstartstartup.h"

#include "config/datafiletext.h"
#include "config/regkeyfile.h"
#include "platform/shell.h"

#include <QFileInfo>

namespace {

const QString kTrue = QStringLiteral("True");

bool readRegKeyName(const QString& currentDir, QString* name, QString* errorText) {
    const RegKeyFile regKey = ReadRegKeyFile(currentDir);
    if (regKey.status == RegKeyFile::Status::Missing) {
        *errorText = QStringLiteral("Cannot open file \"%1\".").arg(regKey.path);
        return false;
    }
    if (regKey.status == RegKeyFile::Status::Empty) {
        *errorText = QStringLiteral("The file \"%1\" names no settings key.").arg(regKey.path);
        return false;
    }
    *name = regKey.name;
    return true;
}

QString discInstaller(const QString& currentDir) {
    const QStringList names = DiscInstallerNames();
    for (const QString& name : names) {
        const QString path = currentDir + u'/' + name;
        if (QFileInfo(path).isFile())
            return path;
    }
    return currentDir + u'/' + names.front();
}

TDiscstartStartup startInstaller(TDiscstartGlobals& globals, Shell& startApp,
                                 DiscFolderLookup discFolderOf) {
    globals.registryKey.writeString(QStringLiteral("CDDrive"), discFolderOf(globals.CurrentDir));
    const ShellStart start = startApp.open(discInstaller(globals.CurrentDir), {});
    if (!start.started)
        return {TDiscstartOutcome::Failed, start.errorText};
    return {TDiscstartOutcome::InstallerStarted, {}};
}

// Help-desk mode on a PC without the product: it counts as installed from now on.
void installForHelpDesk(TDiscstartGlobals& globals, DiscFolderLookup discFolderOf) {
    RegistryKey& key = globals.registryKey;
    key.writeString(QStringLiteral("CDDrive"), discFolderOf(globals.CurrentDir));
    key.writeString(QStringLiteral("Installed"), kTrue);
    globals.InstallDir = key.readString(QStringLiteral("InstallLocation")) + u'/';
}

void chooseInstalledFolders(TDiscstartGlobals& globals) {
    const RegistryKey& key = globals.registryKey;
    const QString base = globals.HelpDeskMode ? key.readString(QStringLiteral("CDDrive"))
                                              : key.readString(QStringLiteral("InstallLocation"));
    globals.InstallDir = base + u'/';
}

// The catalogue of the install folder, as Routewise finds it. A folder that holds none (a
// help-desk first run without an install location, an install not finished) falls back to
// the disc's own, so that the launcher's one message still has its text.
QString messageFileOf(const QString& installDir, const QString& currentDir) {
    const QString installed = installDir + QStringLiteral("/temop.xml");
    if (QFileInfo(installed).isFile())
        return installed;
    return currentDir + QStringLiteral("/temop.xml");
}

} // namespace

QStringList DiscInstallerNames() {
    return {QStringLiteral("Setup/Setup"), QStringLiteral("Setup/Setup.exe")};
}

TDiscstartStartup StartDiscstart(const QString& currentDir, const QString& registryBaseDir,
                                 Shell& startApp, TDiscstartGlobals& globals,
                                 DiscFolderLookup discFolderOf) {
    globals.CurrentDir = currentDir;
    QString errorText;
    if (!readRegKeyName(currentDir, &globals.RegKeyName, &errorText))
        return {TDiscstartOutcome::Failed, errorText};

    globals.registryKey = RegistryKey::openOrCreate(globals.RegKeyName, registryBaseDir);
    globals.CDRoot = globals.registryKey.readString(QStringLiteral("CDDrive")) + u'/';

    globals.setupIni = SetupIni(currentDir + QStringLiteral("/setup.ini"));
    // A missing file gives every default; one refused (a device, far too large) is an error.
    if (const QString refused = dataFileRefusal(globals.setupIni.filePath()); !refused.isEmpty())
        return {TDiscstartOutcome::Failed, refused};
    globals.HelpDeskMode =
        globals.setupIni.readFlag(QStringLiteral("INFO"), QStringLiteral("HelpDesk"));

    if (!globals.registryKey.readString(QStringLiteral("Installed")).isEmpty())
        chooseInstalledFolders(globals);
    else if (globals.HelpDeskMode)
        installForHelpDesk(globals, discFolderOf);
    else
        return startInstaller(globals, startApp, discFolderOf);

    globals.ImagesDir = globals.InstallDir + QStringLiteral("images/");
    globals.VideosDir = globals.InstallDir + QStringLiteral("Videos/");
    globals.MessageFile = messageFileOf(globals.InstallDir, currentDir);
    return {TDiscstartOutcome::ShowMenu, {}};
}
