/*
 * Drives a QMediaPlayer that paints into a surface placed in the caller's panel. The constructor
 * joins the two, setSource() hands over an open device, and the playback calls pass straight
 * through. Errors reach the page in two ways: through the failure handler as they happen, and
 * through hasFailed() when asked.
 */
#include "wizard/plugins/mediavideoplayer.h"

#include "wizard/videoplaybacksurface.h"

#include <QUrl>

MediaVideoPlayer::MediaVideoPlayer(QWidget* panel)
    : m_surface(new VideoPlaybackSurface(panel)) {
    m_player.setObjectName(QStringLiteral("MoviePlayer"));
    m_surface->setObjectName(QStringLiteral("displaySurface"));
    // Starts hidden; the owner shows it through surface() when it is wanted.
    m_surface->hide();
    m_player.setVideoOutput(m_surface->videoSink());
    QObject::connect(&m_player, &QMediaPlayer::errorOccurred, &m_player,
                     [this](QMediaPlayer::Error error, const QString& reason) {
                         // The handler may not be set yet, or may be empty, and calling an empty
                         // std::function would throw.
                         if (error != QMediaPlayer::NoError && m_failed)
                             m_failed(reason);
                     });
}

// The player goes first and lets go of the device; the surface belongs to its panel.
MediaVideoPlayer::~MediaVideoPlayer() {
    // Disconnecting comes first: m_failed is destroyed before m_player, so an error raised during
    // the shutdown must no longer reach the lambda that reads it.
    m_player.disconnect();
    m_player.stop();
    m_player.setSourceDevice(nullptr);
}

QWidget* MediaVideoPlayer::surface() {
    return m_surface;
}

bool MediaVideoPlayer::hasPicture() const {
    return m_surface->hasPicture();
}

void MediaVideoPlayer::clearPicture() {
    m_surface->clear();
}

void MediaVideoPlayer::setSource(QIODevice* device, const QUrl& name) {
    // The device is not owned here. It has to stay open and alive while it is the source; the name
    // helps the player tell the format.
    m_player.setSourceDevice(device, name);
}

void MediaVideoPlayer::play() {
    m_player.play();
}

void MediaVideoPlayer::pause() {
    m_player.pause();
}

void MediaVideoPlayer::stop() {
    m_player.stop();
}

VideoPlayer::State MediaVideoPlayer::state() const {
    switch (m_player.playbackState()) {
    case QMediaPlayer::PlayingState:
        return State::Playing;
    case QMediaPlayer::PausedState:
        return State::Paused;
    case QMediaPlayer::StoppedState:
        break;
    }
    return State::Stopped;
}

bool MediaVideoPlayer::hasFailed() const {
    return m_player.error() != QMediaPlayer::NoError;
}

bool MediaVideoPlayer::atEnd() const {
    return m_player.mediaStatus() == QMediaPlayer::EndOfMedia;
}

qint64 MediaVideoPlayer::position() const {
    return m_player.position();
}

qint64 MediaVideoPlayer::duration() const {
    return m_player.duration();
}

void MediaVideoPlayer::setFailureHandler(std::function<void(const QString& reason)> handler) {
    m_failed = std::move(handler);
}
