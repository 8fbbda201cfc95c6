#include "kit/preview/kitpreviewplugin.h"

#include "kit/preview/previewrun.h"
#include "messages/focusmarkstyle.h"
#include "widgets/mirroredplaces.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

PreviewRun KitPreviewPlugin::preview(const QString& kitDir, const QString& outDir, bool dark,
                                     const PreviewProgress& progress) {
    return renderPreview(kitDir, outDir, dark, progress);
}

QList<PreviewMisfit> KitPreviewPlugin::misfits(const QString& kitDir) {
    return kitMisfits(kitDir);
}

namespace {

// The smallest screen the programs are drawn for: a message dialog wraps its text to it, and a
// window larger than it does not fit.
constexpr char kScreen[] = R"({"screens": [{"name": "preview", "x": 0, "y": 0, "width": 1024,
    "height": 768, "logicalDpi": 96, "dpr": 1}]})";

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

// Windows are laid out offscreen, without a desktop, in the programs' own style, on the
// smallest screen they are drawn for.
QCoreApplication* KitPreviewPlugin::makeApplication(int& argc, char** argv) {
    QTemporaryFile screen(QDir::tempPath() + QStringLiteral("/routewise-preview-XXXXXX.json"));
    if (screen.open() && screen.write(kScreen) > 0 && screen.flush())
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screen.fileName()));
    else
        qputenv("QT_QPA_PLATFORM", "offscreen");
    g_passOn = qInstallMessageHandler(leaveOutPlatformNotes);
    auto* application = new QApplication(argc, argv);
    QApplication::setStyle(new FocusMarkStyle);
    // As the programs' mains do: right to left, what a form places at fixed coordinates stands
    // at the mirror of them.
    MirrorPlacedControls(*application);
    return application;
}
