#include "wizard/videoplayback.h"

#include "wizard/tfrmwizzard.h"

VideoPlayback::VideoPlayback(TfrmWizzard& wizard)
    : QObject(&wizard)
    , m_wizard(wizard) {}

void VideoPlayback::PlayVideo(const QString&, const QString&) {}

void VideoPlayback::selectVideo(int) {}

void VideoPlayback::imagePlayContentVideoClick() {}

void VideoPlayback::nextClicked() {}

void VideoPlayback::previousClicked() {}

void VideoPlayback::cancelClicked() {}
