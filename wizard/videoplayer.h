#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>
#include <QtGlobal>

class QIODevice;
class QUrl;
class QWidget;

// What the video page asks of its player. The player and its picture surface live in a plug-in,
// so that the programs map the media libraries only once a video is played.
class VideoPlayer {
public:
    enum class State { Stopped, Playing, Paused };

    virtual ~VideoPlayer() = default;

    // The display rectangle the picture is painted on, a child of the panel the player was made
    // for.
    virtual QWidget* surface() = 0;
    virtual bool hasPicture() const = 0;
    // Forgets the last picture (a new video starts on the bare panel).
    virtual void clearPicture() = 0;

    // Plays from `device`, which `name` names for its format; nullptr lets go of the device.
    virtual void setSource(QIODevice* device, const QUrl& name) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;

    virtual State state() const = 0;
    virtual bool hasFailed() const = 0;
    virtual bool atEnd() const = 0;
    // In milliseconds; the length is 0 until it is known.
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;

    // Called with the player's reason each time it gives up on the source.
    virtual void setFailureHandler(std::function<void(const QString& reason)> handler) = 0;
};

// The plug-in's root object.
class VideoPlayerFactory {
public:
    virtual ~VideoPlayerFactory() = default;

    // A player whose surface is a hidden child of `panel`.
    virtual std::unique_ptr<VideoPlayer> makePlayer(QWidget* panel) = 0;
};

#define RoutewiseVideoPlayerFactory_iid "org.routewise.Wizard.VideoPlayerFactory/1"
Q_DECLARE_INTERFACE(VideoPlayerFactory, RoutewiseVideoPlayerFactory_iid)
