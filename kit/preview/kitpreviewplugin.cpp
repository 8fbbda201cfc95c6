#include "kit/preview/kitpreviewplugin.h"

#include "kit/preview/previewrun.h"
#include "messages/focusmarkstyle.h"

#include <QApplication>

PreviewRun KitPreviewPlugin::preview(const QString& kitDir, const QString& outDir, bool dark,
                                     const PreviewProgress& progress) {
    return renderPreview(kitDir, outDir, dark, progress);
}

QList<PreviewMisfit> KitPreviewPlugin::misfits(const QString& kitDir) {
    return kitMisfits(kitDir);
}

namespace {

QtMessageHandler g_passOn = nullptr;

// The offscreen platform says of each window that it cannot raise or shape it: nothing a kit
// author can act on.
void leaveOutPlatformNotes(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (g_passOn != nullptr)
        g_passOn(type, context, message);
}

} // namespace

// Windows are laid out offscreen, without a desktop, in the programs' own style.
QCoreApplication* KitPreviewPlugin::makeApplication(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_passOn = qInstallMessageHandler(leaveOutPlatformNotes);
    auto* application = new QApplication(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    return application;
}
