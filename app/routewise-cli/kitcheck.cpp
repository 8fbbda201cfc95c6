#include "app/routewise-cli/kitcheck.h"

#include "config/setupini.h"

#include <QDir>
#include <QFileInfo>

bool KitCheckReport::clean() const {
    for (const KitFinding& finding : findings) {
        if (finding.level == KitFinding::Level::Missing)
            return false;
    }
    return true;
}

KitCheckReport checkKit(const QString& kitDir) {
    KitCheckReport report;
    report.kitDir = kitDir;
    const QString dir = QDir(kitDir).absolutePath() + QLatin1Char('/');
    if (!QFileInfo(dir).isDir()) {
        report.findings.append(
            {KitFinding::Level::Missing, {}, {}, QStringLiteral("no such folder")});
        return report;
    }
    const QString iniPath = dir + QStringLiteral("setup.ini");
    if (!QFileInfo(iniPath).isFile()) {
        report.findings.append({KitFinding::Level::Missing,
                                QStringLiteral("setup.ini"),
                                {},
                                QStringLiteral("the file is missing; every program reads it")});
    } else {
        const SetupIni ini(iniPath);
        checkIniValues(ini, report);
        checkIniFiles(ini, dir, report);
    }
    checkCatalogue(dir, report);
    checkHelpFiles(dir, report);
    return report;
}
