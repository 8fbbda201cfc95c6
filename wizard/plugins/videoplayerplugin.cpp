/*
 * Forwards both plug-in interfaces to the Qt Multimedia code: a new player owned by the caller,
 * and the file probe.
 */
#include "wizard/plugins/videoplayerplugin.h"

#include "wizard/plugins/mediavideoplayer.h"
#include "wizard/plugins/mediavideoprobe.h"

std::unique_ptr<VideoPlayer> VideoPlayerPlugin::makePlayer(QWidget* panel) {
    return std::make_unique<MediaVideoPlayer>(panel);
}

QString VideoPlayerPlugin::videoProblem(const QString& path, int timeoutMs) {
    return probeVideoFile(path, timeoutMs);
}
