#include "app/routewise-cli/kitcheck.h"

#include "config/setupini.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Real kit files are a few hundred kilobytes at most.
constexpr qint64 kKitFileLimit = 4 * 1024 * 1024;

} // namespace

bool usableKitFile(const QString& kitDir, const QString& name, KitCheckReport& report) {
    const QFileInfo file(kitDir + name);
    QString problem;
    if (!file.exists())
        problem = QStringLiteral("the file is missing");
    else if (!file.isFile())
        problem = QStringLiteral("not a regular file");
    else if (file.size() > kKitFileLimit)
        problem =
            QStringLiteral("%1 bytes, far more than a kit file holds; not read").arg(file.size());
    if (problem.isEmpty())
        return true;
    report.findings.append({KitFinding::Level::Missing, name, {}, problem});
    return false;
}

bool KitCheckReport::clean() const {
    for (const KitFinding& finding : findings) {
        if (finding.level != KitFinding::Level::Warning)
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
    if (usableKitFile(dir, QStringLiteral("setup.ini"), report) &&
        checkIniHoldsSettings(dir, report)) {
        const SetupIni ini(dir + QStringLiteral("setup.ini"));
        checkIniValues(ini, report);
        checkIniFiles(ini, dir, report);
        checkKitMedia(ini, dir, report);
    }
    checkRegKeyName(dir, report);
    checkCatalogue(dir, report);
    checkHelpFiles(dir, report);
    return report;
}
