/*
 * Declares the Qt Multimedia version of VideoPlayer, which the page uses through that interface.
 * It owns the media player but not the surface, so the panel must outlive this object's use of it.
 */
#pragma once

#include "wizard/videoplayer.h"

#include <QMediaPlayer>

class VideoPlaybackSurface;

// The video page's player on Qt Multimedia: the media player and the surface it paints on.
class MediaVideoPlayer final : public VideoPlayer {
public:
    explicit MediaVideoPlayer(QWidget* panel);
    ~MediaVideoPlayer() override;

    QWidget* surface() override;
    bool hasPicture() const override;
    void clearPicture() override;
    void setSource(QIODevice* device, const QUrl& name) override;
    void play() override;
    void pause() override;
    void stop() override;
    State state() const override;
    bool hasFailed() const override;
    bool atEnd() const override;
    qint64 position() const override;
    qint64 duration() const override;
    void setFailureHandler(std::function<void(const QString& reason)> handler) override;

private:
    QMediaPlayer m_player;
    VideoPlaybackSurface* m_surface;
    // Called with the player's error text; setting another handler replaces it, and an empty one
    // silences it.
    std::function<void(const QString& reason)> m_failed;
};
