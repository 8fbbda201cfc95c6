/*
 * Plays real clips through the wizard's video page and checks how playback starts, pauses, stops,
 * ends and fails. The clips are drawn once for the whole run, while each data row gets a fresh
 * fixture pointed at them. Most tests go through clickPlay, which opens a page and clicks its play
 * button, and then wait for the first picture, because decoding runs on its own time. During a
 * video the wizard's Next and Previous buttons serve as Stop and Pause or Play, so the tests click
 * the same two buttons in both roles. Messages and pauses are read from the fixture's presenter
 * and pacer.
 */
#include "messages/dialogpresenter.h"
#include "messages/tfrmmessage.h"
#include "platform/appmessages.h"
#include "tests/support/screenshot.h"
#include "tests/wizard/videoclipmaker.h"
#include "tests/wizard/videofixture.h"
#include "widgets/picturebutton.h"
#include "wizard/hardwareinstallationpage.h"
#include "wizard/packagecontentpage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/videoplayback.h"
#include "wizard/videoplayer.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The video page: a clip played from its page, its end, Stop, Pause and Play, and the files it
// cannot play. Real decoding of clips drawn for the test.
class TestVideoPlayback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void videoPlayedToItsEndReturnsThenShowsItsNote_data();
    void videoPlayedToItsEndReturnsThenShowsItsNote();
    void loadingPanelIsPaintedBeforeTheLoad();
    void pictureFillsTheDisplayRectangle();
    void stopReturnsAtOnceWithoutTheNote();
    void pauseThenPlayResumesFromThePausedPlace();
    void previousAfterAVideoGoesToThePageBefore_data();
    void previousAfterAVideoGoesToThePageBefore();
    void missingFileShowsMessage18AndStays_data();
    void missingFileShowsMessage18AndStays();
    void unplayableFileReturnsWithAnError_data();
    void unplayableFileReturnsWithAnError();
    void cancelAsksToQuitAndNoKeepsPlaying();
    void endNoteInTheMessageDialog();
    void minimizeAndRestoreKeepThePlayingVideo();

private:
    // Plays the video that `page`'s play button starts: the package video or hardware item n.
    void clickPlay(const QString& page, int n = 0);
    bool onPage(const QString& page) const { return m_fixture->wizard->currentPageName() == page; }
    VideoPlayback& playback() const { return *m_fixture->wizard->videoPlayback; }
    // The player the first video loaded from its plug-in.
    VideoPlayer& player() const { return *playback().player(); }
    // Checks the player pointer first, since player() dereferences it and a test may poll before a
    // player has been loaded.
    bool hasPicture() const { return playback().player() != nullptr && player().hasPicture(); }
    // Reads "Stop" while a video plays and "Next" otherwise; previous() likewise turns into
    // "Pause" or "Play".
    QPushButton* next() const { return m_fixture->wizard->btnNext; }
    QPushButton* previous() const { return m_fixture->wizard->btnPrevious; }
    QPushButton* cancel() const { return m_fixture->wizard->btnCancel; }

    // Holds the drawn clips for all tests and deletes its folder when the test object goes.
    // Declared before the fixture, it is destroyed after it.
    QTemporaryDir m_clips;
    std::unique_ptr<VideoFixture> m_fixture;
};

namespace {
// Upper limits for polling, not fixed waits: a check goes on as soon as its condition holds.
constexpr int kPictureTimeout = 5000;
constexpr int kEndTimeout = 10000;
// The pause between a video's last picture and the return to its page.
constexpr int kEndPause = 2000;
const QString kHardware = WizardPages::HardwareInstallation;
const QString kPackage = WizardPages::PackageContent;
const QString kVideo = WizardPages::VideoWatch;
} // namespace

// Drawing the clips needs an external tool. A QSKIP in initTestCase skips all tests of the class,
// so a machine without the tool reports a skip and not a row of failures.
void TestVideoPlayback::initTestCase() {
    if (!VideoFixture::drawClips(m_clips.path()))
        QSKIP("gst-launch-1.0 with GStreamer's base plugins is needed to draw the test clips");
}

