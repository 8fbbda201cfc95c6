#include "app/routewise-cli/windowedapplication.h"

#include "kit/preview/kitpreviewer.h"
#include "platform/programplugin.h"

std::unique_ptr<QCoreApplication> windowedApplication(std::unique_ptr<QCoreApplication> core,
                                                      int& argc, char** argv) {
    // Found while the first application object still knows the program's folder; the plug-in
    // stays loaded for the command.
    auto* previewer = qobject_cast<KitPreviewer*>(programPlugin(QStringLiteral("rw_kitpreview")));
    if (previewer == nullptr)
        return core;
    core.reset();
    return std::unique_ptr<QCoreApplication>(previewer->makeApplication(argc, argv));
}
