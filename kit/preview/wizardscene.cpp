// The wizard's welcome page and each step page the kit enables, in normal and in help-desk
// mode, the step list marked as Next leaves it on each.
#include "app/routewise/startuppictures.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "pc/tnetworkcardinfo.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "wizard/pageorder.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

// The line check's entry loads the operator's page from the network: it is opened without its
// entry actions, with the title they would show.
void openWithoutEntry(TfrmWizzard& wizard, int index, const QString& name) {
    {
        const QSignalBlocker held(wizard.wizzardBook);
        wizard.wizzardBook->setCurrentIndex(index);
    }
    wizard.showStepLayout();
    wizard.labTitel->setText(wizard.context().setupIni.readString(name, QStringLiteral("Title")));
}

void openStep(TfrmWizzard& wizard, int index, const QString& name) {
    wizard.navigation.arriveForward(index);
    if (name == WizardPages::LineVerification)
        openWithoutEntry(wizard, index, name);
    else
        wizard.openPage(index);
    if (WizardNavigation::isStep(index - 1))
        wizard.tickStep(index - 1);
}

void showMode(PreviewKit& kit, bool helpDesk, const ShotSink& sink) {
    kit.setHelpDeskMode(helpDesk);
    RouterSession session(kit.pacer);
    TTestResults logon;
    NetworkCardTable cards;
    // On a session that never connects and a PC without adapters, the pages' entry actions
    // reach no router.
    TfrmWizzard wizard(kit.context, session, logon, cards);
    wizard.imagesTesting32X32 = loadTestStatusPictures(kit.context);
    wizard.showTestPictures();
    wizard.buildLaterPages();
    // Its show puts the pages in the kit's order and opens the welcome page.
    wizard.show();
    const QString window =
        helpDesk ? QStringLiteral("wizard (help-desk mode)") : QStringLiteral("wizard");
    const WizardPageOrder order = AssemblePageOrder(kit.context.setupIni);
    const QString file = QStringLiteral("setup.ini");
    for (int index = 1; index < order.stepCount() + 2; ++index) {
        const QString name = wizard.wizzardBook->widget(index)->objectName();
        if (index > 1)
            openStep(wizard, index, name);
        sink({window, name, file, QLatin1Char('[') + name + QLatin1Char(']'), {}}, &wizard);
    }
    kit.setHelpDeskMode(false);
}

} // namespace

void showWizard(PreviewKit& kit, const ShotSink& sink) {
    showMode(kit, false, sink);
    showMode(kit, true, sink);
}
