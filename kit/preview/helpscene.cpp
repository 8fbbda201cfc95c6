// The help topics the windows open, in the help-desk information window over the window that
// opens each; the hint window and the progress window.
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "messages/kitneeds.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "messages/tfrmprogress.h"
#include "pc/tnetworkcardinfo.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "utility/tfrmmain.h"
#include "wizard/tfrmwizzard.h"

namespace {

// Shows each topic listed for `file` in a help window of its own. `mainWindow` only gives the
// window a place to dock and is not handed to the sink.
void showTopics(PreviewKit& kit, KitHelpFile file, QWidget& mainWindow, const ShotSink& sink) {
    const QString helpFile = kitHelpFileName(file);
    const QString window = file == KitHelpFile::Wizard ? QStringLiteral("wizard help topic")
                                                       : QStringLiteral("utility help topic");
    for (const KitHelpNeed& need : kitHelpNeeds()) {
        if (need.file != file)
            continue;
        TfrmHelpDeskInfo info(kit.context);
        info.dockAbove(&mainWindow);
        // The context outlives the window, so the last topic is cleared before each one to give
        // every topic the same start.
        kit.context.LastHelpTopic = 0;
        info.showHelpTopic(need.number, kit.dir() + helpFile);
        info.Panel1MouseEnter();
        const QString topic = QStringLiteral("topic %1").arg(need.number);
        // The window is destroyed at the end of this pass, so the sink must be done with the
        // pointer when it returns.
        sink({window, topic, helpFile, topic, {}}, &info);
    }
}

} // namespace

void showHelpTopics(PreviewKit& kit, const ShotSink& sink) {
    kit.setHelpDeskMode(true);
    RouterSession session(kit.pacer);
    TTestResults logon;
    NetworkCardTable cards;
    // The session, logon results and card table are declared before the wizard, so they are
    // destroyed after it.
    TfrmWizzard wizard(kit.context, session, logon, cards);
    showTopics(kit, KitHelpFile::Wizard, wizard, sink);
    TfrmMain utility(kit.context, session);
    showTopics(kit, KitHelpFile::Utility, utility, sink);
    // The mode belongs to the shared kit, so it is switched off again before other scenes run. It
    // ends up off whatever it was on entry.
    kit.setHelpDeskMode(false);
}

void showCompanions(PreviewKit& kit, const ShotSink& sink) {
    kit.setHelpDeskMode(true);
    TfrmApplicationHints hints(kit.context);
    hints.ShowDefaultHint();
    hints.show();
    const QString wizardHelp = kitHelpFileName(KitHelpFile::Wizard);
    sink({QStringLiteral("hint window"),
          QStringLiteral("default hint"),
          wizardHelp,
          QStringLiteral("topic 0"),
          {}},
         &hints);
    // The progress window takes no context, so help-desk mode can end before it is made.
    kit.setHelpDeskMode(false);
    TfrmProgress progress;
    progress.show(QStringLiteral("Saving ISP information..."), 10);
    progress.setPosition(4);
    // File and source are left empty, which makes the contact sheet credit the program's own
    // texts.
    sink({QStringLiteral("progress window"), QStringLiteral("saving"), {}, {}, {}}, &progress);
}
