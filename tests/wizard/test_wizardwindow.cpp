/*
 * Drives the wizard window with clicks, key events and window events, and checks what it shows,
 * what it asks and what it sends to a simulated router. Tests build their own WizardFixture, write
 * ini values before startWizard because the wizard takes them up as it starts, and, where a router
 * is needed, call startRouter, startWizard and logOn in that order. The fixture records messages,
 * waits, progress texts, browser pages and program ends, so the closing sequence runs to its end
 * inside the test. Helpers that bring the wizard to a later state return null on failure, so
 * callers check the pointer before they use it.
 */
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "platform/appmessages.h"
#include "router/routersession.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"
#include "tests/wizard/wizardfixture.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/welcomepage.h"
#include "wizard/wizardbusy.h"
#include "wizard/wizardpagenames.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace WP = WizardPages;

// The wizard window: its frame, the step list, Next, Previous, Cancel, the closing sequence and
// the keys that enable Next.
class TestWizardWindow final : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared. A slot ending in _data is no test of
    // its own: it fills the table whose rows are then fed, one by one, to the slot with the same
    // name.
    void startShowsTheWelcomePage();
    void backgroundIsTheWelcomePictureThenTheMainOne();
    void welcomePictureIsTheOneItsKeyNamesInEachRun();
    void stepList_data();
    void stepList();
    void nextWalksEveryEnabledPageToTheSecurityPage();
    void everyPageAfterTheWelcomePageHasTheStepLayout_data();
    void everyPageAfterTheWelcomePageHasTheStepLayout();
    void previousTakesTheTickOfTheStepReturnedTo();
    void previousFromTheFirstStepReturnsToTheWelcomePage();
    void cancelAsksBeforeItEnds_data();
    void cancelAsksBeforeItEnds();
    void finishWithoutANewPasswordCanStay();
    void finishSavesAndRestartsTheRouter();
    void finishWithTheBrowserOpenAsksToCloseIt_data();
    void finishWithTheBrowserOpenAsksToCloseIt();
    void finishInHelpDeskModeSendsNothing();
    void shiftF12EnablesNext_data();
    void shiftF12EnablesNext();
    void leftShiftAndF8EnableNextWhenIdle_data();
    void leftShiftAndF8EnableNextWhenIdle();
    void draggingRedocksTheCompanions();
    void closingClosesTheRouterSession();
    void closingWaitsForTheOperationUnderWay();
    void minimizeAndRestoreKeepThePage();
    void onlyTheProgramsShowSetsTheWindowUp_data();
    void onlyTheProgramsShowSetsTheWindowUp();
};

namespace {

// The click goes through the button as a user's would, so a disabled Next ignores it and the page
// stays. Walks that depend on the page changing check isEnabled first or compare the page
// afterwards.
void clickNext(TfrmWizzard* wizard) {
    QTest::mouseClick(wizard->btnNext, Qt::LeftButton);
}

// Sends a key event that carries a native key symbol, which QTest::keyClick has no argument for.
// sendEvent delivers it before it returns, so a check on the next line sees the state before the
// event loop runs again.
void sendKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
             quint32 symbol) {
    // The three numbers are the native scan code, the native virtual key and the native modifiers;
    // only the middle one is filled in.
    QKeyEvent event(type, key, modifiers, 0, symbol, 0);
    QApplication::sendEvent(target, &event);
}

// The wizard logged on to the router and at its last page, where Skip finishes it; null when it
// got no further.
TfrmWizzard* atTheSecurityPage(WizardFixture& fixture, bool passwordApplied) {
    if (!fixture.startRouter())
        return nullptr;
    TfrmWizzard* wizard = fixture.startWizard();
    // The order of the two conditions matters: logOn is tried only when there is a wizard.
    if (wizard == nullptr || !fixture.logOn())
        return nullptr;
    // openPage jumps straight to the last page, so the steps between are neither walked nor
    // carried out.
    wizard->openPage(WP::ManagementSecurity);
    // Decides whether Skip first asks about leaving without a new password: with false the
    // question comes, with true the closing starts at once.
    wizard->state.AdminPasswordApplied = passwordApplied;
    return wizard;
}

// The demo kit's pages in the order Next walks them.
QStringList demoWalk() {
    // Nine pages, which take steps 2 to 10 of the step list. The order is compared with the real
    // walk, so a page added to the demo kit has to be put in at its place here.
    return {WP::PackageContent,      WP::HardwareInstallation,
            WP::InstallationDiagram, WP::DiagnosticsTest,
            WP::LineVerification,    WP::RouterConfiguration,
            WP::TestIspSettings,     WP::VoipSetup,
            WP::ManagementSecurity};
}

