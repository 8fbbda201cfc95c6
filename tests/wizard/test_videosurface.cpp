/*
 * Plays video clips from a copy in memory and checks picture, position, length and error state.
 * LoadedCopy loads a file and opens a device on the copy, Playback joins a player to a surface,
 * and the tests hand the device to the player before play(). The player works asynchronously, so
 * its results are waited for with QTRY macros and time limits. A test must declare its LoadedCopy
 * before its Playback, so that the player goes before the device it reads.
 */
#include "config/setupini.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"
#include "tests/wizard/videoclipmaker.h"
#include "wizard/cmpmediaplayermemoryfiledevice.h"
#include "wizard/videoplaybacksurface.h"

#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The player decodes the memory copy through its device and the surface shows the picture.
class TestVideoSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void playsTheCopyEvenWhenTheDiscFileIsGone();
    void pauseKeepsThePlace();
    void noiseIsInvalidMedia();
    void demoKitVideosPlay_data();
    void demoKitVideosPlay();

private:
    QTemporaryDir m_dir;
    QString m_clip;
};

namespace {
// The copy, its registry and the device the player reads it through.
struct LoadedCopy {
    explicit LoadedCopy(const QString& path) {
        file.setFileName(path);
        loaded = file.loadFromFile(path);
        opened = device.openFile(path) == MemoryFileResult::Ok;
    }
    // Declared first because the file and the device are both constructed with it; as the first
    // member it is also destroyed last.
    MediaPlayerMemoryExtensions extensions;
    TMediaPlayerMemoryFile file{extensions};
    MemoryFileDevice device{extensions};
    bool loaded = false;
    bool opened = false;
};

// A player on its surface, stopped and let go of its device before it goes, as the wizard's
// player does: a player destroyed while it plays may tear down its pipeline half-destroyed.
struct Playback {
    explicit Playback(QWidget* panel = nullptr)
        : surface(panel) {
        player.setVideoOutput(surface.videoSink());
    }
    ~Playback() {
        player.stop();
        player.setSourceDevice(nullptr);
    }
    // The surface stands before the player so that the player, destroyed first, never outlives the
    // sink it draws into.
    VideoPlaybackSurface surface;
    QMediaPlayer player;
};
} // namespace

void TestVideoSurface::initTestCase() {
    m_clip = m_dir.filePath(QStringLiteral("clip.ogv"));
    if (!makeVideoClip(m_clip, 50, QStringLiteral("smpte")))
        QSKIP("gst-launch-1.0 with GStreamer's base plugins is needed to draw test clips");
}

void TestVideoSurface::playsTheCopyEvenWhenTheDiscFileIsGone() {
    const QString path = m_dir.filePath(QStringLiteral("gone.ogv"));
    // Works on a second file, since pauseKeepsThePlace() still needs m_clip.
    QVERIFY(QFile::copy(m_clip, path));
    LoadedCopy copy(path);
    QVERIFY(copy.loaded && copy.opened);
    // Gone before the player starts, so a read from disc instead of from the copy would fail here.
    QVERIFY(QFile::remove(path));

    QWidget panel;
    panel.resize(539, 362);
    panel.setStyleSheet(QStringLiteral("background: black"));
    // Must come after the panel: destroyed first, the surface leaves its parent, which would
    // otherwise delete a member object as its child.
    Playback playback(&panel);
    VideoPlaybackSurface& surface = playback.surface;
    QMediaPlayer& player = playback.player;
    surface.setGeometry(109, 61, 320, 240);
    panel.show();
    // The data come from the device; the URL is a hint about the media and does not need an
    // existing file.
    player.setSourceDevice(&copy.device, QUrl::fromLocalFile(path));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(surface.hasPicture(), 5000);
    saveScreenshot(&panel, QStringLiteral("video-surface"));
    QTRY_COMPARE_WITH_TIMEOUT(player.mediaStatus(), QMediaPlayer::EndOfMedia, 10000);
    QCOMPARE(player.duration(), 2000);
    QCOMPARE(player.error(), QMediaPlayer::NoError);
    // At the end of the clip the device must stand at the end of the copy, which shows that the
    // reading went through it.
    QCOMPARE(copy.device.diskOffset(), copy.file.stream().size());
    surface.clear();
    QVERIFY(!surface.hasPicture());
}

void TestVideoSurface::pauseKeepsThePlace() {
    LoadedCopy copy(m_clip);
    Playback playback;
    QMediaPlayer& player = playback.player;
    player.setSourceDevice(&copy.device, QUrl::fromLocalFile(m_clip));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 400, 5000);
    player.pause();
    QTRY_COMPARE(player.playbackState(), QMediaPlayer::PausedState);
    const qint64 paused = player.position();
    QTest::qWait(300);
    QCOMPARE(player.position(), paused);
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(player.position() > paused, 5000);
    // With a pause at 420 ms the position must first pass 420 and then still lie below 1420, so a
    // large jump ahead fails.
    QVERIFY(player.position() < paused + 1000);
}

void TestVideoSurface::noiseIsInvalidMedia() {
    const QString path = m_dir.filePath(QStringLiteral("noise.ogv"));
    QVERIFY(makeCorruptClip(path));
    LoadedCopy copy(path);
    Playback playback;
    QMediaPlayer& player = playback.player;
    // The spy is connected before the source is set, so that an early error is counted too.
    QSignalSpy errors(&player, &QMediaPlayer::errorOccurred);
    player.setSourceDevice(&copy.device, QUrl::fromLocalFile(path));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(!errors.isEmpty(), 5000);
    QCOMPARE(player.mediaStatus(), QMediaPlayer::InvalidMedia);
}

void TestVideoSurface::demoKitVideosPlay_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::newRow("package") << "PACKAGE_CONTENT_PAGE"
                             << "Video";
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("hardware %d", n)
            << "HARDWARE_INSTALLATION_PAGE" << QStringLiteral("Video%1").arg(n);
}

// The demo kit's setup.ini names clips that its Videos folder holds and that play.
void TestVideoSurface::demoKitVideosPlay() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    const SetupIni ini(sourcePath(QStringLiteral("kit/demo/setup.ini")));
    // An empty name from the ini file would leave the path of the folder, which isFile() below
    // turns down.
    const QString path =
        sourcePath(QStringLiteral("kit/demo/Videos/")) + ini.readString(section, key);
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    LoadedCopy copy(path);
    QVERIFY(copy.loaded && copy.opened);
    Playback playback;
    VideoPlaybackSurface& surface = playback.surface;
    QMediaPlayer& player = playback.player;
    player.setSourceDevice(&copy.device, QUrl::fromLocalFile(path));
    player.play();
    QTRY_VERIFY_WITH_TIMEOUT(surface.hasPicture(), 5000);
    // The length may be told after the first picture when the machine is busy.
    QTRY_COMPARE_WITH_TIMEOUT(player.duration(), 4000, 5000);
    QCOMPARE(player.error(), QMediaPlayer::NoError);
}

QTEST_MAIN(TestVideoSurface)
#include "test_videosurface.moc"
