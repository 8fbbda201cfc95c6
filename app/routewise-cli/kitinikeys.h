#pragma once

#include <QString>
#include <QStringList>

class SetupIni;
struct KitKeyNeed;

// The value of a key as the programs read it; a null text when the key is absent.
QString iniValue(const SetupIni& ini, const QString& section, const QString& key);

// "[SECTION] Key", as a kit author finds it in the file.
QString iniPlace(const QString& section, const QString& key);

// The key itself, or for a numbered key its names 1..count; none for a count above its cap, so
// a huge count cannot keep the check busy.
QStringList numberedKeys(const SetupIni& ini, const KitKeyNeed& need);
