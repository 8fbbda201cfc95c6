#include "wizard/plugins/videoplayerplugin.h"

#include "wizard/plugins/mediavideoplayer.h"

std::unique_ptr<VideoPlayer> VideoPlayerPlugin::makePlayer(QWidget* panel) {
    return std::make_unique<MediaVideoPlayer>(panel);
}
