#pragma once

#include <QList>
#include <QString>

// One thing a program would miss in an operator kit, or read otherwise than the kit author meant.
struct KitFinding {
    // Misfit: a text or picture that its place in a window cuts off.
    enum class Level { Missing, Warning, Misfit };

    KitFinding() = default;
    KitFinding(Level findingLevel, QString findingFile, QString findingWhere, QString findingText,
               QString misfitWindow = {}, int misfitOverflow = 0)
        : level(findingLevel)
        , file(std::move(findingFile))
        , where(std::move(findingWhere))
        , text(std::move(findingText))
        , window(std::move(misfitWindow))
        , overflow(misfitOverflow) {}

    Level level = Level::Missing;
    QString file;  // below the kit folder, e.g. "setup.ini" or "images/welcome.png"
    QString where; // "[MENU] MenuCount", "message 24", "topic 6"; empty for the whole file
    QString text;
    QString window;   // for a misfit: the window and page, "wizard, page WELCOME_PAGE"
    int overflow = 0; // for a misfit: by how many pixels
};

struct KitCheckReport {
    QString kitDir;
    QList<KitFinding> findings;

    // Nothing is missing and everything fits; warnings alone leave a kit usable.
    bool clean() const;
};

// Reads the kit in `kitDir` the way the programs do and lists what they would miss.
KitCheckReport checkKit(const QString& kitDir);

// False, with the finding added, when `name` below the kit folder is missing, not a regular
// file or larger than any real kit file: the check then does not read it.
bool usableKitFile(const QString& kitDir, const QString& name, KitCheckReport& report);

// The parts of the check, each adding to `report`; the kit folder ends with "/".
class SetupIni;
void checkIniValues(const SetupIni& ini, KitCheckReport& report);
void checkIniFiles(const SetupIni& ini, const QString& kitDir, KitCheckReport& report);
void checkCatalogue(const QString& kitDir, KitCheckReport& report);
void checkHelpFiles(const QString& kitDir, KitCheckReport& report);
// The pictures and videos setup.ini names, decoded and played as the programs do.
void checkKitMedia(const SetupIni& ini, const QString& kitDir, KitCheckReport& report);
// False, with the finding added, when setup.ini cannot be read or holds no settings at all.
bool checkIniHoldsSettings(const QString& kitDir, KitCheckReport& report);
// reg.key, whose first line names the programs' settings key.
void checkRegKeyName(const QString& kitDir, KitCheckReport& report);
// Every window laid out with the kit's texts and pictures by the preview plug-in: what does not
// fit its place. Needs the application object of the windows (a warning says so otherwise).
void checkKitFits(const QString& kitDir, KitCheckReport& report);