// The clips folder is set before a test shows the wizard, so the pages find their videos from the
// start.
void TestVideoPlayback::init() {
    m_fixture = std::make_unique<VideoFixture>();
    m_fixture->useClips(m_clips.path());
}

void TestVideoPlayback::cleanup() {
    m_fixture.reset();
}

// Item 0 is the package video with a button name of its own; other items are built into the name,
// so 3 looks for "rtImage3". A failed check returns only from this helper, and the calling test
// goes on. The video is chosen within the click, so callers can look at the page straight
// afterwards.
void TestVideoPlayback::clickPlay(const QString& page, int n) {
    m_fixture->showWizardAt(page);
    QVERIFY(onPage(page));
    TfrmWizzard& wizard = *m_fixture->wizard;
    const QString button =
        n == 0 ? QStringLiteral("imagePlayContentVideo") : QStringLiteral("rtImage%1").arg(n);
    auto* play = wizard.findChild<PictureButton*>(button);
    QVERIFY(play != nullptr);
    QTest::mouseClick(play, Qt::LeftButton);
}

// One video with a note for its end and one without, so both the showing of the note and its
// absence are covered.
void TestVideoPlayback::videoPlayedToItsEndReturnsThenShowsItsNote_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("notes");
    QTest::newRow("hardware item 1")
        << kHardware << 1 << "  Video Name : Connect the phone line"
        << QStringList{"Info", "Please Note", "The phone line is connected."};
    QTest::newRow("package contents")
        << kPackage << 0 << "  Video Name : What's in the box" << QStringList{};
}

// Follows a video through its whole life: title and button labels at the start, the first picture,
// the return by itself at the end, and then the restored labels and the note.
void TestVideoPlayback::videoPlayedToItsEndReturnsThenShowsItsNote() {
    QFETCH(QString, page);
    QFETCH(int, item);
    QFETCH(QString, title);
    QFETCH(QStringList, notes);
    clickPlay(page, item);
    TfrmWizzard& wizard = *m_fixture->wizard;
    QVERIFY(onPage(kVideo));
    QCOMPARE(wizard.videoWatchPage->labVideoTitel->text(), title);
    // The labels have changed by the time the click returns, before a picture has been decoded.
    QCOMPARE(next()->text(), QStringLiteral("Stop"));
    QCOMPARE(previous()->text(), QStringLiteral("Pause"));
    QVERIFY(next()->isVisible() && previous()->isVisible() && cancel()->isVisible());
    QVERIFY(playback().VideoTimer->isActive());
    // The first picture arrives some time after the start, so it is polled for and not checked at
    // once.
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    if (item == 1)
        saveScreenshot(&wizard, QStringLiteral("wizard-video-playing"));

    // Nothing is clicked here: the wizard has to come back to the starting page by itself when the
    // clip is over.
    QTRY_VERIFY_WITH_TIMEOUT(onPage(page), kEndTimeout);
    // The bar ended full, after one pause of two seconds.
    QCOMPARE(wizard.videoWatchPage->ProgressBar1->maximum(), 1000);
    QCOMPARE(wizard.videoWatchPage->ProgressBar1->value(), 1000);
    QCOMPARE(m_fixture->pacer.countOf(kEndPause), 1);
    QVERIFY(!playback().VideoTimer->isActive());
    QCOMPARE(next()->text(), QStringLiteral("Next"));
    QCOMPARE(previous()->text(), QStringLiteral("Previous"));
    const QList<QStringList>& shown = m_fixture->presenter.informations();
    // At most one note: exactly one when the video has a text for its end, none otherwise.
    QCOMPARE(shown.size(), notes.isEmpty() ? 0 : 1);
    if (!notes.isEmpty()) {
        QCOMPARE(shown.first(), notes);
        // Shown once back on the page, and then forgotten.
        QCOMPARE(m_fixture->notes.pagesAtNotes, QStringList{page});
    }
    // The stored text must be gone after use, or a later video could show the note of an earlier
    // one.
    QVERIFY(wizard.state.VideoEndText.isEmpty());
    QVERIFY(m_fixture->presenter.systemTexts().isEmpty());
}

