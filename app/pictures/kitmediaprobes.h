#pragma once

#include <QObject>
#include <QString>

// What the programs' own media libraries make of a kit's pictures and videos, for the kit check.
// Each comes from a plug-in, so routewise-cli maps the picture and media libraries only when it
// checks a kit, and checks videos only where the wizard could play them.

// The largest video the wizard holds in memory to play: a kit's videos are a few megabytes.
inline constexpr qint64 kMaxVideoBytes = 256 * 1024 * 1024;

class PictureProbe {
public:
    virtual ~PictureProbe() = default;
    // Why the programs would show nothing of the picture; empty when it decodes.
    virtual QString pictureProblem(const QString& path) = 0;
};

class VideoProbe {
public:
    virtual ~VideoProbe() = default;
    // Why the wizard's player would show nothing of the video (its container not understood,
    // no picture before its end or within `timeoutMs`); empty when its first picture came.
    virtual QString videoProblem(const QString& path, int timeoutMs) = 0;
};

#define RoutewisePictureProbe_iid "org.routewise.Kit.PictureProbe/1"
Q_DECLARE_INTERFACE(PictureProbe, RoutewisePictureProbe_iid)
#define RoutewiseVideoProbe_iid "org.routewise.Kit.VideoProbe/1"
Q_DECLARE_INTERFACE(VideoProbe, RoutewiseVideoProbe_iid)
