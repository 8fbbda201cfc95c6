// Linkwell's logon dialog, main window and advanced settings, before any router reading.
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "linkwell/linkwellpc.h"
#include "linkwell/linkwellstate.h"
#include "linkwell/saveprogress.h"
#include "linkwell/tfrmadvancesettings.h"
#include "linkwell/tfrmlinkwelllogon.h"
#include "linkwell/tfrmlinkwellmain.h"
#include "messages/tfrmprogress.h"
#include "router/routersession.h"

// The session and the state are declared ahead of the windows made over them and so outlive them.
// No window is shown here; the sink gets each one as its constructor left it.
void showLinkwell(PreviewKit& kit, const ShotSink& sink) {
    RouterSession session(kit.pacer);
    LinkwellState state;
    const QString window = QStringLiteral("linkwell");
    TfrmLinkwellLogon logon(session, kit.linkwellMessages, state);
    // File and source stay empty because these shots name no kit entry; ShotMisfits then finds no
    // kit place for a text that does not fit and leaves it out.
    sink({window, QStringLiteral("logon"), {}, {}, {}}, &logon);
    TfrmProgress progressWindow;
    SaveProgress progress(progressWindow);
    TfrmAdvanceSettings advanceSettings(kit.linkwellMessages);
    LinkwellPc pc{kit.network, {}, {}, {}};
    // Never shown: its show reads the router.
    TfrmLinkwellMain main(session, progress, kit.linkwellMessages, pc, advanceSettings, state);
    sink({window, QStringLiteral("main window"), {}, {}, {}}, &main);
    sink({window, QStringLiteral("advanced settings"), {}, {}, {}}, &advanceSettings);
}
