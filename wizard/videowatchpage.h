#pragma once

#include "wizard/wizardpage.h"

class QLabel;
class QProgressBar;
class VideoPlayback;

// "Video_Watch_Page": the title strip, the black display surface of the player and its progress
// bar. The player itself is VideoPlayback, which states the page's buttons (Stop, Pause or
// Play). Entering the page also sets up the two check boxes of the security page.
class VideoWatchPage final : public WizardPage {
    Q_OBJECT

public:
    VideoWatchPage(PageHost& host, const PageRow& pageRow, QWidget* notebook);
    ~VideoWatchPage() override;

    void enterPage() override;
    // Stop: the buttons get their own captions back and the player stops.
    void nextClicked() override;
    // Pause or Play; the page stays.
    bool previousClicked() override;

    QWidget* panelVideoTitel = nullptr;
    QLabel* labVideoTitel = nullptr;
    QLabel* panelVideo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    VideoPlayback* playback = nullptr;

private:
    void showClosingChoices();
};

// The video page's player, for the pages whose buttons play a video.
VideoPlayback& videoPlaybackOf(PageHost& host);
