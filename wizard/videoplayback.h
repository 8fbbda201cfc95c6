#pragma once

#include "wizard/cmpmediaplayermemoryfile.h"
#include "wizard/cmpmediaplayermemoryfiledevice.h"
#include "wizard/videoplayer.h"

#include <memory>

#include <QObject>
#include <QString>

class AppContext;
class PageHost;
class QLabel;
class QProgressBar;
class QTimer;
class WizardPage;

// The player of the video page: plays a video of the package or hardware page there and returns
// to that page when it ends. The wizard's Next, Previous and Cancel hand their clicks on the
// video page over to it (through the page).
//
// Every video is first read whole into its memory copy, and the player reads that copy through a
// MemoryFileDevice, so the disc is read once, while the page says "LOADING VIDEO".
//
// The player comes from its plug-in when the first video is played; without it the page says
// that videos cannot be played here, and Stop goes back.
class VideoPlayback final : public QObject {
    Q_OBJECT

public:
    // A video the kit names: where setup.ini names it, its file, its title line and end note.
    struct KitVideo {
        QString section;
        QString key;
        QString file;
        QString title;
        QString endText;
    };
    static KitVideo contentVideo(const AppContext& context);
    // The video of hardware item `n`.
    static KitVideo hardwareVideo(const AppContext& context, int n);

    // The display rectangle on the panel, which centres a 320 x 240 picture in it.
    static constexpr int kDisplayLeft = 109;
    static constexpr int kDisplayTop = 61;
    static constexpr int kDisplayWidth = 320;
    static constexpr int kDisplayHeight = 240;
    // The pause between the last picture and the return to the page.
    static constexpr int kEndPause = 2000;

    // The video page's parts the player shows on.
    struct Screen {
        QLabel* title = nullptr;
        QLabel* panel = nullptr;
        QProgressBar* progress = nullptr;
    };

    VideoPlayback(PageHost& host, WizardPage& page, Screen screen);
    ~VideoPlayback() override;

    void PlayVideo(const QString& file, const QString& title);
    // The page as a video starts, before its first picture: its title, the empty bar, Stop,
    // Pause and Cancel. Nothing is loaded or played.
    void showStarting(const QString& title);
    // The play button of hardware item `n`.
    void selectVideo(int n);
    // The package page's play button.
    void imagePlayContentVideoClick();

    // Next ("Stop") on the video page, before the wizard leaves it: stop the timer and the player.
    void nextClicked();
    // Previous ("Pause" or "Play") on the video page.
    void previousClicked();

    // The timer's tick: the progress bar follows the player; at the end, back to the page.
    void VideoTimerTimer();

    // The player, once the first video has asked for it; nullptr without its plug-in.
    VideoPlayer* player() const { return m_player.get(); }

    QTimer* VideoTimer = nullptr;
    // The registered extensions of the memory files, then the memory copy of the current video.
    MediaPlayerMemoryExtensions memoryExtensions;
    TMediaPlayerMemoryFile MediaPlayerMemoryFile1{memoryExtensions};

private:
    void enterVideoPage(const QString& title);
    bool loadPlayer();
    void showNoPlayer(const QString& file);
    void closePlayer();
    void stopPlayer();
    void showNavigation(bool shown);
    void playerFailed(const QString& reason);
    void returnWithError(const QString& file, const QString& reason);

    PageHost& m_host;
    WizardPage& m_page;
    Screen m_screen;
    // Declared after the memory file, so that it lets go of the file before the file goes.
    MemoryFileDevice m_device{memoryExtensions};
    // Declared after the device, so that it lets go of the device before the device goes.
    std::unique_ptr<VideoPlayer> m_player;
    bool m_playerLoaded = false;
    // The file now in the player, until it stops or fails; its failure is reported once.
    QString m_playing;
    // Counts the videos loaded, so a late stop does not reach a newer video.
    int m_videoCount = 0;
};
