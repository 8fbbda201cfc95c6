/*
 * Runs the scenes over an opened kit and hands each window to one of two sinks: one saves it as a
 * picture and records the shot, the other measures what does not fit. The windows live inside the
 * scenes, so a sink uses the pointer only during its call. Rendering gathers one or two passes
 * into a single PreviewRun and then writes the sheet from its shots. A QApplication must exist
 * before either entry point is called.
 */
#include "kit/preview/previewrun.h"

#include "kit/preview/contactsheet.h"
#include "kit/preview/kitplaces.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "kit/preview/shotmisfits.h"
#include "messages/kitpalette.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QWidget>

namespace {

// Kept small to write: a few hundred windows are drawn.
constexpr int kPngQuality = 80;

// "012-utility-panel-menu.png": the shot's number keeps the sheet's order in a folder listing.
QString pictureName(int number, const PreviewShot& shot, bool dark) {
    static const QRegularExpression unsafe(QStringLiteral("[^a-z0-9]+"));
    QString name = (shot.window + QLatin1Char('-') + shot.page).toLower();
    // Each run of other characters becomes one dash: "launcher-sub-page of entry 2" gives
    // "launcher-sub-page-of-entry-2". A closing bracket at the end would leave a dash, which is
    // cut off below.
    name.replace(unsafe, QStringLiteral("-"));
    if (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return QStringLiteral("%1-%2%3.png")
        .arg(number, 3, 10, QLatin1Char('0'))
        .arg(name, dark ? QStringLiteral("-dark") : QString());
}

void runScenes(PreviewKit& kit, const ShotSink& sink) {
    for (const PreviewScene scene : previewScenes())
        scene(kit, sink);
}

void drawPass(const QString& kitDir, const QString& outDir, bool dark,
              const PreviewProgress& progress, PreviewRun& run) {
    const QPalette desktop = QApplication::palette();
    // Set before the kit and its windows are made, so that they are built under the dark palette.
    if (dark)
        QApplication::setPalette(DarkDesktopScheme());
    PreviewKit kit(kitDir);
    runScenes(kit, [&](const PreviewShot& shot, QWidget* window) {
        // Gets the number of shots already finished, so the first call says 0.
        if (progress)
            progress(static_cast<int>(run.shots.size()),
                     shot.window + QStringLiteral(", ") + shot.page);
        PreviewShot drawn = shot;
        // The count runs on through both passes: after 120 shots the first dark one is number 121.
        drawn.picture = pictureName(static_cast<int>(run.shots.size()) + 1, shot, dark);
        if (dark)
            drawn.page += QStringLiteral(" (dark)");
        // The save stands first in the condition so that it still runs after an earlier failure;
        // only the first such error is kept.
        if (!window->grab().save(outDir + drawn.picture, "PNG", kPngQuality) && run.error.isEmpty())
            run.error = QStringLiteral("cannot write %1").arg(outDir + drawn.picture);
        run.shots.append(drawn);
    });
    QApplication::setPalette(desktop);
}

} // namespace

PreviewRun renderPreview(const QString& kitDir, const QString& outDir, bool dark,
                         const PreviewProgress& progress) {
    PreviewRun run;
    // Made absolute before a PreviewKit moves the working folder into the kit; a relative path
    // would then lead there.
    const QString out = QDir(outDir).absolutePath() + QLatin1Char('/');
    if (!QDir().mkpath(out)) {
        run.error = QStringLiteral("cannot make the folder %1").arg(out);
        return run;
    }
    // The kit of this pass is closed on return, which brings the working folder back, so a
    // relative kitDir still resolves for the dark pass.
    drawPass(kitDir, out, false, progress, run);
    if (dark)
        drawPass(kitDir, out, true, progress, run);
    QFile sheet(out + QStringLiteral("index.html"));
    if (!sheet.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        sheet.write(contactSheet(kitDir, run.shots)) < 0)
        run.error = QStringLiteral("cannot write %1").arg(sheet.fileName());
    return run;
}

QList<PreviewMisfit> kitMisfits(const QString& kitDir) {
    PreviewKit kit(kitDir);
    const KitPlaces places(kit.context.setupIni, kit.dir());
    // Keeps a reference to the places, so these must be declared first and outlive it.
    ShotMisfits found(places);
    runScenes(kit, [&](const PreviewShot& shot, QWidget* window) {
        // Measured as drawn: drawing lays out what a window that never showed has not yet.
        (void)window->grab();
        found.add(shot, window);
    });
    return found.misfits();
}
