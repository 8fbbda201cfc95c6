#pragma once

#include "wizard/wizardpage.h"

class QLabel;
class QProgressBar;

// "Video_Watch_Page": the title strip, the black display surface of the player and its progress
// bar. The player itself is VideoPlayback. Entering the page also sets up the two check boxes of
// the security page.
class VideoWatchPage final : public WizardPage {
    Q_OBJECT

public:
    explicit VideoWatchPage(TfrmWizzard& wizard);

    void enterPage() override;

    QWidget* panelVideoTitel = nullptr;
    QLabel* labVideoTitel = nullptr;
    QLabel* panelVideo = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

private:
    void showClosingChoices();
};
