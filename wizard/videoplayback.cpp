#include "wizard/videoplayback.h"

#include "config/appcontext.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "wizard/packagecontentpage.h"
#include "wizard/picturebutton.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/videoplaybacksurface.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kTitlePrefix = QStringLiteral("  Video Name : ");
const QString kStop = QStringLiteral("Stop");
const QString kPause = QStringLiteral("Pause");
const QString kPlay = QStringLiteral("Play");
constexpr int kMissingVideoMessage = 18;
constexpr int kTimerInterval = 1;
constexpr int kStopDelay = 200;

QString failureText(const QString& file, const QString& reason) {
    QString text =
        QStringLiteral("The video \"%1\" cannot be played.").arg(QDir::toNativeSeparators(file));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

} // namespace

VideoPlayback::VideoPlayback(TfrmWizzard& wizard)
    : QObject(&wizard)
    , m_wizard(wizard) {
    MoviePlayer = new QMediaPlayer(this);
    MoviePlayer->setObjectName(QStringLiteral("MoviePlayer"));
    VideoTimer = new QTimer(this);
    VideoTimer->setObjectName(QStringLiteral("VideoTimer"));
    VideoTimer->setInterval(kTimerInterval);
    displaySurface = new VideoPlaybackSurface(m_wizard.videoWatchPage->panelVideo);
    displaySurface->setObjectName(QStringLiteral("displaySurface"));
    displaySurface->hide();
    MoviePlayer->setVideoOutput(displaySurface->videoSink());
    connect(VideoTimer, &QTimer::timeout, this, &VideoPlayback::VideoTimerTimer);
    connect(MoviePlayer, &QMediaPlayer::errorOccurred, this, &VideoPlayback::playerFailed);
}

// The player must let go of the device before the device and the memory copy go.
VideoPlayback::~VideoPlayback() {
    VideoTimer->stop();
    delete MoviePlayer;
    MoviePlayer = nullptr;
}

void VideoPlayback::selectVideo(int n) {
    const SetupIni& ini = m_wizard.context().setupIni;
    const QString section = WizardPages::HardwareInstallation;
    const QString file =
        m_wizard.context().VideosDir + ini.readString(section, QStringLiteral("Video%1").arg(n));
    if (!QFileInfo(file).isFile()) {
        m_wizard.context().presenter->showAppMessage(kMissingVideoMessage);
        return;
    }
    m_wizard.state.VideoEndText = ini.readString(section, QStringLiteral("EndText%1").arg(n));
    PlayVideo(file, kTitlePrefix + ini.readString(section, QStringLiteral("C%1").arg(n)));
}

void VideoPlayback::imagePlayContentVideoClick() {
    const SetupIni& ini = m_wizard.context().setupIni;
    const QString section = WizardPages::PackageContent;
    const QString file =
        m_wizard.context().VideosDir + ini.readString(section, QStringLiteral("Video"));
    if (QFileInfo(file).isFile()) {
        m_wizard.state.VideoEndText.clear();
        PlayVideo(file, kTitlePrefix + ini.readString(section, QStringLiteral("Title")));
    } else {
        m_wizard.context().presenter->showAppMessage(kMissingVideoMessage);
    }
    m_wizard.packageContentPage->imagePlayContentVideo->showNormal();
}

void VideoPlayback::PlayVideo(const QString& file, const QString& title) {
    VideoWatchPage& page = *m_wizard.videoWatchPage;
    page.labVideoTitel->setText(title);
    page.ProgressBar1->setValue(0);
    m_wizard.navigation.ReturnPageIndex = m_wizard.currentIndex();
    m_wizard.openPage(WizardPages::VideoWatch);
    m_wizard.btnNext->setText(kStop);
    m_wizard.btnPrevious->setText(kPause);
    showNavigation(false);
    closePlayer();
    // The panel says "LOADING VIDEO" while the disc is read.
    m_wizard.context().pacer->processMessages();

    const MemoryFileResult named = MediaPlayerMemoryFile1.setFileName(file);
    if (named != MemoryFileResult::Ok) {
        returnWithError(file, memoryFileErrorText(named));
        return;
    }
    if (!MediaPlayerMemoryFile1.loadFromFile(file)) {
        returnWithError(file, QStringLiteral("The file cannot be read."));
        return;
    }
    // The "+" asks for the memory copy by the file's extension.
    const MemoryFileResult opened = m_device.openFile(file + QLatin1Char('+'));
    if (opened != MemoryFileResult::Ok) {
        returnWithError(file, memoryFileErrorText(opened));
        return;
    }
    displaySurface->setGeometry(kDisplayLeft, kDisplayTop, kDisplayWidth, kDisplayHeight);
    displaySurface->show();
    m_playing = file;
    MoviePlayer->setSourceDevice(&m_device, QUrl::fromLocalFile(file));
    VideoTimer->start();
    MoviePlayer->play();
    if (!m_playing.isEmpty())
        showNavigation(true);
}

