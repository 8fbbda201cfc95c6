/*
 * Lists the scenes in the fixed order that also decides the numbers of the pictures.
 */
#include "kit/preview/previewscenes.h"

const QList<PreviewScene>& previewScenes() {
    static const QList<PreviewScene> scenes = {
        showWizard,     showStartWindows, showUtilityPanel, showLauncher, showMessages,
        showHelpTopics, showCompanions,   showPcReport,     showFeedback, showLinkwell,
    };
    return scenes;
}
