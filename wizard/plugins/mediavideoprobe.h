#pragma once

#include <QString>

// Plays the start of a video through Qt Multimedia, as the wizard's player does, into no
// window: empty when its first picture comes within `timeoutMs`, else what went wrong.
QString probeVideoFile(const QString& path, int timeoutMs);
