#pragma once

#include <QString>

class SetupIni;

// One entry of the launcher's menu, as the operator's [MENU] section describes entry N.
struct TMenuEntry {
    int number = 0;
    QString caption;    // MenuN
    QString hint;       // HintN
    QString image;      // MenuImageN, below ImagesDir
    QString subMenu;    // SubMenuN: "False" main page, "True" a sub-page
    int mainMenuId = 0; // MainMenuIDN: whose sub-page holds it
    QString mainMenu;   // MainMenuN: "True" opens its own sub-page
    QString file;       // MenuFileN, below the folder RunFromN picks
    QString parameters; // MenuParemN
    QString runFrom;    // RunFromN: "HD" the install folder, else the disc
    QString runVistaSecurity;
    QString wait;
};

// MENU MenuCount, 0 when missing or not a number, at most SetupIni::kMaxCount.
int ReadMenuCount(const SetupIni& ini);

TMenuEntry ReadMenuEntry(const SetupIni& ini, int number);

// Values compare exactly, as written.
bool IsOnMainPage(const TMenuEntry& entry);
bool IsOnSubPage(const TMenuEntry& entry, int ownerNumber);
bool OpensSubPage(const TMenuEntry& entry);
