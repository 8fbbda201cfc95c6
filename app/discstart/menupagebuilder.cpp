#include "app/discstart/menupagebuilder.h"

#include "app/discstart/launcherpictures.h"
#include "app/discstart/menuentry.h"
#include "app/discstart/menuitemlabel.h"
#include "config/setupini.h"

#include <QWidget>

namespace {

constexpr int kLeft = 30;
constexpr int kRightMargin = 12;
constexpr int kFirstTop = 3;
constexpr int kSpacing = 4;

MenuItemLabel* addEntryLabel(QWidget* panel, const TMenuEntry& entry, int top) {
    auto* label = new MenuItemLabel(entry.number, entry.caption, entry.hint, panel);
    label->setGeometry(kLeft, top, panel->width() - kLeft - kRightMargin, label->height());
    label->show();
    return label;
}

} // namespace

QList<MenuItemLabel*> BuildMenuPage(QWidget* panel, const SetupIni& file, const QString& imagesDir,
                                    TLauncherPictureList& pictures,
                                    const std::function<bool(const TMenuEntry&)>& shownHere) {
    // The page is built from the file as it is now, read once for all its entries.
    const SetupIni ini = file.heldNow();
    QList<MenuItemLabel*> labels;
    const int count = ReadMenuCount(ini);
    pictures.clear();
    int top = kFirstTop;
    for (int number = 1; number <= count; ++number) {
        const TMenuEntry entry = ReadMenuEntry(ini, number);
        const int slot = number - 1;
        pictures.load(slot, imagesDir + entry.image);
        if (!shownHere(entry))
            continue;
        MenuItemLabel* label = addEntryLabel(panel, entry, top);
        label->setPicture(pictures.picture(slot));
        top += label->height() + kSpacing;
        labels.append(label);
    }
    return labels;
}