// The wizard on a logged-on router, its diagnosis and ISP steps already passed, so Next walks
// every page; null when the router or the wizard did not start.
TfrmWizzard* startWithTheRouterStepsDone(WizardFixture& fixture) {
    if (!fixture.startRouter())
        return nullptr;
    TfrmWizzard* wizard = fixture.startWizard();
    if (wizard == nullptr || !fixture.logOn())
        return nullptr;
    // With these set by hand, Next is enabled on the router pages without their work being done.
    // They are set before the first click, and the walks check the button before each one.
    wizard->state.DiagnosticsPassed = true;
    wizard->state.IspAccountSubmitted = true;
    wizard->state.IspTestPassed = true;
    return wizard;
}

} // namespace

// What a window manager does to the window: minimize it, then give it back.
void minimizeAndRestore(QWidget* window) {
    // A QVERIFY that fails in here leaves only this function: the failure is recorded, but the
    // calling test carries on with its next line.
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(window->isMinimized());
    window->setWindowState(Qt::WindowNoState);
    QVERIFY(!window->isMinimized());
}

// No router is needed for the start: the welcome page comes up alone, without title bar, step list
// or Previous, and with Next ready.
void TestWizardWindow::startShowsTheWelcomePage() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    QCOMPARE(wizard->size(), QSize(730, 480));
    QVERIFY(wizard->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(wizard->currentPageName(), WP::Welcome);
    QVERIFY(wizard->panelTitel->isHidden());
    QVERIFY(wizard->panelLeft->isHidden());
    QVERIFY(wizard->btnPrevious->isHidden());
    QVERIFY(wizard->btnNext->isEnabled());
    QCOMPARE(wizard->labTitel->text(),
             QStringLiteral("Welcome to the setup for the RV-650 Home Gateway ADSL Router"));
    QCOMPARE(wizard->labVersion->text(),
             QStringLiteral("Version : 3.7a (c) 2026 Quokka Broadband. All rights reserved."));
    // The video page was entered before the show: it set up the security page's check boxes.
    QVERIFY(wizard->managementSecurityPage()->cbSurvay->isChecked());
    QVERIFY(wizard->managementSecurityPage()->cbDeafultWebsite->isChecked());
    // The index is 0 on the welcome page and 1 on the first step, as the test of going back from
    // the first step checks.
    QCOMPARE(wizard->navigation.ReturnPageIndex, 0);
}

// The main background is read when it is first painted; the welcome page covers it with its own.
void TestWizardWindow::backgroundIsTheWelcomePictureThenTheMainOne() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    const QImage welcome(sourcePath(QStringLiteral("kit/demo/images/welcome.png")));
    const QImage main(sourcePath(QStringLiteral("kit/demo/images/wizard_background.png")));
    // Below the step list, where only the window's own background shows.
    const QPoint bare(8, TfrmWizzard::kClientHeight - TfrmWizzard::kBottomHeight - 8);
    // Guards the test itself: if the two pictures had the same colour at this point, the
    // comparisons below would pass whichever of them was painted.
    QVERIFY(welcome.pixel(bare) != main.pixel(bare));
    // grab renders the window together with its children, so the pixel is the one a user would
    // see, with the welcome page lying over the window.
    QCOMPARE(wizard->grab().toImage().pixel(bare), welcome.pixel(bare));
    clickNext(wizard);
    QCOMPARE(wizard->currentPageName(), WP::PackageContent);
    QCOMPARE(wizard->grab().toImage().pixel(bare), main.pixel(bare));
    // Going back checks the other direction: once the main picture has been loaded and shown, the
    // welcome picture must cover it again.
    QTest::mouseClick(wizard->btnPrevious, Qt::LeftButton);
    QCOMPARE(wizard->grab().toImage().pixel(bare), welcome.pixel(bare));
}

// The welcome picture is read while the window is built; each run reads what its kit names.
void TestWizardWindow::welcomePictureIsTheOneItsKeyNamesInEachRun() {
    const QPoint bare(8, TfrmWizzard::kClientHeight - TfrmWizzard::kBottomHeight - 8);
    // The main picture's file comes first and the usual welcome picture second. A picture kept
    // from the first run would show up as a wrong pixel in the second.
    for (const QString& file :
         {QStringLiteral("wizard_background.png"), QStringLiteral("welcome.png")}) {
        WizardFixture fixture;
        // Has to come before startWizard, since the picture is read during construction; a later
        // change would not reach this run.
        fixture.setIni(WP::Welcome, QStringLiteral("Image"), file);
        TfrmWizzard* wizard = fixture.startWizard();
        QVERIFY(wizard != nullptr);
        const QImage expected(sourcePath(QStringLiteral("kit/demo/images/") + file));
        QCOMPARE(wizard->grab().toImage().pixel(bare), expected.pixel(bare));
    }
}

