// The utility panel's menu and each page its menu opens, without the pages' router reads.
#include "app/routewise/startuppictures.h"
#include "app/routewise/utilitytexts.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "router/routersession.h"
#include "utility/ispsettingspage.h"
#include "utility/tfrmmain.h"
#include "widgets/picturebutton.h"

#include <QSignalBlocker>
#include <QStackedWidget>

void showUtilityPanel(PreviewKit& kit, const ShotSink& sink) {
    RouterSession session(kit.pacer);
    // Never shown: its show logs on. A page opened with the notebook's signals held runs no
    // entry actions.
    TfrmMain window(kit.context, session);
    window.imagesTesting32X32 = loadTestStatusPictures(kit.context);
    QString missing;
    loadMenuPictures(kit.context, window.images128x64, missing);
    window.showMenuPictures();
    ShowUtilityTexts(window, kit.context.setupIni);
    const QString file = QStringLiteral("setup.ini");
    const QString section = QStringLiteral("[UTILITY]");
    sink({QStringLiteral("utility panel"), QStringLiteral("menu"), file, section, {}}, &window);
    // The kit's realms beside the user name, as the page's entry lists them before its read.
    window.ispPage->showRealmList();
    for (PictureButton* item : {window.labISP, window.labVOIP, window.labAdmin, window.labWireless,
                                window.labDiagnostics, window.labInternetPingTest}) {
        if (item == nullptr || item->isHidden())
            continue;
        {
            const QSignalBlocker held(window.noteBookUtil);
            window.menuitemClic(item);
        }
        const QString page = window.noteBookUtil->currentWidget()->objectName();
        sink({QStringLiteral("utility panel"), page, file, section, {}}, &window);
    }
}
