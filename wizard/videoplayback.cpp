#include "wizard/videoplayback.h"

#include "config/appcontext.h"
#include "platform/appmessages.h"
#include "platform/messagepresenter.h"
#include "platform/pacer.h"
#include "wizard/pagehost.h"
#include "wizard/wizardpage.h"
#include "wizard/wizardpagenames.h"
#include "wizard/wizardplugins.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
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

VideoPlayback::VideoPlayback(PageHost& host, WizardPage& page, Screen screen)
    : QObject(&page)
    , m_host(host)
    , m_page(page)
    , m_screen(screen) {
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
            m_player = plugin->makePlayer(m_screen.panel);
        if (m_player)
            m_player->setFailureHandler([this](const QString& reason) { playerFailed(reason); });
    }
    return m_player != nullptr;
}

VideoPlayback::KitVideo VideoPlayback::contentVideo(const AppContext& context) {
    KitVideo video{WizardPages::PackageContent, QStringLiteral("Video"), {}, {}, {}};
    const SetupIni& ini = context.setupIni;
    video.file = context.VideosDir + ini.readString(video.section, video.key);
    video.title = kTitlePrefix + ini.readString(video.section, QStringLiteral("Title"));
    return video;
}

VideoPlayback::KitVideo VideoPlayback::hardwareVideo(const AppContext& context, int n) {
    KitVideo video{WizardPages::HardwareInstallation, QStringLiteral("Video%1").arg(n), {}, {}, {}};
    const SetupIni& ini = context.setupIni;
    video.file = context.VideosDir + ini.readString(video.section, video.key);
    video.title = kTitlePrefix + ini.readString(video.section, QStringLiteral("C%1").arg(n));
    video.endText = ini.readString(video.section, QStringLiteral("EndText%1").arg(n));
    return video;
}

void VideoPlayback::selectVideo(int n) {
    const KitVideo video = hardwareVideo(m_host.context(), n);
    if (!QFileInfo(video.file).isFile()) {
        m_host.context().presenter->showAppMessage(AppMessage::VideoMissing);
        return;
    }
    m_host.state.VideoEndText = video.endText;
    PlayVideo(video.file, video.title);
}

void VideoPlayback::imagePlayContentVideoClick() {
    const KitVideo video = contentVideo(m_host.context());
    if (!QFileInfo(video.file).isFile()) {
        m_host.context().presenter->showAppMessage(AppMessage::VideoMissing);
        return;
    }
    m_host.state.VideoEndText.clear();
    PlayVideo(video.file, video.title);
}

void VideoPlayback::enterVideoPage(const QString& title) {
    m_screen.title->setText(title);
    m_screen.progress->setValue(0);
    m_host.navigation.ReturnPageIndex = m_host.currentIndex();
    m_host.openPage(WizardPages::VideoWatch);
    m_page.setButtonText(WizardButton::Next, kStop);
    m_page.setButtonText(WizardButton::Previous, kPause);
    showNavigation(false);
}

void VideoPlayback::showStarting(const QString& title) {
    enterVideoPage(title);
    showNavigation(true);
}

void VideoPlayback::PlayVideo(const QString& file, const QString& title) {
    enterVideoPage(title);
    if (!loadPlayer()) {
        showNoPlayer(file);
        return;
    }
    closePlayer();
    // The panel says "LOADING VIDEO" while the disc is read.
    m_host.context().pacer->processMessages();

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
    m_screen.panel->setWordWrap(true);
    m_screen.panel->setText(noPlayerText(file));
    showNavigation(true);
    m_page.setButtonShown(WizardButton::Previous, false);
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
    if (m_page.buttonWish(WizardButton::Previous).caption != kPause) {
        m_page.setButtonText(WizardButton::Previous, kPause);
        m_player->play();
        return;
    }
    m_page.setButtonText(WizardButton::Previous, kPlay);
    m_player->pause();
}

void VideoPlayback::VideoTimerTimer() {
    QProgressBar* bar = m_screen.progress;
    const qint64 length = m_player->duration();
    // A video that ends early (a short file) has reached its end all the same.
    const bool ended = m_player->atEnd();
    const qint64 position = ended ? length : m_player->position();
    // A bar whose maximum is 0 shows "busy" instead of an empty bar, until the length is known.
    bar->setMaximum(static_cast<int>(std::max<qint64>(length, 1)));
    bar->setValue(static_cast<int>(position));
    if (!(ended || (length > 0 && position >= length)))
        return;
    if (m_host.currentPageName() != WizardPages::VideoWatch)
        return;
    // Stopped first, so no tick starts the ending again while the pause lasts.
    VideoTimer->stop();
    m_host.context().pacer->sleep(kEndPause);
    m_host.goNext();
    QString& note = m_host.state.VideoEndText;
    if (note.isEmpty())
        return;
    m_host.context().presenter->showInformation(QStringLiteral("Info"),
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
    if (m_host.currentPageName() == WizardPages::VideoWatch)
        m_host.goNext();
    QString caption = m_host.context().AppTitle;
    if (caption.isEmpty())
        caption = QStringLiteral("Video");
    m_host.context().presenter->showSystemMessage(caption, failureText(file, reason));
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
    for (WizardButton which : {WizardButton::Next, WizardButton::Previous, WizardButton::Cancel})
        m_page.setButtonShown(which, shown);
}
