#include "app/routewise-cli/kitinikeys.h"

#include "config/setupini.h"
#include "messages/kitneeds.h"

namespace {

// A value cannot hold a line break, so this default tells an absent key from an empty one.
const QString kAbsent = QStringLiteral("\n");

} // namespace

QString iniValue(const SetupIni& ini, const QString& section, const QString& key) {
    const QString value = ini.readString(section, key, kAbsent);
    return value == kAbsent ? QString() : value;
}

QString iniPlace(const QString& section, const QString& key) {
    return QStringLiteral("[%1] %2").arg(section, key);
}

QStringList numberedKeys(const SetupIni& ini, const KitKeyNeed& need) {
    const QString key = QLatin1String(need.key);
    if (need.countKey == nullptr)
        return {key};
    const QString section = QLatin1String(need.section);
    const int cap = kitCountCap(section, QLatin1String(need.countKey));
    const int count = ini.readInteger(section, QLatin1String(need.countKey), 0);
    // A count above its cap is reported on its own; its entries would only bury that line.
    if (count > cap)
        return {};
    QStringList keys;
    for (int n = 1; n <= count; ++n)
        keys.append(key + QString::number(n));
    return keys;
}
