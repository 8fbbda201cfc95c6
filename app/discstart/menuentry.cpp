#include "app/discstart/menuentry.h"

#include "config/setupini.h"

namespace {

const QString kMenu = QStringLiteral("MENU");
const QString kTrue = QStringLiteral("True");

QString numbered(const char* key, int number) {
    return QLatin1String(key) + QString::number(number);
}

} // namespace

int ReadMenuCount(const SetupIni& ini) {
    return ini.readCount(kMenu, QStringLiteral("MenuCount"), 0);
}

TMenuEntry ReadMenuEntry(const SetupIni& ini, int number) {
    const auto text = [&](const char* key) { return ini.readString(kMenu, numbered(key, number)); };
    TMenuEntry entry;
    entry.number = number;
    entry.caption = text("Menu");
    entry.hint = text("Hint");
    entry.image = text("MenuImage");
    entry.subMenu = text("SubMenu");
    entry.mainMenuId = ini.readInteger(kMenu, numbered("MainMenuID", number), 0);
    entry.mainMenu = text("MainMenu");
    entry.file = text("MenuFile");
    entry.parameters = text("MenuParem");
    entry.runFrom = text("RunFrom");
    entry.runVistaSecurity = text("RunVistaSecurity");
    entry.wait = text("Wait");
    return entry;
}

bool IsOnMainPage(const TMenuEntry& entry) {
    return entry.subMenu == QLatin1String("False");
}

bool IsOnSubPage(const TMenuEntry& entry, int ownerNumber) {
    return entry.subMenu == kTrue && entry.mainMenuId == ownerNumber;
}

bool OpensSubPage(const TMenuEntry& entry) {
    return entry.mainMenu == kTrue;
}
