#pragma once

#include <QString>

// Draws a short 320 x 240 Theora clip at 25 frames a second with GStreamer's test source, for
// the video tests to play. False when gst-launch-1.0 is missing or the pipeline fails.
bool makeVideoClip(const QString& path, int frames,
                   const QString& pattern = QStringLiteral("ball"));

// Writes bytes that no demuxer recognises under `path`.
bool makeCorruptClip(const QString& path);
