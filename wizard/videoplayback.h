#pragma once

#include <QObject>
#include <QString>

class TfrmWizzard;

// The player of the video page: plays a video of the package or hardware page there and returns
// to that page when it ends. The wizard's Next, Previous and Cancel hand their clicks on the
// video page over to it.
class VideoPlayback final : public QObject {
    Q_OBJECT

public:
    explicit VideoPlayback(TfrmWizzard& wizard);

    void PlayVideo(const QString& file, const QString& title);
    // The play button of hardware item `n`.
    void selectVideo(int n);
    // The package page's play button.
    void imagePlayContentVideoClick();

    // Next ("Stop") on the video page, before the wizard leaves it: stop the timer and the player.
    void nextClicked();
    // Previous ("Pause" or "Play") on the video page.
    void previousClicked();
    // Cancel on the video page, before the quit question.
    void cancelClicked();

private:
    TfrmWizzard& m_wizard;
};