// Checks a state that lasts only a moment: the video page is open and its panel says it is
// loading, but no file has been read yet. The pacer's hook makes that moment visible, because it
// runs before the wizard processes events.
void TestVideoPlayback::loadingPanelIsPaintedBeforeTheLoad() {
    bool seen = false;
    m_fixture->showWizardAt(kHardware);
    TfrmWizzard& wizard = *m_fixture->wizard;
    m_fixture->pacer.setBeforeProcessing([&] {
        // Only the first call is examined; later calls come when the file may already be loaded
        // and would fail the checks below.
        if (seen)
            return;
        // Set before the checks, because a failed QVERIFY returns from the lambda and the checks
        // would otherwise run again at the next call.
        seen = true;
        QVERIFY(onPage(kVideo));
        QCOMPARE(wizard.videoWatchPage->panelVideo->text(), QStringLiteral("LOADING VIDEO"));
        QVERIFY(playback().player() != nullptr);
        // The player exists by now, but its surface stays hidden so that it does not cover the
        // text on the panel.
        QVERIFY(!player().surface()->isVisible());
        QVERIFY(!next()->isVisible() && !previous()->isVisible() && !cancel()->isVisible());
        // No file name yet shows that the panel is painted before the load and not after it.
        QCOMPARE(playback().MediaPlayerMemoryFile1.FileName(), QString());
        saveScreenshot(&wizard, QStringLiteral("wizard-video-loading"));
    });
    playback().selectVideo(2);
    // Without this the test would pass even if the hook had never been called.
    QVERIFY(seen);
    // The load is complete when selectVideo returns: the memory file has its name and holds data.
    QCOMPARE(playback().MediaPlayerMemoryFile1.FileName(),
             m_fixture->videosDir() + QStringLiteral("step2.ogv"));
    QVERIFY(playback().MediaPlayerMemoryFile1.stream().size() > 0);
}

// The 320 x 240 picture stands centred in the black panel, at 109, 61; the panel stays black
// around it.
void TestVideoPlayback::pictureFillsTheDisplayRectangle() {
    clickPlay(kHardware, 3);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    QLabel* panel = m_fixture->wizard->videoWatchPage->panelVideo;
    // The position follows from this size: (539 - 320) / 2 gives 109 after rounding down, and (362
    // - 240) / 2 gives 61. A change to the panel's size moves the expected rectangle and the
    // sample points below.
    QCOMPARE(panel->size(), QSize(539, 362));
    QWidget* surface = player().surface();
    // The geometry checked below is relative to the parent, so the parent must be the panel
    // itself.
    QCOMPARE(surface->parentWidget(), panel);
    QVERIFY(surface->isVisible());
    QCOMPARE(surface->geometry(), QRect(109, 61, 320, 240));
    // The clip's colour bars fill its upper part; none of them is black.
    const QImage shown = panel->grab().toImage();
    // Counts a grey value below 16 as black, which leaves room for small deviations from pure
    // black.
    const auto black = [&shown](int x, int y) { return qGray(shown.pixel(x, y)) < 16; };
    // Points near the left edge, in the middle and near the right edge, all in the upper part
    // where the colour bars are.
    for (const QPoint inside : {QPoint(112, 70), QPoint(269, 120), QPoint(425, 200)})
        QVERIFY2(!black(inside.x(), inside.y()), qPrintable(QString::number(inside.x())));
    // The picture covers x 109 to 428 and y 61 to 300. The first four points lie well outside on
    // each side; 105 and 432 are four pixels beyond the left and right edges, so a picture
    // slightly too wide is noticed.
    for (const QPoint outside : {QPoint(50, 181), QPoint(490, 181), QPoint(269, 30),
                                 QPoint(269, 330), QPoint(105, 64), QPoint(432, 298)})
        QVERIFY2(black(outside.x(), outside.y()), qPrintable(QString::number(outside.x())));
}