void VideoPlayback::nextClicked() {
    VideoTimer->stop();
    stopPlayer();
}

// The player's stop waits for its pipeline to settle while the picture still needs this thread,
// which holds the window for a moment; a pause lets go at once, and the stop that follows a
// little later costs nothing. A new video in between takes the stop over. A player that has
// failed is left as it is until the next video closes it.
void VideoPlayback::stopPlayer() {
    m_playing.clear();
    if (MoviePlayer->playbackState() == QMediaPlayer::StoppedState ||
        MoviePlayer->error() != QMediaPlayer::NoError)
        return;
    MoviePlayer->pause();
    const int video = m_videoCount;
    QTimer::singleShot(kStopDelay, this, [this, video] {
        if (video == m_videoCount)
            MoviePlayer->stop();
    });
}

void VideoPlayback::previousClicked() {
    QPushButton* button = m_wizard.btnPrevious;
    if (button->text() != kPause) {
        button->setText(kPause);
        MoviePlayer->play();
        return;
    }
    button->setText(kPlay);
    MoviePlayer->pause();
}

// The video goes on under the quit question; a No leaves it playing.
void VideoPlayback::cancelClicked() {}

void VideoPlayback::VideoTimerTimer() {
    QProgressBar* bar = m_wizard.videoWatchPage->ProgressBar1;
    const qint64 length = MoviePlayer->duration();
    // A video that ends early (a short file) has reached its end all the same.
    const bool ended = MoviePlayer->mediaStatus() == QMediaPlayer::EndOfMedia;
    const qint64 position = ended ? length : MoviePlayer->position();
    // A bar whose maximum is 0 shows "busy" instead of an empty bar, until the length is known.
    bar->setMaximum(static_cast<int>(std::max<qint64>(length, 1)));
    bar->setValue(static_cast<int>(position));
    if (!(ended || (length > 0 && position >= length)))
        return;
    if (m_wizard.currentPageName() != WizardPages::VideoWatch)
        return;
    // Stopped first, so no tick starts the ending again while the pause lasts.
    VideoTimer->stop();
    m_wizard.context().pacer->sleep(kEndPause);
    m_wizard.btnNextClick();
    QString& note = m_wizard.state.VideoEndText;
    if (note.isEmpty())
        return;
    m_wizard.context().presenter->showInformation(QStringLiteral("Info"),
                                                  QStringLiteral("Please Note"), note);
    note.clear();
}

// The player gives up on files it cannot open or decode (often twice); the first report brings
// the user back to the page the video came from.
void VideoPlayback::playerFailed(QMediaPlayer::Error error, const QString& reason) {
    if (error == QMediaPlayer::NoError || m_playing.isEmpty())
        return;
    const QString file = m_playing;
    VideoTimer->stop();
    returnWithError(file, reason);
}

// Back to the page the video came from with its buttons, as Stop does, then the error.
void VideoPlayback::returnWithError(const QString& file, const QString& reason) {
    m_playing.clear();
    showNavigation(true);
    if (m_wizard.currentPageName() == WizardPages::VideoWatch)
        m_wizard.btnNextClick();
    QString caption = m_wizard.context().AppTitle;
    if (caption.isEmpty())
        caption = QStringLiteral("Video");
    m_wizard.context().presenter->showSystemMessage(caption, failureText(file, reason));
}

void VideoPlayback::closePlayer() {
    ++m_videoCount;
    VideoTimer->stop();
    MoviePlayer->stop();
    MoviePlayer->setSourceDevice(nullptr);
    m_device.close();
    m_playing.clear();
    displaySurface->clear();
    displaySurface->hide();
}

void VideoPlayback::showNavigation(bool shown) {
    m_wizard.btnNext->setVisible(shown);
    m_wizard.btnPrevious->setVisible(shown);
    m_wizard.btnCancel->setVisible(shown);
}
