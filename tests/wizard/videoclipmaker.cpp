/*
 * Makes clips for tests, either a playable test pattern encoded by GStreamer's command-line tool
 * or a file of noise, and reports failure by returning false.
 */
#include "tests/wizard/videoclipmaker.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

// Returns false when the tool is not installed, so callers can tell that no clip exists.
bool makeVideoClip(const QString& path, int frames, const QString& pattern) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (launcher.isEmpty())
        return false;
    // At 25 frames a second, 50 frames give two seconds.
    const QStringList pipeline = {
        QStringLiteral("-q"),
        QStringLiteral("videotestsrc"),
        QStringLiteral("num-buffers=%1").arg(frames),
        QStringLiteral("pattern=") + pattern,
        QStringLiteral("!"),
        QStringLiteral("video/x-raw,width=320,height=240,framerate=25/1"),
        QStringLiteral("!"),
        QStringLiteral("theoraenc"),
        QStringLiteral("!"),
        QStringLiteral("oggmux"),
        QStringLiteral("!"),
        QStringLiteral("filesink"),
        QStringLiteral("location=") + path,
    };
    QProcess gst;
    gst.start(launcher, pipeline);
    // Also false if the tool never started; the limit is thirty seconds.
    if (!gst.waitForFinished(30000))
        return false;
    return gst.exitStatus() == QProcess::NormalExit && gst.exitCode() == 0 && QFile::exists(path);
}

bool makeCorruptClip(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The same noise every run, so a failure can be seen again.
    QRandomGenerator noiseSource(19);
    QByteArray noise(4096, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(noiseSource.bounded(256));
    // A short write counts as failure.
    return file.write(noise) == noise.size();
}