// Stop differs from the natural end in two ways: the page returns within the click, without the
// closing pause, and the video's note is not shown.
void TestVideoPlayback::stopReturnsAtOnceWithoutTheNote() {
    clickPlay(kHardware, 2);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    QTest::mouseClick(next(), Qt::LeftButton);
    QVERIFY(onPage(kHardware));
    QVERIFY(!playback().VideoTimer->isActive());
    // Playback must have ceased when the click returns, but the player may take a little longer to
    // reach Stopped, hence the retry on the next line.
    QVERIFY(player().state() != VideoPlayer::State::Playing);
    QTRY_COMPARE(player().state(), VideoPlayer::State::Stopped);
    QCOMPARE(next()->text(), QStringLiteral("Next"));
    // Longer than the rest of the clip: nothing comes after.
    QTest::qWait(1200);
    // The wait above gives a late end-of-clip event time to arrive; it must neither change the
    // page nor bring up the note or the pause.
    QVERIFY(onPage(kHardware));
    QVERIFY(m_fixture->presenter.informations().isEmpty());
    QCOMPARE(m_fixture->pacer.countOf(kEndPause), 0);
}

void TestVideoPlayback::pauseThenPlayResumesFromThePausedPlace() {
    clickPlay(kHardware, 3);
    // The local name hides the member function of the same name, so the call needs this->.
    VideoPlayer& player = this->player();
    // Lets the clip run some way first, so that the paused place is clearly not the beginning.
    QTRY_VERIFY_WITH_TIMEOUT(player.position() >= 400, kPictureTimeout);
    QTest::mouseClick(previous(), Qt::LeftButton);
    QCOMPARE(previous()->text(), QStringLiteral("Play"));
    QTRY_COMPARE(player.state(), VideoPlayer::State::Paused);
    // Read only after the player reports Paused, since the position may still move until then.
    const qint64 paused = player.position();
    // Gives a clip that is still running time to betray itself: the position must be exactly the
    // same afterwards.
    QTest::qWait(400);
    QCOMPARE(player.position(), paused);
    QVERIFY(onPage(kVideo));

    QTest::mouseClick(previous(), Qt::LeftButton);
    QCOMPARE(previous()->text(), QStringLiteral("Pause"));
    QCOMPARE(player.state(), VideoPlayer::State::Playing);
    // The position has to move on from the paused place without a leap. Paused at 450, it must
    // rise above 450 and be below 1450 when read again.
    QTRY_VERIFY(player.position() > paused);
    QVERIFY(player.position() < paused + 1000);
    // Pauses a second time so that Stop is also tried on a paused video.
    QTest::mouseClick(previous(), Qt::LeftButton);
    QCOMPARE(previous()->text(), QStringLiteral("Play"));
    QTest::mouseClick(next(), Qt::LeftButton);
    QVERIFY(onPage(kHardware));
}

void TestVideoPlayback::previousAfterAVideoGoesToThePageBefore_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("before");
    QTest::newRow("hardware") << kHardware << 1 << kPackage;
    QTest::newRow("package") << kPackage << 0 << WizardPages::Welcome;
}

// While the video shows, the return index is the page it was started from; after the return it is
// the page before that. With the starting page at index 2 it is 2 during the video and 1
// afterwards, and Previous then leads to page 1. An index left at 2 would keep the user on the
// same page.
void TestVideoPlayback::previousAfterAVideoGoesToThePageBefore() {
    QFETCH(QString, page);
    QFETCH(int, item);
    QFETCH(QString, before);
    clickPlay(page, item);
    TfrmWizzard& wizard = *m_fixture->wizard;
    const int k = wizard.pageIndex(page);
    QCOMPARE(wizard.navigation.ReturnPageIndex, k);
    QTest::mouseClick(next(), Qt::LeftButton);
    QVERIFY(onPage(page));
    QCOMPARE(wizard.navigation.ReturnPageIndex, k - 1);
    QTest::mouseClick(previous(), Qt::LeftButton);
    QVERIFY(onPage(before));
    QCOMPARE(wizard.pageIndex(before), k - 1);
}

void TestVideoPlayback::missingFileShowsMessage18AndStays_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << "step9.ogv";
    QTest::newRow("no name: the folder itself") << "";
}

