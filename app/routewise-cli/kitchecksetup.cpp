// Whether the kit's setup.ini and reg.key give the programs anything to go on at all.
#include "app/routewise-cli/kitcheck.h"
#include "config/datafiletext.h"
#include "config/regkeyfile.h"

#include <QRegularExpression>

bool checkIniHoldsSettings(const QString& kitDir, KitCheckReport& report) {
    const QString name = QStringLiteral("setup.ini");
    QByteArray bytes;
    if (readDataFile(kitDir + name, &bytes) != DataFileRead::Read) {
        report.findings.append(
            {KitFinding::Level::Missing, name, {}, QStringLiteral("the file cannot be read")});
        return false;
    }
    static const QRegularExpression section(QStringLiteral("^\\s*\\[[^\\]\\r\\n]+\\]"),
                                            QRegularExpression::MultilineOption);
    static const QRegularExpression entry(QStringLiteral("^\\s*[^;\\[\\s][^=\\r\\n]*="),
                                          QRegularExpression::MultilineOption);
    const QString text = decodeDataFileText(bytes);
    if (section.match(text).hasMatch() && entry.match(text).hasMatch())
        return true;
    report.findings.append({KitFinding::Level::Missing,
                            name,
                            {},
                            QStringLiteral("holds no [section] with a key=value line (empty, or "
                                           "not an INI file): the programs would take every "
                                           "setting's default")});
    return false;
}

void checkRegKeyName(const QString& kitDir, KitCheckReport& report) {
    const RegKeyFile regKey = ReadRegKeyFile(kitDir);
    const QString name = QStringLiteral("reg.key");
    if (regKey.status == RegKeyFile::Status::Missing)
        report.findings.append({KitFinding::Level::Missing,
                                name,
                                {},
                                QStringLiteral("the file is missing: the wizard, the utility panel "
                                               "and the launcher take their settings key "
                                               "(RegKeyName) from its first line")});
    else if (regKey.status == RegKeyFile::Status::Empty)
        report.findings.append({KitFinding::Level::Missing,
                                name,
                                {},
                                QStringLiteral("its first line names no settings key (RegKeyName); "
                                               "the programs will not start without one")});
}
