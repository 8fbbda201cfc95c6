#include "app/routewise-cli/kitpreviewcommand.h"

#include "app/routewise-cli/cliarguments.h"
#include "app/routewise-cli/clirun.h"
#include "app/routewise-cli/errorline.h"
#include "app/routewise-cli/visibletext.h"
#include "kit/preview/kitpreviewer.h"
#include "platform/programplugin.h"
#include "platform/terminalinput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

int refuse(CliEnvironment& environment, const QString& why) {
    writeErrorLine(environment.err, why);
    return 1;
}

// One line on the terminal, rewritten for each window.
PreviewProgress terminalProgress(QTextStream& err) {
    if (!StandardErrorIsTerminal())
        return {};
    return [&err](int done, const QString& next) {
        err << QStringLiteral("\r\x1b[Kpreview: %1 drawn, now %2")
                   .arg(done)
                   .arg(visibleText(next.left(60)));
        err.flush();
    };
}

} // namespace

int runKitPreview(const CliRequest& request, CliEnvironment& environment) {
    if (!QFileInfo(request.checkedKitDir).isDir())
        return refuse(environment, QStringLiteral("no such folder: %1").arg(request.checkedKitDir));
    auto* previewer = qobject_cast<KitPreviewer*>(programPlugin(QStringLiteral("rw_kitpreview")));
    if (previewer == nullptr || !QCoreApplication::instance()->inherits("QApplication"))
        return refuse(environment,
                      QStringLiteral("this installation lacks its kit preview (rw_kitpreview)"));
    const PreviewProgress progress = terminalProgress(environment.err);
    const PreviewRun run = previewer->preview(request.checkedKitDir, request.previewDir,
                                              request.previewDark, progress);
    if (progress) {
        environment.err << QStringLiteral("\r\x1b[K");
        environment.err.flush();
    }
    if (!run.error.isEmpty())
        return refuse(environment, run.error);
    environment.out
        << QStringLiteral("%1 pictures, contact sheet %2\n")
               .arg(run.shots.size())
               .arg(QDir(request.previewDir).absoluteFilePath(QStringLiteral("index.html")));
    environment.out.flush();
    return 0;
}