// A file that is not there is noticed before the wizard leaves the page: the message comes up, the
// page stays, and the return index keeps pointing to the page before.
void TestVideoPlayback::missingFileShowsMessage18AndStays() {
    QFETCH(QString, name);
    m_fixture->setIni(kHardware, QStringLiteral("Video1"), name);
    m_fixture->setIni(kPackage, QStringLiteral("Video"), name);
    // Both pages are tried in one fixture, the hardware page first, so the second try also shows
    // that the first left nothing behind.
    for (int item : {1, 0}) {
        const QString page = item == 0 ? kPackage : kHardware;
        clickPlay(page, item);
        QVERIFY(onPage(page));
        QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{AppMessage::VideoMissing});
        QCOMPARE(m_fixture->wizard->navigation.ReturnPageIndex,
                 m_fixture->wizard->pageIndex(page) - 1);
        QVERIFY(next()->isVisible() && previous()->isVisible() && cancel()->isVisible());
        QVERIFY(!playback().VideoTimer->isActive());
        // The presenter collects messages, and the next pass expects exactly one number again.
        m_fixture->presenter.clear();
    }
}

void TestVideoPlayback::unplayableFileReturnsWithAnError_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("noise") << "step3.ogv"
                           << "";
    QTest::newRow("no extension") << "step3"
                                  << "Invalid file name";
    QTest::newRow("empty file") << "empty.ogv"
                                << "";
    QTest::newRow("larger than the memory copy may be")
        << "huge.ogv"
        << "It is larger than 256 MB, far more than a video of this kit; it is not played.";
}

// Here the file exists, so the video page opens, and only loading or decoding fails. The wizard
// must then return by itself, report the error once and remain usable.
void TestVideoPlayback::unplayableFileReturnsWithAnError() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString path = m_fixture->videosDir() + name;
    // Each row needs its own kind of bad file: one only created and left without content, one
    // resized to a single byte over the limit, and otherwise a corrupt clip.
    if (name == QStringLiteral("empty.ogv"))
        QFile(path).open(QIODevice::WriteOnly);
    else if (name == QStringLiteral("huge.ogv"))
        QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile::resize(path, kMaxVideoBytes + 1));
    else
        QVERIFY(makeCorruptClip(path));
    m_fixture->setIni(kHardware, QStringLiteral("Video3"), name);
    clickPlay(kHardware, 3);
    QTRY_VERIFY_WITH_TIMEOUT(onPage(kHardware), kEndTimeout);
    // Reported once, after the return, with the file's name.
    QTest::qWait(200);
    // Read after a short wait, so that a second report of the same failure would be counted too.
    const QStringList errors = m_fixture->presenter.systemTexts();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(
        errors.first().contains(QStringLiteral("The video \"%1\" cannot be played.").arg(path)),
        qPrintable(errors.first()));
    QVERIFY2(errors.first().contains(reason), qPrintable(errors.first()));
    // The error has to appear when the starting page is back, not over the video page.
    QCOMPARE(m_fixture->notes.pagesAtSystemMessages, QStringList{kHardware});
    // The page's buttons are there and work; no note, no pause.
    QCOMPARE(next()->text(), QStringLiteral("Next"));
    QCOMPARE(previous()->text(), QStringLiteral("Previous"));
    QVERIFY(next()->isVisible() && next()->isEnabled());
    QVERIFY(previous()->isVisible() && previous()->isEnabled());
    QVERIFY(cancel()->isVisible() && cancel()->isEnabled());
    QVERIFY(!playback().VideoTimer->isActive());
    QVERIFY(m_fixture->presenter.informations().isEmpty());
    QCOMPARE(m_fixture->pacer.countOf(kEndPause), 0);
    // Previous still leads to the page before, so a failed video also restores the return index.
    QTest::mouseClick(previous(), Qt::LeftButton);
    QVERIFY(onPage(kPackage));
    // A good video plays after it.
    m_fixture->presenter.clear();
    // The failure must not spoil playback for the rest of the session: the same wizard plays a
    // good clip next.
    clickPlay(kHardware, 1);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    QVERIFY(m_fixture->presenter.systemTexts().isEmpty());
}

