// The utility run's first windows: the router logon dialog and the connecting splash.
#include "app/routewise/tfrmconnectingtorouter.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "router/routersession.h"
#include "router/ttestresults.h"

void showStartWindows(PreviewKit& kit, const ShotSink& sink) {
    RouterSession session(kit.pacer);
    TTestResults logon;
    const QString window = QStringLiteral("utility start");
    const QString file = QStringLiteral("setup.ini");
    const QString main = QStringLiteral("[MAIN]");
    // Its show only fills in the kit's router address; its OK would log on.
    TfrmRouterLogin dialog(kit.context, session, logon);
    dialog.show();
    sink({window, QStringLiteral("router logon"), file, main, {}}, &dialog);
    dialog.hide();
    TfrmConnectingToRouter splash;
    sink({window, QStringLiteral("connecting splash"), file, main, {}}, &splash);
}
