#pragma once

#include "wizard/videoplayer.h"

#include <QObject>

// The plug-in that brings the video page its player.
class VideoPlayerPlugin final : public QObject, public VideoPlayerFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseVideoPlayerFactory_iid)
    Q_INTERFACES(VideoPlayerFactory)

public:
    std::unique_ptr<VideoPlayer> makePlayer(QWidget* panel) override;
};
