#pragma once

#include "app/pictures/kitmediaprobes.h"
#include "wizard/videoplayer.h"

#include <QObject>

// The plug-in that brings the video page its player, and the kit check its look at the videos
// through the same media library.
class VideoPlayerPlugin final : public QObject, public VideoPlayerFactory, public VideoProbe {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID RoutewiseVideoPlayerFactory_iid)
    Q_INTERFACES(VideoPlayerFactory VideoProbe)

public:
    std::unique_ptr<VideoPlayer> makePlayer(QWidget* panel) override;
    QString videoProblem(const QString& path, int timeoutMs) override;
};
