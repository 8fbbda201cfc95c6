#pragma once

#include <functional>

#include <QList>
#include <QString>

class PictureButton;
class QWidget;
class SetupIni;
class TLauncherPictureList;
struct TMenuEntry;

// Builds one page of the launcher on `panel`. The picture list is refilled with the pictures
// of all entries, shown or not, so slot N - 1 stays entry N's; the entries for which
// `shownHere` holds become labels, stacked in ascending entry number.
QList<PictureButton*> BuildMenuPage(QWidget* panel, const SetupIni& ini, const QString& imagesDir,
                                    TLauncherPictureList& pictures,
                                    const std::function<bool(const TMenuEntry&)>& shownHere);