// Captions are listed in step order, one for each enabled page: eight in the first row, two in the
// second.
void TestWizardWindow::stepList_data() {
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("the demo kit") << QStringList{WP::PackageContent,      WP::HardwareInstallation,
                                                 WP::InstallationDiagram, WP::DiagnosticsTest,
                                                 WP::RouterConfiguration, WP::TestIspSettings,
                                                 WP::VoipSetup,           WP::ManagementSecurity}
                                  << QStringList{QStringLiteral("What's in the box"),
                                                 QStringLiteral("Connect your router"),
                                                 QStringLiteral("Check the wiring"),
                                                 QStringLiteral("Test your router"),
                                                 QStringLiteral("Your Internet account"),
                                                 QStringLiteral("Test your account"),
                                                 QStringLiteral("Your phone lines"),
                                                 QStringLiteral("Protect your router")};
    // With most pages disabled the remaining captions close up: the two take steps 2 and 3, with
    // no gap for the pages left out.
    QTest::newRow("network and security only")
        << QStringList{WP::NetworkConnectionSetup, WP::ManagementSecurity}
        << QStringList{QStringLiteral("Your network card"), QStringLiteral("Protect your router")};
}

void TestWizardWindow::stepList() {
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, captions);
    WizardFixture fixture;
    fixture.enableOnly(enabled);
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Labels 2 to 12 are the step labels, so label 2 belongs to caption 0. With eight captions
    // labels 2 to 9 show and 10 to 12 are hidden; with two, only 2 and 3 show.
    for (int step = 2; step < 13; ++step) {
        QLabel* label = wizard->labSide[step];
        const int n = step - 2;
        QCOMPARE(!label->isHidden(), n < captions.size());
        // Hidden labels are left out here because at(n) must not be called past the end of the
        // list.
        if (n < captions.size())
            QCOMPARE(label->text(), captions.at(n));
        QCOMPARE(label->x(), 34);
    }
    // The places are fixed: the first and last label stand at the same height in both rows,
    // although label 12 is hidden in each.
    QCOMPARE(wizard->labSide[2]->y(), 25);
    QCOMPARE(wizard->labSide[12]->y(), 264);
    QCOMPARE(wizard->pageIndex(enabled.first()), 2);
}

// Walks the whole demo kit with real clicks, then looks at the state the walk left behind: ticks,
// bold label, buttons and messages.
void TestWizardWindow::nextWalksEveryEnabledPageToTheSecurityPage() {
    WizardFixture fixture;
    TfrmWizzard* wizard = startWithTheRouterStepsDone(fixture);
    QVERIFY(wizard != nullptr);
    QStringList walked;
    for (int click = 0; click < 9; ++click) {
        // Checked before the click, and reported with the page's name, because a click on a
        // disabled Next would only show up later as the same page listed twice.
        QVERIFY2(wizard->btnNext->isEnabled(), qPrintable(wizard->currentPageName()));
        clickNext(wizard);
        walked.append(wizard->currentPageName());
    }
    QCOMPARE(walked,
             (QStringList{WP::PackageContent, WP::HardwareInstallation, WP::InstallationDiagram,
                          WP::DiagnosticsTest, WP::LineVerification, WP::RouterConfiguration,
                          WP::TestIspSettings, WP::VoipSetup, WP::ManagementSecurity}));
    // Steps 2 to 9 have been left and carry a tick. Step 10 is the current one: bold, but not yet
    // ticked.
    for (int step = 2; step < 10; ++step)
        QVERIFY2(!wizard->imageDone[step]->isHidden(), qPrintable(QString::number(step)));
    QVERIFY(wizard->imageDone[10]->isHidden());
    QVERIFY(wizard->labSide[10]->font().bold());
    // The last page has no way on or back: both buttons go, and Cancel turns into Skip, which
    // starts the closing sequence.
    QVERIFY(wizard->btnNext->isHidden());
    QVERIFY(wizard->btnPrevious->isHidden());
    QCOMPARE(wizard->btnCancel->text(), QStringLiteral("Skip"));
    // The list covers everything numbered that was shown since the start, so a second message
    // anywhere on the walk would fail the test too.
    QCOMPARE(fixture.presenter().shownNumbers(), QList<int>{AppMessage::AskSetUpVoip});
}

