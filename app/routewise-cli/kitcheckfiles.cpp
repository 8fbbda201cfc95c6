// Files that setup.ini names: pictures, videos and the launcher's menu entries.
#include "app/routewise-cli/kitcheck.h"
#include "app/routewise-cli/kitinikeys.h"
#include "config/setupini.h"
#include "messages/kitneeds.h"

#include <QFileInfo>

namespace {

const QString kMenu = QStringLiteral("MENU");

// Empty and "False" are how a kit says "no picture here".
bool namesAFile(const QString& value) {
    return !value.isEmpty() && value != QLatin1String("False");
}

void checkNamedFiles(const SetupIni& ini, const KitKeyNeed& need, const QString& kitDir,
                     const QString& folder, const QString& kind, KitCheckReport& report) {
    const QString section = QLatin1String(need.section);
    for (const QString& key : numberedKeys(ini, need)) {
        const QString value = iniValue(ini, section, key);
        if (!namesAFile(value) || QFileInfo(kitDir + folder + value).isFile())
            continue;
        report.findings.append({KitFinding::Level::Missing, folder + value, iniPlace(section, key),
                                QStringLiteral("the %1 named here is missing").arg(kind)});
    }
}

void checkVideos(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    const QString folder = QStringLiteral("Videos/");
    if (QFileInfo(kitDir + folder).isDir()) {
        for (const KitKeyNeed& need : kitVideoKeys())
            checkNamedFiles(ini, need, kitDir, folder, QStringLiteral("video"), report);
        return;
    }
    int named = 0;
    for (const KitKeyNeed& need : kitVideoKeys()) {
        for (const QString& key : numberedKeys(ini, need))
            named += namesAFile(iniValue(ini, QLatin1String(need.section), key)) ? 1 : 0;
    }
    if (named > 0)
        report.findings.append(
            {KitFinding::Level::Warning,
             QStringLiteral("Videos"),
             {},
             QStringLiteral("the kit has no Videos folder: the %1 videos setup.ini names play "
                            "only from a disc that has one")
                 .arg(named)});
}

void checkMenuFiles(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    const KitKeyNeed& files = kitMenuFileKey();
    for (const QString& key : numberedKeys(ini, files)) {
        const QString number = key.mid(qsizetype(qstrlen(files.key)));
        // An entry that opens a sub-page starts nothing.
        if (iniValue(ini, kMenu, QStringLiteral("MainMenu") + number) == QLatin1String("True"))
            continue;
        const QString file = iniValue(ini, kMenu, key);
        if (file.isEmpty() || QFileInfo::exists(kitDir + file))
            continue;
        report.findings.append(
            {KitFinding::Level::Missing, file, iniPlace(kMenu, key),
             QStringLiteral("menu entry %1 starts a file that does not exist").arg(number)});
    }
}

void checkReportPictures(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    const QString section = QStringLiteral("Minimum_PC_Requirements");
    if (!ini.readFlag(section, QStringLiteral("Enabled")))
        return;
    for (const QString& picture : kitReportPictures()) {
        const QString file = QStringLiteral("images/") + picture;
        if (!QFileInfo(kitDir + file).isFile())
            report.findings.append({KitFinding::Level::Missing, file,
                                    iniPlace(section, QStringLiteral("Enabled")),
                                    QStringLiteral("the PC qualification report shows this "
                                                   "picture, and the kit lacks it")});
    }
}

} // namespace

void checkIniFiles(const SetupIni& ini, const QString& kitDir, KitCheckReport& report) {
    for (const KitKeyNeed& need : kitPictureKeys())
        checkNamedFiles(ini, need, kitDir, QStringLiteral("images/"), QStringLiteral("picture"),
                        report);
    checkReportPictures(ini, kitDir, report);
    checkVideos(ini, kitDir, report);
    checkMenuFiles(ini, kitDir, report);
}
