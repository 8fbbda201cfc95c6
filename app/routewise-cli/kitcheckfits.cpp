// What does not fit its place, from the preview plug-in that lays out the programs' windows.
#include "app/routewise-cli/kitcheck.h"
#include "kit/preview/kitpreviewer.h"
#include "platform/programplugin.h"

#include <QCoreApplication>

namespace {

void cannotMeasure(const QString& why, KitCheckReport& report) {
    report.findings.append({KitFinding::Level::Warning,
                            {},
                            {},
                            QStringLiteral("the texts were not measured: %1").arg(why)});
}

} // namespace

void checkKitFits(const QString& kitDir, KitCheckReport& report) {
    auto* previewer = qobject_cast<KitPreviewer*>(programPlugin(QStringLiteral("rw_kitpreview")));
    if (previewer == nullptr) {
        cannotMeasure(QStringLiteral("this installation lacks its kit preview (rw_kitpreview)"),
                      report);
        return;
    }
    if (!QCoreApplication::instance()->inherits("QApplication")) {
        cannotMeasure(QStringLiteral("no windows can be laid out here"), report);
        return;
    }
    for (const PreviewMisfit& misfit : previewer->misfits(kitDir))
        report.findings.append({KitFinding::Level::Misfit, misfit.file, misfit.where, misfit.text,
                                misfit.window, misfit.overflow});
}
