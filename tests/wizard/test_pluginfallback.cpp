/*
 * Opens two wizard pages while their plug-in files cannot be loaded, and checks the plain text and
 * buttons that appear instead. initTestCase plants the bad files and changes the library search
 * path of the whole process, so it has to run before either page test, as Qt Test makes sure. Each
 * page test then builds its own fixture, opens its page and reads the widgets directly. The video
 * test goes on to leave the page and come back, to see that the fallback also holds a second time.
 */
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"
#include "tests/wizard/videofixture.h"
#include "tests/wizard/wizardfixture.h"
#include "widgets/picturebutton.h"
#include "wizard/hardwareinstallationpage.h"
#include "wizard/lineverificationpage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/videoplayback.h"
#include "wizard/videowatchpage.h"
#include "wizard/wizardpagenames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The pages whose plug-in cannot be loaded: plug-ins that are there but broken stand in front of
// the built ones, and the pages show their plain forms.
class TestPluginFallback : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void lineVerificationOffersTheBrowser();
    void videoPageSaysItCannotPlayAndStopGoesBack();

private:
    // Has to outlive the page tests: the directory is deleted with this member, and the search
    // path points into it.
    QTemporaryDir m_broken;
};

void TestPluginFallback::initTestCase() {
    QVERIFY(m_broken.isValid());
    for (const char* name : {"librw_videoplayer.so", "librw_webview.so"}) {
        // Leaving the loop body closes the file, which flushes the text to disk before a page
        // looks for the plug-in.
        QFile plugin(m_broken.filePath(QLatin1String(name)));
        QVERIFY(plugin.open(QIODevice::WriteOnly));
        plugin.write("not a shared library\n");
    }
    QStringList paths = QCoreApplication::libraryPaths();
    // removeAll drops an entry only when the strings are equal, so cleanPath first takes off a
    // trailing slash and resolves dots.
    paths.removeAll(QDir::cleanPath(programPath(QString())));
    paths.prepend(m_broken.path());
    QCoreApplication::setLibraryPaths(paths);
}

void TestPluginFallback::lineVerificationOffersTheBrowser() {
    const QString address = QStringLiteral("http://127.0.0.1:2380/line-check.html");
    WizardFixture fixture;
    fixture.setIni(WizardPages::LineVerification, QStringLiteral("URL"), address);
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->openPage(WizardPages::LineVerification);
    LineVerificationPage* line = wizard->lineVerificationPage();
    QVERIFY(!LineVerificationPage::hasWebView());
    QVERIFY(line->webBrowser == nullptr);
    QVERIFY(line->labNoBrowser->isVisible());
    // The wording before the address is left open; the label just has to end with the URL set in
    // the ini.
    QVERIFY(line->labNoBrowser->text().endsWith(address));
    QVERIFY(line->btnOpenInBrowser->isVisible() && line->btnOpenInBrowser->isEnabled());
    QCOMPARE(wizard->labTitel->text(), QStringLiteral("Verify your line"));
    saveScreenshot(wizard, QStringLiteral("wizard-line-check-without-web-view"));
}

void TestPluginFallback::videoPageSaysItCannotPlayAndStopGoesBack() {
    VideoFixture fixture;
    const QString page = WizardPages::HardwareInstallation;
    fixture.showWizardAt(page);
    TfrmWizzard& wizard = *fixture.wizard;
    auto* play = wizard.findChild<PictureButton*>(QStringLiteral("rtImage1"));
    QVERIFY(play != nullptr);
    QTest::mouseClick(play, Qt::LeftButton);

    QCOMPARE(wizard.currentPageName(), WizardPages::VideoWatch);
    QVERIFY(wizard.videoPlayback->player() == nullptr);
    const QString text = wizard.videoWatchPage->panelVideo->text();
    QVERIFY2(text.startsWith(QStringLiteral("This installation cannot play videos.")),
             qPrintable(text));
    QVERIFY(text.contains(QDir::toNativeSeparators(fixture.videosDir() + "step1.ogv")));
    QCOMPARE(wizard.videoWatchPage->labVideoTitel->text(),
             QStringLiteral("  Video Name : Connect the phone line"));
    QCOMPARE(wizard.btnNext->text(), QStringLiteral("Stop"));
    QVERIFY(wizard.btnNext->isVisible() && wizard.btnCancel->isVisible());
    QVERIFY(!wizard.btnPrevious->isVisible());
    // With no player there is nothing to follow, so the timer must not have been started.
    QVERIFY(!wizard.videoPlayback->VideoTimer->isActive());
    // The reason stands in the panel alone; the presenter was given no system text.
    QVERIFY(fixture.presenter.systemTexts().isEmpty());
    saveScreenshot(&wizard, QStringLiteral("wizard-video-without-player"));

    // The Next button doubles as Stop while the video page is up, and gets its old caption back
    // afterwards.
    QTest::mouseClick(wizard.btnNext, Qt::LeftButton);
    QCOMPARE(wizard.currentPageName(), page);
    QCOMPARE(wizard.btnNext->text(), QStringLiteral("Next"));
    QCOMPARE(wizard.btnPrevious->text(), QStringLiteral("Previous"));
    QVERIFY(wizard.btnPrevious->isVisible());
    // Stop returns directly, without the pause or the information that could follow a video.
    QCOMPARE(fixture.pacer.countOf(VideoPlayback::kEndPause), 0);
    QVERIFY(fixture.presenter.informations().isEmpty());
    // The next video asks again and says the same.
    QTest::mouseClick(play, Qt::LeftButton);
    QCOMPARE(wizard.currentPageName(), WizardPages::VideoWatch);
    QVERIFY(wizard.videoWatchPage->panelVideo->text().startsWith(
        QStringLiteral("This installation cannot play videos.")));
}

// QTEST_MAIN creates the application object before initTestCase runs, and the widgets need it.
QTEST_MAIN(TestPluginFallback)
#include "test_pluginfallback.moc"
