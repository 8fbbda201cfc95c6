// setup.ini values read with a type: counts, whole numbers and switches.
#include "app/routewise-cli/kitcheck.h"
#include "app/routewise-cli/kitinikeys.h"
#include "config/setupini.h"
#include "messages/kitneeds.h"

#include <QRegularExpression>

namespace {

void addIniFinding(KitCheckReport& report, KitFinding::Level level, const QString& where,
                   const QString& text) {
    report.findings.append({level, QStringLiteral("setup.ini"), where, text});
}

void checkCount(const SetupIni& ini, const KitCountNeed& count, KitCheckReport& report) {
    const QString where = iniPlace(count.section, count.key);
    const QString value = iniValue(ini, count.section, count.key);
    if (value.isNull())
        return;
    int number = 0;
    if (!parseIniInteger(value, &number) || number < 0) {
        addIniFinding(report, KitFinding::Level::Missing, where,
                      QStringLiteral("\"%1\" is not a count; the programs take their "
                                     "default and may show none of its entries")
                          .arg(value));
        return;
    }
    if (number > count.cap)
        addIniFinding(report, KitFinding::Level::Warning, where,
                      QStringLiteral("%1 is above the largest sensible count, %2")
                          .arg(number)
                          .arg(count.cap));
}

void checkNumber(const SetupIni& ini, const QString& section, const QString& key,
                 KitCheckReport& report) {
    const QString value = iniValue(ini, section, key);
    int number = 0;
    if (value.isNull() || parseIniInteger(value, &number))
        return;
    addIniFinding(
        report, KitFinding::Level::Missing, iniPlace(section, key),
        QStringLiteral("\"%1\" is not a whole number; the programs use their default").arg(value));
}

// Whole numbers read the same everywhere; a fraction only where the PC's separator matches.
void checkDecimal(const SetupIni& ini, const QString& section, const QString& key,
                  KitCheckReport& report) {
    const QString value = iniValue(ini, section, key);
    int whole = 0;
    if (value.isNull() || parseIniInteger(value, &whole))
        return;
    static const QRegularExpression fraction(QStringLiteral("^[0-9]+[.,][0-9]+$"));
    if (fraction.match(value).hasMatch()) {
        addIniFinding(report, KitFinding::Level::Warning, iniPlace(section, key),
                      QStringLiteral("\"%1\" is read with the PC's decimal separator; a PC that "
                                     "uses the other one takes 0")
                          .arg(value));
        return;
    }
    addIniFinding(report, KitFinding::Level::Missing, iniPlace(section, key),
                  QStringLiteral("\"%1\" is not a number; the programs take 0").arg(value));
}

void checkFlag(const SetupIni& ini, const QString& section, const QString& key,
               KitCheckReport& report) {
    const QString value = iniValue(ini, section, key);
    if (value.isNull() || value == QLatin1String("True") || value == QLatin1String("False"))
        return;
    addIniFinding(report, KitFinding::Level::Warning, iniPlace(section, key),
                  QStringLiteral("\"%1\" is neither \"True\" nor \"False\"; only exactly \"True\" "
                                 "switches it on")
                      .arg(value));
}

void checkListEntry(const SetupIni& ini, const QString& section, const QString& key,
                    const QString& countKey, KitCheckReport& report) {
    if (!iniValue(ini, section, key).isNull())
        return;
    addIniFinding(
        report, KitFinding::Level::Missing, iniPlace(section, key),
        QStringLiteral("absent, but %1 counts it; the programs show an empty entry").arg(countKey));
}

} // namespace

void checkIniValues(const SetupIni& ini, KitCheckReport& report) {
    for (const KitCountNeed& count : kitCountKeys())
        checkCount(ini, count, report);
    for (const KitKeyNeed& need : kitNumberKeys()) {
        for (const QString& key : numberedKeys(ini, need))
            checkNumber(ini, QLatin1String(need.section), key, report);
    }
    for (const KitKeyNeed& need : kitDecimalKeys())
        checkDecimal(ini, QLatin1String(need.section), QLatin1String(need.key), report);
    for (const KitKeyNeed& need : kitFlagKeys()) {
        for (const QString& key : numberedKeys(ini, need))
            checkFlag(ini, QLatin1String(need.section), key, report);
    }
    for (const KitKeyNeed& need : kitListKeys()) {
        for (const QString& key : numberedKeys(ini, need))
            checkListEntry(ini, QLatin1String(need.section), key, QLatin1String(need.countKey),
                           report);
    }
}
