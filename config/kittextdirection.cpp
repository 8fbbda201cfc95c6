#include "config/kittextdirection.h"

#include "config/setupini.h"

#include <utility>

namespace {

// Texts every kit shows in its windows; file names, addresses and switches say nothing of the
// language.
const std::pair<const char*, const char*> kShownTexts[] = {
    {"MAIN", "wizzardApplicationTitel"},
    {"MAIN", "mainApplicationTitel"},
    {"MAIN", "Copyright"},
    {"MAIN", "HomePageDescription"},
    {"UTILITY", "Title"},
    {"UTILITY", "ISPDes"},
    {"UTILITY", "ISPHint"},
    {"UTILITY", "VOIPDes"},
    {"UTILITY", "VOIPHint"},
    {"UTILITY", "AdminDes"},
    {"UTILITY", "AdminHint"},
    {"UTILITY", "WirelessDes"},
    {"UTILITY", "WirelessHint"},
    {"UTILITY", "DiagnosticsDes"},
    {"UTILITY", "DiagnosticsHint"},
    {"UTILITY", "InternetPingTestDes"},
    {"UTILITY", "InternetPingTestHint"},
    {"MENU", "MenuCaption"},
    {"MENU", "MenuTile"},
    {"PACKAGE_CONTENT_PAGE", "Title"},
    {"HARDWARE_INSTALLATION_PAGE", "Title"},
    {"MANAGEMENT_SECURITY_PAGE", "Title"},
    {"FEEDBACK_WIZ", "FormHeading"},
};

} // namespace

Qt::LayoutDirection TextDirection(const QStringList& texts) {
    qsizetype leftToRight = 0;
    qsizetype rightToLeft = 0;
    for (const QString& text : texts) {
        for (const QChar letter : text) {
            const QChar::Direction direction = letter.direction();
            if (direction == QChar::DirL)
                ++leftToRight;
            else if (direction == QChar::DirR || direction == QChar::DirAL)
                ++rightToLeft;
        }
    }
    return rightToLeft > leftToRight ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::LayoutDirection KitTextDirection(const SetupIni& ini) {
    const SetupIni held = ini.heldNow();
    QStringList texts;
    for (const auto& [section, key] : kShownTexts)
        texts << held.readString(QLatin1String(section), QLatin1String(key));
    return TextDirection(texts);
}