void TestWizardWindow::everyPageAfterTheWelcomePageHasTheStepLayout_data() {
    QTest::addColumn<QStringList>("leftOut");
    // Nine rows drop one page each and a tenth drops the first three, so the page after the
    // welcome page is a different one in some rows. Without the security page the walk ends at the
    // phone page instead.
    for (const QString& page : demoWalk())
        QTest::newRow(qPrintable(page)) << QStringList{page};
    QTest::newRow("the first three")
        << QStringList{WP::PackageContent, WP::HardwareInstallation, WP::InstallationDiagram};
}

// The welcome page hides the title bar and the step list; the page after it, whichever a kit
// has there, and every later one show them again over the main background.
void TestWizardWindow::everyPageAfterTheWelcomePageHasTheStepLayout() {
    QFETCH(QStringList, leftOut);
    WizardFixture fixture;
    for (const QString& page : leftOut)
        fixture.setIni(page, QStringLiteral("Enabled"), QStringLiteral("False"));
    TfrmWizzard* wizard = startWithTheRouterStepsDone(fixture);
    QVERIFY(wizard != nullptr);
    QVERIFY(wizard->panelLeft->isHidden());
    const QImage main(sourcePath(QStringLiteral("kit/demo/images/wizard_background.png")));
    const QPoint bare(8, TfrmWizzard::kClientHeight - TfrmWizzard::kBottomHeight - 8);
    QStringList expected = demoWalk();
    // Removing by name keeps the order of the rest: nine pages become eight, or six when the first
    // three are left out.
    for (const QString& page : leftOut)
        expected.removeAll(page);
    QStringList walked;
    for (qsizetype click = 0; click < expected.size(); ++click) {
        QVERIFY2(wizard->btnNext->isEnabled(), qPrintable(wizard->currentPageName()));
        clickNext(wizard);
        const QString name = wizard->currentPageName();
        walked.append(name);
        // isVisible asks more than !isHidden: the parents must be shown as well, so this also
        // fails if a surrounding panel stayed hidden.
        QVERIFY2(wizard->panelTitel->isVisible(), qPrintable(name));
        QVERIFY2(wizard->panelLeft->isVisible(), qPrintable(name));
        QVERIFY2(wizard->imageIndecate->isVisible(), qPrintable(name));
        const QLabel* step = wizard->labSide[wizard->currentIndex()];
        QVERIFY2(step->isVisible(), qPrintable(name));
        // The marker stands 24 / 4 = 6 pixels above the label of its step; for step 2, whose label
        // is at y 25, that is y 19.
        QCOMPARE(wizard->imageIndecate->y(), step->y() - 24 / 4);
        QVERIFY2(!wizard->labTitel->text().isEmpty(), qPrintable(name));
        // The welcome page's title begins with this word, so a title left standing from it is
        // caught here.
        QVERIFY2(!wizard->labTitel->text().startsWith(QStringLiteral("Welcome")), qPrintable(name));
        // Previous is on every page of the walk but the last, where leaving is only possible
        // through Skip.
        QCOMPARE(wizard->btnPrevious->isVisible(), name != WP::ManagementSecurity);
        QCOMPARE(wizard->grab().toImage().pixel(bare), main.pixel(bare));
        // One picture is enough: it is taken after the first click, and only in the row that
        // leaves out just the package page.
        if (walked.size() == 1 && leftOut == QStringList{WP::PackageContent})
            saveScreenshot(wizard, QStringLiteral("wizard-after-welcome-without-package-page"));
    }
    QCOMPARE(walked, expected);
}

void TestWizardWindow::previousTakesTheTickOfTheStepReturnedTo() {
    WizardFixture fixture;
    // Four enabled pages take steps 2 to 5, so four clicks from the welcome page end on step 5.
    fixture.enableOnly({WP::PackageContent, WP::HardwareInstallation, WP::InstallationDiagram,
                        WP::DiagnosticsTest});
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    for (int click = 0; click < 4; ++click)
        clickNext(wizard);
    // Also proves that none of the four clicks was lost, which the loop does not check.
    QCOMPARE(wizard->currentIndex(), 5);
    QTest::mouseClick(wizard->btnPrevious, Qt::LeftButton);
    QCOMPARE(wizard->currentIndex(), 4);
    // Steps 2 and 3 are still behind the user and keep their ticks. Step 4 is open again and loses
    // its own, and step 5 was never completed.
    QVERIFY(!wizard->imageDone[2]->isHidden());
    QVERIFY(!wizard->imageDone[3]->isHidden());
    QVERIFY(wizard->imageDone[4]->isHidden());
    QVERIFY(wizard->imageDone[5]->isHidden());
    // Bold moves back with the page; the neighbours on both sides are checked so that a second
    // bold label cannot slip through.
    QVERIFY(wizard->labSide[4]->font().bold());
    QVERIFY(!wizard->labSide[5]->font().bold());
    QVERIFY(!wizard->labSide[3]->font().bold());
    QCOMPARE(wizard->imageIndecate->y(), wizard->labSide[4]->y() - 24 / 4);
    QCOMPARE(wizard->imageDone[3]->pos(), QPoint(4, wizard->labSide[3]->y() - 6));
}

