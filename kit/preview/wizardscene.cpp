// The wizard's welcome page and each step page the kit enables, from the wizard's page table,
// in normal and in help-desk mode, the step list marked as Next leaves it on each; in normal mode
// also the video page as each video of the kit starts.
#include "app/routewise/startuppictures.h"
#include "config/appcontext.h"
#include "kit/preview/previewkit.h"
#include "kit/preview/previewscenes.h"
#include "pc/tnetworkcardinfo.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "wizard/pageorder.h"
#include "wizard/pagetable.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/videoplayback.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"

#include <QFileInfo>

namespace {

// A page whose entry reaches past the PC: the line check loads the operator's page from the
// network. It is shown without its entry actions, under the title they would give it.
bool entryLeavesThePc(const PageRow& row) {
    return row.name == WizardPages::LineVerification;
}

// As Next shows a step page: the step left behind ticked, the marker on the new one. The entry
// actions run on a session that never connects and a PC without adapters, so they fill the
// page from the kit and reach no router.
void showStep(TfrmWizzard& wizard, const PageRow& row) {
    const int index = wizard.pageIndex(row.name);
    // Ticking what is no step only shows the marks.
    wizard.tickStep(index - 1);
    wizard.navigation.arriveForward(index);
    if (entryLeavesThePc(row)) {
        wizard.showPageWithoutEntering(row.name);
        wizard.setTitle(wizard.context().setupIni.readString(row.section, QStringLiteral("Title")));
    } else {
        wizard.openPage(index);
    }
    wizard.tickStep(WizardNavigation::kVideoPage);
}

// The videos a page's play buttons start. A missing file only brings message 18.
QList<VideoPlayback::KitVideo> videosOf(const AppContext& context, const QString& page) {
    QList<VideoPlayback::KitVideo> videos;
    if (page == WizardPages::PackageContent)
        videos.append(VideoPlayback::contentVideo(context));
    if (page == WizardPages::HardwareInstallation) {
        const int count = context.setupIni.readCount(page, QStringLiteral("ContentCount"), 0);
        for (int n = 1; n <= count; ++n)
            videos.append(VideoPlayback::hardwareVideo(context, n));
    }
    videos.removeIf(
        [](const VideoPlayback::KitVideo& video) { return !QFileInfo(video.file).isFile(); });
    return videos;
}

// The video page as each video of the page starts, without its first picture: the player is
// left out so the preview neither decodes nor waits. Stop brings the page back.
void showVideos(TfrmWizzard& wizard, const QString& window, const ShotSink& sink) {
    const QString page = wizard.currentPageName();
    VideoPlayback& playback = videoPlaybackOf(wizard);
    for (const VideoPlayback::KitVideo& video : videosOf(wizard.context(), page)) {
        playback.showStarting(video.title);
        sink({window,
              WizardPages::VideoWatch,
              QStringLiteral("setup.ini"),
              QLatin1Char('[') + video.section + QStringLiteral("] ") + video.key,
              {}},
             &wizard);
        wizard.goNext();
    }
}

void showMode(PreviewKit& kit, bool helpDesk, const ShotSink& sink) {
    kit.setHelpDeskMode(helpDesk);
    RouterSession session(kit.pacer);
    TTestResults logon;
    NetworkCardTable cards;
    TfrmWizzard wizard(kit.context, session, logon, cards);
    wizard.imagesTesting32X32 = loadTestStatusPictures(kit.context);
    wizard.showTestPictures();
    // As the run starts it: the video page first, then the show puts the pages in the kit's
    // order and opens the welcome page.
    wizard.openPage(WizardPages::VideoWatch);
    wizard.show();
    const QString window =
        helpDesk ? QStringLiteral("wizard (help-desk mode)") : QStringLiteral("wizard");
    const WizardPageOrder order = AssemblePageOrder(kit.context.setupIni);
    // The welcome page, then the steps the kit enables, at the notebook's indexes from 2 on.
    const QStringList shown = order.pages.mid(1, order.stepCount() + 1);
    for (const QString& name : shown) {
        const PageRow* row = findPageRow(name);
        if (row == nullptr)
            continue;
        if (name != WizardPages::Welcome)
            showStep(wizard, *row);
        sink({window,
              row->name,
              QStringLiteral("setup.ini"),
              QLatin1Char('[') + row->section + QLatin1Char(']'),
              {}},
             &wizard);
        if (!helpDesk)
            showVideos(wizard, window, sink);
    }
    kit.setHelpDeskMode(false);
}

} // namespace

void showWizard(PreviewKit& kit, const ShotSink& sink) {
    showMode(kit, false, sink);
    showMode(kit, true, sink);
}
