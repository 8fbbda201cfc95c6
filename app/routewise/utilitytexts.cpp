/*
 * Fills the utility window's labels and menu items with texts read from the ini object; it keeps
 * no state, so another call reads and sets them all again.
 */
#include "app/routewise/utilitytexts.h"

#include "config/setupini.h"
#include "utility/tfrmmain.h"
#include "widgets/picturebutton.h"

#include <QLabel>

void ShowUtilityTexts(TfrmMain& window, const SetupIni& ini) {
    const QString utility = QStringLiteral("UTILITY");
    window.labTitle->setText(ini.readString(utility, QStringLiteral("Title")));
    const QList<std::pair<PictureButton*, QString>> items = {
        {window.labISP, QStringLiteral("ISP")},
        {window.labVOIP, QStringLiteral("VOIP")},
        {window.labAdmin, QStringLiteral("Admin")},
        {window.labWireless, QStringLiteral("Wireless")},
        {window.labDiagnostics, QStringLiteral("Diagnostics")},
        {window.labInternetPingTest, QStringLiteral("InternetPingTest")}};
    for (const auto& [item, name] : items) {
        // Each key is the item's name plus a suffix: ISP takes its caption from ISPDes and its
        // tooltip from ISPHint, so renaming an entry above changes both keys.
        item->setCaption(ini.readString(utility, name + QStringLiteral("Des")));
        item->setToolTip(ini.readString(utility, name + QStringLiteral("Hint")));
    }
    window.labCopyWrite->setText(
        ini.readString(QStringLiteral("MAIN"), QStringLiteral("Copyright")));
}