void TestWizardWindow::previousFromTheFirstStepReturnsToTheWelcomePage() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    clickNext(wizard);
    // Taken before going back, so that the 0 checked below is known to be a reset and not a value
    // that never changed.
    QCOMPARE(wizard->navigation.ReturnPageIndex, 1);
    QVERIFY(!wizard->panelLeft->isHidden());
    QTest::mouseClick(wizard->btnPrevious, Qt::LeftButton);
    QCOMPARE(wizard->currentPageName(), WP::Welcome);
    QCOMPARE(wizard->navigation.ReturnPageIndex, 0);
    QVERIFY(wizard->panelLeft->isHidden());
}

void TestWizardWindow::cancelAsksBeforeItEnds_data() {
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("No stays") << MessageAnswer::No << false;
    QTest::newRow("Yes ends at once") << MessageAnswer::Yes << true;
}

void TestWizardWindow::cancelAsksBeforeItEnds() {
    QFETCH(MessageAnswer, answer);
    QFETCH(bool, ends);
    WizardFixture fixture;
    QVERIFY(fixture.startRouter());
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    QVERIFY(fixture.logOn());
    clickNext(wizard);
    // Queued before the click, because the question is asked and answered while the click is still
    // being handled.
    fixture.presenter().queueAnswer(answer);
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    QCOMPARE(fixture.presenter().shownNumbers(), QList<int>{AppMessage::ConfirmQuit});
    // Each end of the program adds a number to this list: Yes gives one entry of 0, No leaves it
    // empty.
    QCOMPARE(fixture.programEnds, ends ? QList<int>{0} : QList<int>{});
    QCOMPARE(wizard->currentPageName(), WP::PackageContent);
    // Neither answer makes the wizard save or restart the router, unlike finishing with Skip.
    QCOMPARE(fixture.routerLines(), QStringList{});
}

void TestWizardWindow::finishWithoutANewPasswordCanStay() {
    WizardFixture fixture;
    TfrmWizzard* wizard = atTheSecurityPage(fixture, false);
    QVERIFY(wizard != nullptr);
    // Drops the messages from the way to this page, so the list below holds only what the click
    // brings up.
    fixture.presenter().clear();
    // Yes means stay here, the reverse of the Cancel question, where Yes ends the program.
    fixture.presenter().queueAnswer(MessageAnswer::Yes);
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    QCOMPARE(fixture.presenter().shownNumbers(), QList<int>{AppMessage::QuitBeforePasswordSet});
    QCOMPARE(wizard->currentPageName(), WP::ManagementSecurity);
    // The button has to work again after the user chose to stay, or the page could not be left;
    // after a real finish it remains disabled.
    QVERIFY(wizard->btnCancel->isEnabled());
    QVERIFY(fixture.programEnds.isEmpty());
    QVERIFY(fixture.browserPages.isEmpty());
}

void TestWizardWindow::finishSavesAndRestartsTheRouter() {
    WizardFixture fixture;
    TfrmWizzard* wizard = atTheSecurityPage(fixture, true);
    QVERIFY(wizard != nullptr);
    fixture.presenter().clear();
    fixture.pacer().clear();
    // Notes how much the router has already heard, so the comparison at the end covers only the
    // lines sent after the click.
    const qsizetype before = fixture.base.sim.transcript().size();
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    // No password question comes first, since the password counts as applied.
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::OfferFeedback, AppMessage::WizardFinished}));
    QCOMPARE(fixture.questionnaires, 1);
    QCOMPARE(fixture.browserPages, QStringList{QStringLiteral("https://www.example.com/quokka")});
    // The save waits all its sixteen seconds, whatever the router said.
    QCOMPARE(fixture.pacer().sleeps().mid(0, 16), QList<int>(16, 1000));
    QCOMPARE(fixture.progress().texts(),
             (QStringList{QStringLiteral("Saving information to ADSL Router...."),
                          QStringLiteral("Checking the router after its restart...")}));
    // One maximum for each of the two progress texts, in the same order: 180 for saving, 50 for
    // the check after the restart.
    QCOMPARE(fixture.progress().maximums(), (QList<int>{180, 50}));
    QVERIFY(!wizard->btnCancel->isEnabled());
    QCOMPARE(fixture.programEnds, QList<int>{0});
    // The session's end reaches the simulator with a delay, so the loop polls for up to 100 times
    // 5 milliseconds, half a second, and stops as soon as no session is left.
    for (int wait = 0; wait < 100 && fixture.base.sim.sessionCount() > 0; ++wait)
        QTest::qWait(5);
    // Back from its restart, the router lets the wizard log on again: nothing else was set.
    QCOMPARE(
        fixture.base.sim.transcript().mid(before),
        (QStringList{"system config save", "system restart", "admin", "kelpy", "system info"}));
}

