#pragma once

#include "widgets/controlfit.h"

#include <QStringList>
#include <QWidget>

// What a person would see cut off in a screenshot of `window`: each text or picture larger than
// what its place shows, by the control's object name. Left out: the window's own size, as the
// offscreen screen keeps 800 x 600 pixels at every scale; a text view, which scrolls; and a
// control wholly out of sight, which shows nothing to cut.
inline QStringList cutOffControls(QWidget* window) {
    QStringList cut;
    for (const ControlMisfit& misfit : controlMisfits(window)) {
        if (misfit.kind != ControlMisfit::Kind::Text || misfit.place.isEmpty())
            continue;
        const QString name = misfit.control->objectName();
        cut.append(QStringLiteral("%1 \"%2\" by %3 px")
                       .arg(name, misfit.text.simplified())
                       .arg(misfit.overflow));
    }
    for (const ShownPicture& shown : shownPictures(window)) {
        const QSize size = shown.picture.deviceIndependentSize().toSize();
        if (size.width() > shown.place.width() || size.height() > shown.place.height())
            cut.append(QStringLiteral("a picture of %1 x %2 in %3 x %4")
                           .arg(size.width())
                           .arg(size.height())
                           .arg(shown.place.width())
                           .arg(shown.place.height()));
    }
    return cut;
}
