// The launcher on its main page and on each sub-page the kit's menu has.
#include "app/discstart/discstartstartup.h"
#include "app/discstart/launcherstyle.h"
#include "app/discstart/menuentry.h"
#include "app/discstart/unitdiscstartmain.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "messages/focusmarkstyle.h"

#include <QApplication>

namespace {

// The launcher's own look while it is drawn, as its run sets it; the other programs' after.
class LauncherLook {
public:
    // QApplication takes ownership of the style passed in and deletes the one before it, so no
    // pointer to the old style is kept and the destructor builds a fresh FocusMarkStyle.
    LauncherLook() { QApplication::setStyle(new FocusMarkStyle(new LauncherStyle)); }
    ~LauncherLook() { QApplication::setStyle(new FocusMarkStyle); }
    LauncherLook(const LauncherLook&) = delete;
    LauncherLook& operator=(const LauncherLook&) = delete;
};

} // namespace

void showLauncher(PreviewKit& kit, const ShotSink& sink) {
    // Declared before the window, so it is destroyed after it: the launcher window is gone by the
    // time the other programs' style comes back.
    const LauncherLook look;
    TDiscstartGlobals globals;
    // The kit's dir ends with "/", and this field takes it without: "/kits/demo/" becomes
    // "/kits/demo", while CDRoot and InstallDir keep the slash.
    globals.CurrentDir = kit.dir().chopped(1);
    globals.CDRoot = kit.dir();
    globals.setupIni = kit.context.setupIni;
    globals.InstallDir = kit.dir();
    globals.ImagesDir = kit.context.ImagesDir;
    globals.VideosDir = kit.context.VideosDir;
    globals.MessageFile = kit.context.MessageFile;
    TfrmDiscstartMain window(globals, kit.shell, kit.presenter, false);
    window.ReadMenuTexts();
    window.show();
    const QString file = QStringLiteral("setup.ini");
    const QString menu = QStringLiteral("[MENU]");
    sink({QStringLiteral("launcher"), QStringLiteral("main page"), file, menu, {}}, &window);
    const int count = ReadMenuCount(globals.setupIni);
    // Entries count from 1. With three entries of which only the second opens a sub-page, the sink
    // gets the main page and then "sub-page of entry 2".
    for (int number = 1; number <= count; ++number) {
        if (!OpensSubPage(ReadMenuEntry(globals.setupIni, number)))
            continue;
        // The same window is rebuilt for each sub-page, so the sink must be done with it before it
        // returns.
        window.BuildSubPage(number);
        sink({QStringLiteral("launcher"),
              QStringLiteral("sub-page of entry %1").arg(number),
              file,
              menu,
              {}},
             &window);
    }
}