// The results are handed out one for each attempt to set the start page, and tries is the number
// of attempts expected.
void TestWizardWindow::finishWithTheBrowserOpenAsksToCloseIt_data() {
    QTest::addColumn<QList<ProfileWriteResult>>("results");
    QTest::addColumn<int>("tries");
    QTest::addColumn<QStringList>("said"); // the start of each plain message, in order
    using R = ProfileWriteResult;
    const QString open = QStringLiteral("Firefox is open, so its start page cannot be set.");
    // One scripted result but two attempts: the first finds the browser open, and the second, with
    // nothing left in the list, succeeds. That is why only the request to close it is said.
    QTest::newRow("closed when asked") << QList<R>{R::ClientRunning} << 2 << QStringList{open};
    QTest::newRow("still open")
        << QList<R>{R::ClientRunning, R::ClientRunning} << 2
        << QStringList{open, QStringLiteral("Firefox is still open, so its start page was left")};
    // Only an open browser is worth a second attempt; the results in this and the following rows
    // end after one.
    QTest::newRow("no browser") << QList<R>{R::NotSetUp} << 1
                                << QStringList{QStringLiteral("No Firefox was found on this PC")};
    QTest::newRow("settings unwritable")
        << QList<R>{R::Failed} << 1
        << QStringList{QStringLiteral("Firefox's settings could not be written")};
    QTest::newRow("settings file a FIFO")
        << QList<R>{R::UnusableFile} << 1
        << QStringList{
               QStringLiteral("Firefox's settings file (prefs.js) is not an ordinary file")};
    QTest::newRow("profile list a FIFO")
        << QList<R>{R::UnusableProfileList} << 1
        << QStringList{QStringLiteral("Firefox's list of profiles (profiles.ini or installs.ini) "
                                      "is not an ordinary file")};
}

// The page is set once the user closed the browser; otherwise they are told, and the closing
// goes on.
void TestWizardWindow::finishWithTheBrowserOpenAsksToCloseIt() {
    QFETCH(QList<ProfileWriteResult>, results);
    QFETCH(QStringList, said);
    WizardFixture fixture;
    TfrmWizzard* wizard = atTheSecurityPage(fixture, true);
    QVERIFY(wizard != nullptr);
    fixture.browserResults = results;
    fixture.presenter().clear();
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    // QTEST looks up the column itself, so tries is not fetched above. The cast is needed because
    // the column holds int and size() does not.
    QTEST(int(fixture.browserPages.size()), "tries");
    const QStringList texts = fixture.presenter().systemTexts();
    // Compared before the loop, so that texts.at(at) stays within range.
    QCOMPARE(texts.size(), said.size());
    const QString caption = wizard->context().AppTitle + QStringLiteral(": ");
    for (qsizetype at = 0; at < said.size(); ++at)
        QVERIFY2(texts.at(at).startsWith(caption + said.at(at)), qPrintable(texts.at(at)));
    // When the page could not be set, the last message must give its address so the user can set
    // it by hand. The row that succeeds on the second attempt is the one left out: its only
    // message asked to close the browser.
    if (said.size() > 1 || results.first() != ProfileWriteResult::ClientRunning)
        QVERIFY(texts.last().contains(QStringLiteral("https://www.example.com/quokka")));
    // Whatever became of the start page, the closing goes on to the same two messages and one
    // program end.
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::OfferFeedback, AppMessage::WizardFinished}));
    QCOMPARE(fixture.programEnds, QList<int>{0});
}

