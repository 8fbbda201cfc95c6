#include "wizard/plugins/mediavideoprobe.h"

#include <QEventLoop>
#include <QFile>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

QString probeVideoFile(const QString& path, int timeoutMs) {
    // Read from a device, as the wizard's player reads its memory copy, but straight from
    // the file: a check holds no copy.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("the file cannot be read");
    // The sink outlives the player, which paints into it until it goes.
    QVideoSink sink;
    QMediaPlayer player;
    player.setVideoSink(&sink);
    QEventLoop loop;
    bool done = false;
    const auto finish = [&] {
        done = true;
        loop.quit();
    };
    QString problem = QStringLiteral("no picture within %1 s").arg(timeoutMs / 1000.0);
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& frame) {
        if (!frame.isValid())
            return;
        problem.clear();
        finish();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString& reason) {
                         problem =
                             reason.isEmpty() ? QStringLiteral("the player gave up on it") : reason;
                         finish();
                     });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop,
                     [&](QMediaPlayer::MediaStatus status) {
                         if (status == QMediaPlayer::InvalidMedia) {
                             problem = player.errorString();
                             if (problem.isEmpty())
                                 problem = QStringLiteral("the player cannot read it as a video");
                             finish();
                         } else if (status == QMediaPlayer::EndOfMedia) {
                             problem = QStringLiteral("it ends before its first picture");
                             finish();
                         }
                     });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    player.setSourceDevice(&file, QUrl::fromLocalFile(path));
    player.play();
    // A source that fails at once says so before the loop runs.
    if (!done)
        loop.exec();
    // Let go of the source before the player goes: its pipeline is taken down while whole.
    player.stop();
    player.setSource(QUrl());
    return problem;
}
