#pragma once

#include "messages/tusermessages.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the programs read from an operator kit: the catalogue messages they show with the buttons
// they act on, the help topics their windows open, the setup.ini keys that name pictures and
// videos, and the keys read as counts, numbers or switches. The kit checker reads these tables;
// a caller's test can look its own entries up here.

// The help file a topic is looked up in, below the kit's HelpDesk folder.
enum class KitHelpFile : quint8 { Wizard, Utility };

struct KitMessageNeed {
    int number;
    TUserMessageButtons buttons;
    const char* caller;
};

struct KitHelpNeed {
    KitHelpFile file;
    int number;
};

// A key in a section; with a count key, the key is a prefix numbered 1..count.
struct KitKeyNeed {
    const char* section;
    const char* key;
    const char* countKey = nullptr;
};

struct KitCountNeed {
    const char* section;
    const char* key;
    // Far above any real kit: the checker warns above it, and a reader may stop there.
    int cap;
};

const QList<KitMessageNeed>& kitMessageNeeds();
const QList<KitHelpNeed>& kitHelpNeeds();
// Keys whose value is a file below the kit's images folder.
const QList<KitKeyNeed>& kitPictureKeys();
// Keys whose value is a file below the kit's Videos folder.
const QList<KitKeyNeed>& kitVideoKeys();
const QList<KitCountNeed>& kitCountKeys();
// Whole numbers that are not counts (sizes, positions).
const QList<KitKeyNeed>& kitNumberKeys();
// Numbers read with the PC's own decimal separator.
const QList<KitKeyNeed>& kitDecimalKeys();
// Switches that are on only for exactly "True".
const QList<KitKeyNeed>& kitFlagKeys();
// Numbered texts a count promises: entry n of 1..count is shown, empty when absent.
const QList<KitKeyNeed>& kitListKeys();
// The launcher's menu entries: the file entry n starts, below the kit folder.
const KitKeyNeed& kitMenuFileKey();
// Pictures the PC qualification report names itself, below the images folder, when
// [Minimum_PC_Requirements] Enabled is "True".
const QStringList& kitReportPictures();

// The entry for catalogue message `number`, or nullptr when no program shows it.
const KitMessageNeed* findKitMessageNeed(int number);
// The cap of a count key, or 0 when it is not one.
int kitCountCap(const QString& section, const QString& key);

// "HelpDesk/wizardHelp.xml" or "HelpDesk/utilHelp.xml".
QString kitHelpFileName(KitHelpFile file);