void TestWizardWindow::finishInHelpDeskModeSendsNothing() {
    WizardFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    QVERIFY(fixture.startRouter());
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    QVERIFY(fixture.logOn());
    wizard->openPage(WP::ManagementSecurity);
    fixture.presenter().clear();
    fixture.pacer().clear();
    // The password was not applied here, so the question comes; No means go on and finish.
    fixture.presenter().queueAnswer(MessageAnswer::No);
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    QCOMPARE(fixture.presenter().shownNumbers(),
             (QList<int>{AppMessage::QuitBeforePasswordSet, AppMessage::WizardFinished}));
    QCOMPARE(fixture.questionnaires, 0);
    QVERIFY(fixture.browserPages.isEmpty());
    // No wait at all shows that the save, with its sixteen seconds, was not even begun.
    QVERIFY(fixture.pacer().sleeps().isEmpty());
    QCOMPARE(fixture.programEnds, QList<int>{0});
    QCOMPARE(fixture.routerLines(), QStringList{});
}

void TestWizardWindow::shiftF12EnablesNext_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Shift+F12") << int(Qt::ShiftModifier) << true;
    // The modifiers must match exactly: Shift together with another one does not count.
    QTest::newRow("Ctrl+Shift+F12") << int(Qt::ShiftModifier | Qt::ControlModifier) << false;
    QTest::newRow("F12 alone") << int(Qt::NoModifier) << false;
}

