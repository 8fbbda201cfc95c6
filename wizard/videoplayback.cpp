#include "wizard/videoplayback.h"

#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "widgets/picturebutton.h"
#include "wizard/packagecontentpage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardplugins.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

namespace {

const QString kTitlePrefix = QStringLiteral("  Video Name : ");
const QString kStop = QStringLiteral("Stop");
const QString kPause = QStringLiteral("Pause");
const QString kPlay = QStringLiteral("Play");
constexpr int kTimerInterval = 1;
constexpr int kStopDelay = 200;

QString failureText(const QString& file, const QString& reason) {
    QString text =
        QStringLiteral("The video \"%1\" cannot be played.").arg(QDir::toNativeSeparators(file));
    if (!reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    return text;
}

QString noPlayerText(const QString& file) {
    return QStringLiteral("This installation cannot play videos.\n\nThe video is the file\n%1\n\n"
                          "Press Stop to go back.")
        .arg(QDir::toNativeSeparators(file));
}

} // namespace

VideoPlayback::VideoPlayback(TfrmWizzard& wizard)
    : QObject(&wizard)
    , m_wizard(wizard) {
    VideoTimer = new QTimer(this);
    VideoTimer->setObjectName(QStringLiteral("VideoTimer"));
    VideoTimer->setInterval(kTimerInterval);
    connect(VideoTimer, &QTimer::timeout, this, &VideoPlayback::VideoTimerTimer);
}

// The player must let go of the device before the device and the memory copy go.
VideoPlayback::~VideoPlayback() {
    VideoTimer->stop();
    m_player.reset();
}

// The media libraries are mapped with the first video, not at start.
bool VideoPlayback::loadPlayer() {
    if (!m_playerLoaded) {
        m_playerLoaded = true;
        if (VideoPlayerFactory* plugin = videoPlayerPlugin())
            m_player = plugin->makePlayer(m_wizard.videoWatchPage->panelVideo);
        if (m_player)
            m_player->setFailureHandler([this](const QString& reason) { playerFailed(reason); });
    }
    return m_player != nullptr;
}

void VideoPlayback::selectVideo(int n) {
    const SetupIni& ini = m_wizard.context().setupIni;
    const QString section = WizardPages::HardwareInstallation;
    const QString file =
        m_wizard.context().VideosDir + ini.readString(section, QStringLiteral("Video%1").arg(n));
    if (!QFileInfo(file).isFile()) {
        m_wizard.context().presenter->showAppMessage(AppMessage::VideoMissing);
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
        m_wizard.context().presenter->showAppMessage(AppMessage::VideoMissing);
    }
    m_wizard.packageContentPage()->imagePlayContentVideo->showNormal();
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
    if (!loadPlayer()) {
        showNoPlayer(file);
        return;
    }
    closePlayer();
    // The panel says "LOADING VIDEO" while the disc is read.
    m_wizard.context().pacer->processMessages();

    const MemoryFileResult named = MediaPlayerMemoryFile1.setFileName(file);
    if (named != MemoryFileResult::Ok) {
        returnWithError(file, memoryFileErrorText(named));
        return;
    }
    if (QFileInfo(file).size() > kMaxVideoBytes) {
        returnWithError(file, QStringLiteral("It is larger than %1 MB, far more than a video of "
                                             "this kit; it is not played.")
                                  .arg(kMaxVideoBytes / (1024 * 1024)));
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
    QWidget* surface = m_player->surface();
    surface->setGeometry(kDisplayLeft, kDisplayTop, kDisplayWidth, kDisplayHeight);
    surface->show();
    m_playing = file;
    m_player->setSource(&m_device, QUrl::fromLocalFile(file));
    VideoTimer->start();
    m_player->play();
    if (!m_playing.isEmpty())
        showNavigation(true);
}

// The page in its plain form: what it would have played, and Stop to go back. There is nothing
// to pause.
void VideoPlayback::showNoPlayer(const QString& file) {
    m_wizard.videoWatchPage->panelVideo->setWordWrap(true);
    m_wizard.videoWatchPage->panelVideo->setText(noPlayerText(file));
    showNavigation(true);
    m_wizard.btnPrevious->hide();
}

void VideoPlayback::nextClicked() {
    VideoTimer->stop();
    stopPlayer();
    // The plain page hid Previous.
    showNavigation(true);
}

// The player's stop waits for its pipeline to settle while the picture still needs this thread,
// which holds the window for a moment; a pause lets go at once, and the stop that follows a
// little later costs nothing. A new video in between takes the stop over. A player that has
// failed is left as it is until the next video closes it.
void VideoPlayback::stopPlayer() {
    m_playing.clear();
    if (!m_player || m_player->state() == VideoPlayer::State::Stopped || m_player->hasFailed())
        return;
    m_player->pause();
    const int video = m_videoCount;
    QTimer::singleShot(kStopDelay, this, [this, video] {
        if (video == m_videoCount)
            m_player->stop();
    });
}

void VideoPlayback::previousClicked() {
    if (!m_player)
        return;
    QPushButton* button = m_wizard.btnPrevious;
    if (button->text() != kPause) {
        button->setText(kPause);
        m_player->play();
        return;
    }
    button->setText(kPlay);
    m_player->pause();
}

// The video goes on under the quit question; a No leaves it playing.
void VideoPlayback::cancelClicked() {}

void VideoPlayback::VideoTimerTimer() {
    QProgressBar* bar = m_wizard.videoWatchPage->ProgressBar1;
    const qint64 length = m_player->duration();
    // A video that ends early (a short file) has reached its end all the same.
    const bool ended = m_player->atEnd();
    const qint64 position = ended ? length : m_player->position();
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
void VideoPlayback::playerFailed(const QString& reason) {
    if (m_playing.isEmpty())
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
    m_player->stop();
    m_player->setSource(nullptr, QUrl());
    m_device.close();
    m_playing.clear();
    m_player->clearPicture();
    m_player->surface()->hide();
}

void VideoPlayback::showNavigation(bool shown) {
    m_wizard.btnNext->setVisible(shown);
    m_wizard.btnPrevious->setVisible(shown);
    m_wizard.btnCancel->setVisible(shown);
}