// Asking to quit does not interrupt the video. With No the page and playback go on; with Yes the
// program ends with code 0. Each answer is queued before its click, because the question is asked
// during the click.
void TestVideoPlayback::cancelAsksToQuitAndNoKeepsPlaying() {
    clickPlay(kHardware, 3);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    m_fixture->presenter.queueAnswer(MessageAnswer::No);
    QTest::mouseClick(cancel(), Qt::LeftButton);
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{AppMessage::ConfirmQuit});
    QVERIFY(onPage(kVideo));
    QCOMPARE(player().state(), VideoPlayer::State::Playing);
    QVERIFY(m_fixture->programEnds.isEmpty());
    m_fixture->presenter.queueAnswer(MessageAnswer::Yes);
    QTest::mouseClick(cancel(), Qt::LeftButton);
    QCOMPARE(m_fixture->programEnds, QList<int>{0});
}

// Shows the end note in the real message dialog instead of the recording presenter. A modal dialog
// holds up the code that opened it, so a repeating timer looks for it, reads its labels and clicks
// it away.
void TestVideoPlayback::endNoteInTheMessageDialog() {
    DialogPresenter dialogs(m_fixture->context, m_fixture->wizard.get());
    // Switched before the video starts, so that the note at its end goes to the real dialogs.
    m_fixture->context.presenter = &dialogs;
    QString title;
    QString caption;
    QString body;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* note = qobject_cast<TfrmMessage*>(QApplication::activeModalWidget());
        // No message dialog is open yet, which is the usual case while the clip plays; the timer
        // simply tries again.
        if (note == nullptr)
            return;
        // Stopped first so that it cannot fire again while this dialog is handled. The wait at the
        // end of the test also takes the stopped timer as the sign that the note was found.
        answer.stop();
        const QList<QLabel*> labels = note->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            if (label->text() == QStringLiteral("Please Note"))
                title = label->text();
            if (label->text() == QStringLiteral("Info"))
                caption = label->text();
            if (label->text().contains(QStringLiteral("The phone line is connected.")))
                body = label->text();
        }
        saveScreenshot(note, QStringLiteral("wizard-video-end-note"));
        note->visibleButtons().first()->click();
    });
    // Must run before the video starts, since nothing else would close the dialog.
    answer.start(20);
    clickPlay(kHardware, 1);
    // Both conditions are needed: the page is back before the note appears, so the page alone
    // would end the wait too early.
    QTRY_VERIFY_WITH_TIMEOUT(onPage(kHardware) && !answer.isActive(), kEndTimeout);
    QCOMPARE(title, QStringLiteral("Please Note"));
    QCOMPARE(caption, QStringLiteral("Info"));
    QVERIFY(!body.isEmpty());
    QVERIFY(m_fixture->wizard->state.VideoEndText.isEmpty());
}

// The window a user minimizes during a video comes back on the video, still playing.
void TestVideoPlayback::minimizeAndRestoreKeepThePlayingVideo() {
    clickPlay(kHardware, 3);
    QTRY_VERIFY_WITH_TIMEOUT(hasPicture(), kPictureTimeout);
    TfrmWizzard& wizard = *m_fixture->wizard;
    // Minimizes and restores in direct succession; page, labels, timer and player state must all
    // be as they were.
    wizard.setWindowState(Qt::WindowMinimized);
    wizard.setWindowState(Qt::WindowNoState);
    QVERIFY(onPage(kVideo));
    QCOMPARE(next()->text(), QStringLiteral("Stop"));
    QCOMPARE(previous()->text(), QStringLiteral("Pause"));
    QVERIFY(playback().VideoTimer->isActive());
    QCOMPARE(player().state(), VideoPlayer::State::Playing);
    // Stop must still work after the window was restored, and it ends playback before the fixture
    // is taken down.
    QTest::mouseClick(next(), Qt::LeftButton);
    QVERIFY(onPage(kHardware));
    QVERIFY(!playback().VideoTimer->isActive());
}

QTEST_MAIN(TestVideoPlayback)
#include "test_videoplayback.moc"