void TestWizardWindow::shiftF12EnablesNext() {
    QFETCH(int, modifiers);
    QFETCH(bool, enabled);
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Next is enabled on the welcome page, so it is switched off by hand to give the key something
    // to change.
    wizard->btnNext->setEnabled(false);
    // The key is sent to the disabled button itself, and the window must notice it all the same.
    QTest::keyClick(wizard->btnNext, Qt::Key_F12, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(wizard->btnNext->isEnabled(), enabled);
}

void TestWizardWindow::leftShiftAndF8EnableNextWhenIdle_data() {
    QTest::addColumn<quint32>("shiftSymbol");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("left Shift") << HeldKeys::kShiftLeftSymbol << true;
    QTest::newRow("right Shift") << quint32(0xffe2) << false;
}

// The keys come as the platform reports them: Shift_L and Shift_R differ in their key symbol.
void TestWizardWindow::leftShiftAndF8EnableNextWhenIdle() {
    QFETCH(quint32, shiftSymbol);
    QFETCH(bool, enabled);
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    wizard->btnNext->setEnabled(false);
    // Shift and F8 are pressed without being released, so both count as held when the events are
    // processed.
    sendKey(wizard->btnCancel, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, shiftSymbol);
    sendKey(wizard->btnCancel, QEvent::KeyPress, Qt::Key_F8, Qt::ShiftModifier,
            HeldKeys::kF8Symbol);
    // Pressing the keys changes nothing yet; Next is enabled only once the event loop gets its
    // turn below.
    QVERIFY(!wizard->btnNext->isEnabled());
    QCoreApplication::processEvents();
    QCOMPARE(wizard->btnNext->isEnabled(), enabled);
    // F8 is let go while Shift stays down: one of the two keys is not enough at the next idle
    // moment.
    sendKey(wizard->btnCancel, QEvent::KeyRelease, Qt::Key_F8, Qt::ShiftModifier,
            HeldKeys::kF8Symbol);
    wizard->btnNext->setEnabled(false);
    QCoreApplication::processEvents();
    QVERIFY(!wizard->btnNext->isEnabled());
}

void TestWizardWindow::draggingRedocksTheCompanions() {
    WizardFixture fixture;
    fixture.setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // The offscreen platform activates no window by itself.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(wizard, &activate);
    // Checked before the pointer is used: the help-desk strip belongs to help-desk mode, set in
    // the ini above.
    QVERIFY(wizard->helpDeskInfo() != nullptr);
    TfrmHelpDeskInfo* info = wizard->helpDeskInfo();
    TfrmApplicationHints* hints = wizard->applicationHints();
    QVERIFY(hints != nullptr && hints->isVisible());
    const QPoint start = wizard->pos();
    QWidget* bare = wizard->welcomePage->imageWelcome;
    // The welcome picture covers the window, so the drag starts there. From (100, 100) to (130,
    // 120) is 30 to the right and 20 down, which the window's position must follow.
    QTest::mousePress(bare, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(bare, QPoint(130, 120));
    QTest::mouseRelease(bare, Qt::LeftButton, {}, QPoint(130, 120));
    QCOMPARE(wizard->pos(), start + QPoint(30, 20));
    QCOMPARE(info->geometry().height(), 30);
    QCOMPARE(info->frameGeometry().left(), wizard->frameGeometry().left());
    // bottom() and right() give the last pixel inside a rectangle, so one is added to reach the
    // neighbour's first. The strip sits right on top of the window, the hints right beside it at
    // equal height.
    QCOMPARE(info->frameGeometry().bottom() + 1, wizard->frameGeometry().top());
    QCOMPARE(hints->frameGeometry().left(), wizard->frameGeometry().right() + 1);
    QCOMPARE(hints->frameGeometry().top(), wizard->frameGeometry().top());
    QCOMPARE(hints->frameGeometry().height(), wizard->frameGeometry().height());
    saveScreenshot(hints, QStringLiteral("wizard_helpdesk_hints"));
}

void TestWizardWindow::closingClosesTheRouterSession() {
    WizardFixture fixture;
    QVERIFY(fixture.startRouter());
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    QVERIFY(fixture.logOn());
    // Makes sure there is a session to close, or the zero at the end would prove nothing.
    QCOMPARE(fixture.base.sim.sessionCount(), 1);
    wizard->close();
    QCOMPARE(fixture.programEnds, QList<int>{0});
    // The program end is recorded at once, but the simulator learns of the closed connection
    // later, so this check is repeated until it holds or times out.
    QTRY_COMPARE(fixture.base.sim.sessionCount(), 0);
}

void TestWizardWindow::closingWaitsForTheOperationUnderWay() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    {
        // Marks the wizard as busy until the closing brace destroys the object, so the brace is
        // what ends the operation.
        const WizardBusy busy(*wizard);
        wizard->close();
        // Gives a close that was merely queued its chance to run, so the two checks below do not
        // pass too early.
        QCoreApplication::processEvents();
        QVERIFY(wizard->isVisible());
        QVERIFY(fixture.programEnds.isEmpty());
    }
    // close is not called again: the request made while busy was remembered and is carried out
    // from the event loop, hence the repeated check.
    QTRY_COMPARE(fixture.programEnds, QList<int>{0});
    QVERIFY(!wizard->isVisible());
}

// The window's set-up runs when it is first shown, not again when it comes back: the last page
// stays with its Skip button, and the step list as it was.
void TestWizardWindow::minimizeAndRestoreKeepThePage() {
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    // Two clicks complete step 2, whose tick is the trace that must still be there at the end.
    clickNext(wizard);
    clickNext(wizard);
    wizard->openPage(WP::ManagementSecurity);
    const QString title = wizard->labTitel->text();
    minimizeAndRestore(wizard);
    QCOMPARE(wizard->currentPageName(), WP::ManagementSecurity);
    QCOMPARE(wizard->btnCancel->text(), QStringLiteral("Skip"));
    QCOMPARE(wizard->labTitel->text(), title);
    // Running the set-up again would return to the welcome page and hide the step list.
    QVERIFY(!wizard->panelLeft->isHidden());
    QVERIFY(wizard->imageDone[2]->isVisible());
}

void TestWizardWindow::onlyTheProgramsShowSetsTheWindowUp_data() {
    QTest::addColumn<bool>("givenBack");
    QTest::addColumn<QString>("page");
    // The page column is where the wizard should be afterwards: still on the last page, or back at
    // the start.
    QTest::newRow("window manager gives it back") << true << WP::ManagementSecurity;
    QTest::newRow("program shows it") << false << WP::Welcome;
}

// A window restored after a minimize is shown again by the window manager (a spontaneous show);
// only a show by the program runs the set-up, which starts over on the welcome page.
void TestWizardWindow::onlyTheProgramsShowSetsTheWindowUp() {
    QFETCH(bool, givenBack);
    QFETCH(QString, page);
    WizardFixture fixture;
    TfrmWizzard* wizard = fixture.startWizard();
    QVERIFY(wizard != nullptr);
    clickNext(wizard);
    wizard->openPage(WP::ManagementSecurity);
    QShowEvent shown;
    // The spontaneous flag has no public setter; Qt Test's helper class gives access to it.
    if (givenBack)
        QSpontaneKeyEvent::setSpontaneous(&shown);
    // notify is called directly because sendEvent would clear the spontaneous flag, making both
    // rows look like a show by the program.
    QCoreApplication::instance()->notify(wizard, &shown);
    QCOMPARE(wizard->currentPageName(), page);
    QCOMPARE(wizard->panelLeft->isHidden(), !givenBack);
}

// Supplies main with a QApplication. The moc file is included below because a Q_OBJECT class
// declared in a .cpp needs its generated code in the same unit.
QTEST_MAIN(TestWizardWindow)
#include "test_wizardwindow.moc"
