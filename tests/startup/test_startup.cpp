/*
 * Starts RoutewiseRun with command-line switches on a temporary kit and checks what it leaves
 * behind: exit code, context, windows, reported texts and stored password. A start test changes
 * the kit first, then makes the run, since the files are read during start. An empty optional from
 * start means no exit code is decided yet; a number ends the program with it. The logon dialog is
 * modal and holds start up, so its answer has to be registered with whenModalShows beforehand. The
 * fixture is declared before the run and so outlives it. The copy tests at the end need no run and
 * work on temporary folders.
 */
#include "app/pictures/picturefile.h"
#include "app/routewise/copyfoldertree.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "messages/applicationtitle.h"
#include "tests/startup/hebrewkit.h"
#include "tests/startup/modalanswer.h"
#include "tests/startup/runfixture.h"
#include "tests/support/screenshot.h"
#include "utility/tfrmmain.h"
#include "widgets/picturebutton.h"
#include "wizard/pageorder.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

// The start-up of Routewise up to its message loop, on the demo kit, without a router.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is no test itself: it
    // fills the table of rows for the slot of the same name, which then runs once per row.
    void lowerCaseSwitchEndsAtOnceWithoutAWindow();
    void missingOrEmptyRegKeyStopsWithTheFileNamed_data();
    void missingOrEmptyRegKeyStopsWithTheFileNamed();
    void refusedSetupIniStopsWithTheFileNamed_data();
    void refusedSetupIniStopsWithTheFileNamed();
    void regKeyNamesTheKeyTheLauncherWrote_data();
    void regKeyNamesTheKeyTheLauncherWrote();
    void laterKeyWinsAndAnAbsentKeyIsNotCreated();
    void videosComeFromTheDiscElseFromTheKit_data();
    void videosComeFromTheDiscElseFromTheKit();
    void installFolder_data();
    void installFolder();
    void startSetsTheKitsIconBeforeAWindowShows_data();
    void startSetsTheKitsIconBeforeAWindowShows();
    void anIconTooLargeIsNamedAndNotDecoded();
    void aLargeIconIsKeptAtTheSizeDesktopsShow();
    void aUtilityBackgroundTooLargeIsNamedAndNotDecoded();
    void wizardStartStoresTheFactoryPasswordOnce();
    void wizardStartKeepsAStoredPassword();
    void wizardBuildsItsOtherPagesOnceTheWelcomePageIsUp();
    void kitTextsSetTheWindowsDirection_data();
    void kitTextsSetTheWindowsDirection();
    void utilityWindowAfterHelpDeskLogon();
    void cancelInTheLogonDialogEndsTheProgram();
    void missingMenuPictureStopsWithTheFileNamed_data();
    void missingMenuPictureStopsWithTheFileNamed();
    void aMenuPictureThatCannotBeShownIsSaidSo_data();
    void aMenuPictureThatCannotBeShownIsSaidSo();
    void helpDeskPicturesAreCopiedWithoutOverwriting();
    void copyFolderTreeGoesByTheEntrysKind();
    void copyFolderTreeSkipsLinks();
    void helpDeskPicturesNeverLeaveTheKit();
};

// Exit code 0, not an empty optional, is what ends the program here. The main window already
// exists by then, so it is checked for being hidden, not for being null as after a failed start.
void TestStartup::lowerCaseSwitchEndsAtOnceWithoutAWindow() {
    RunFixture fixture;
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/utild")}), std::optional<int>(0));
    QVERIFY(!run->mainWindow()->isVisible());
    // Goes through every top-level widget, so that a stray dialog or wizard is caught as well as
    // the main window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(
        std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }));
    QVERIFY(fixture.presenter.systemTexts().isEmpty());
}

void TestStartup::missingOrEmptyRegKeyStopsWithTheFileNamed_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("present");
    // The contents are the same empty array in this row and the next; only `present` tells a
    // missing file from an empty one.
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    // The second line holds a usable name, yet the start has to fail: only the first line counts.
    QTest::newRow("blank first line") << QByteArray("\nRoutewise\n") << true;
}

void TestStartup::missingOrEmptyRegKeyStopsWithTheFileNamed() {
    QFETCH(QByteArray, contents);
    QFETCH(bool, present);
    RunFixture fixture;
    // Removed for every row, so that the "missing" row really has no file and the others have just
    // the contents written here.
    fixture.kit.remove(QStringLiteral("reg.key"));
    if (present)
        fixture.kit.write(QStringLiteral("reg.key"), contents);
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/UTIL")}),
             std::optional<int>(RoutewiseRun::kStartupFailed));
    QCOMPARE(fixture.presenter.systemTexts().size(), 1);
    QVERIFY(
        fixture.presenter.systemTexts()[0].contains(fixture.kit.path(QStringLiteral("reg.key"))));
    // Still null: the start gives up before it makes the main window.
    QCOMPARE(run->mainWindow(), nullptr);
}

void TestStartup::refusedSetupIniStopsWithTheFileNamed_data() {
    QTest::addColumn<bool>("device");
    QTest::newRow("a link to a device") << true;
    QTest::newRow("far too large") << false;
}

// A missing setup.ini gives the defaults; one that cannot be a kit's is never read.
void TestStartup::refusedSetupIniStopsWithTheFileNamed() {
    QFETCH(bool, device);
    RunFixture fixture;
    const QString path = fixture.kit.path(QStringLiteral("setup.ini"));
    fixture.kit.remove(QStringLiteral("setup.ini"));
    // Reading /dev/zero never comes to an end, so a start that tried to read the link to its end
    // would hang here instead of failing.
    if (device)
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        fixture.kit.write(QStringLiteral("setup.ini"), QByteArray(5 * 1024 * 1024, ';'));
    // The run is made only after the file is in place; from here on both rows have to end alike,
    // with one text that names the path.
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/UTIL")}),
             std::optional<int>(RoutewiseRun::kStartupFailed));
    QCOMPARE(fixture.presenter.systemTexts().size(), 1);
    QVERIFY2(fixture.presenter.systemTexts()[0].contains(path),
             qPrintable(fixture.presenter.systemTexts()[0]));
    QCOMPARE(run->mainWindow(), nullptr);
}

// The launcher reads reg.key through the same reader: blanks, line ends, the encoding and
// the letter case of the name never make the two programs open different keys.
void TestStartup::regKeyNamesTheKeyTheLauncherWrote_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("launcherKey");
    // The blank, the carriage return and the line feed all have to go, or the name would differ
    // from the launcher's "Quokka".
    QTest::newRow("trailing blank") << QByteArray("Quokka \r\n") << "Quokka";
    QTest::newRow("other case") << QByteArray("QUOKKA\n") << "quokka";
    // EF BB BF is the UTF-8 byte order mark, which must not become part of the name; C3 B6 is the
    // letter ö.
    QTest::newRow("utf-8 with mark")
        << QByteArray("\xEF\xBB\xBFQu\xC3\xB6kka\n") << QStringLiteral("Quökka");
    // F6 is ö in windows-1252, but F6 followed by "k" is not valid UTF-8, so the reader has to
    // fall back to the other encoding. The launcher's key is in capitals, so ö and Ö must match
    // too, not just the ASCII letters.
    QTest::newRow("windows-1252") << QByteArray("Qu\xF6kka\r\n") << QStringLiteral("QUÖKKA");
}

// Plays the launcher's part first: a drive is stored under the launcher's spelling of the key. If
// the run reads the same drive back by way of reg.key, both spellings have opened one key.
void TestStartup::regKeyNamesTheKeyTheLauncherWrote() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, launcherKey);
    RunFixture fixture;
    RegistryKey::openOrCreate(launcherKey, fixture.kit.registryPath())
        .writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/quokka"));
    fixture.kit.write(QStringLiteral("reg.key"), contents);
    auto run = fixture.makeRun();
    // With this switch start returns 0 at once, but the context is already filled in and can be
    // looked at.
    QCOMPARE(run->start({QStringLiteral("/NOMODE")}), std::optional<int>(0));
    QCOMPARE(run->context().CDDrive, QStringLiteral("/media/quokka"));
}

void TestStartup::videosComeFromTheDiscElseFromTheKit_data() {
    QTest::addColumn<QString>("cdDrive");
    QTest::addColumn<QString>("videosBelowKit"); // empty: below the disc
    QTest::newRow("disc recorded") << QStringLiteral("/media/quokka") << QString();
    QTest::newRow("no disc recorded: the installed kit's own")
        << QString() << QStringLiteral("Videos/");
}

// A wizard started from the PC's menu before the launcher ever ran has no disc: its videos
// are the kit's own, not "/Videos/".
void TestStartup::videosComeFromTheDiscElseFromTheKit() {
    QFETCH(QString, cdDrive);
    QFETCH(QString, videosBelowKit);
    RunFixture fixture;
    // Without a drive nothing is written, so the run finds no CDDrive value and the context's
    // CDDrive stays empty.
    if (!cdDrive.isEmpty())
        RegistryKey::openOrCreate(QStringLiteral("Routewise"), fixture.kit.registryPath())
            .writeString(QStringLiteral("CDDrive"), cdDrive);
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/NOMODE")}), std::optional<int>(0));
    QCOMPARE(run->context().CDDrive, cdDrive);
    // "/media/quokka" gives "/media/quokka/Videos/". Without a disc the expected folder is
    // InstallDir + "Videos/"; InstallDir already ends in a slash, so none is added.
    QCOMPARE(run->context().VideosDir, videosBelowKit.isEmpty()
                                           ? cdDrive + QStringLiteral("/Videos/")
                                           : run->context().InstallDir + videosBelowKit);
    // Only the kit's folder exists on this PC; the recorded disc is just a path, so its row cannot
    // look for a file.
    if (!videosBelowKit.isEmpty())
        QVERIFY(QFileInfo::exists(run->context().VideosDir + QStringLiteral("package.ogv")));
}

// With reg.key gone the name can only come from the switches, and the start has to succeed all the
// same.
void TestStartup::laterKeyWinsAndAnAbsentKeyIsNotCreated() {
    RunFixture fixture;
    fixture.kit.remove(QStringLiteral("reg.key"));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({"/utild", "/KEY:Routewise", "/KEY:Elsewhere"}), std::optional<int>(0));
    QCOMPARE(run->context().RegKeyName, QStringLiteral("Elsewhere"));
    // "Elsewhere" is in the context as the name, but no such key exists. The run looks for it
    // without creating it, so the key stays closed and the registry folder still holds a single
    // file.
    QVERIFY(!run->context().registryKey.isOpen());
    QCOMPARE(QDir(fixture.kit.registryPath()).entryList(QDir::Files).size(), 1);
}

void TestStartup::installFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("fromRegistry");
    QTest::newRow("working folder") << QStringList{"/utild"} << false;
    // Even with a path in /DIR the folder is the one recorded in the registry, not
    // /opt/somewhere/else.
    QTest::newRow("dir with a path uses the registry")
        << QStringList{"/utild", "/DIR:/opt/somewhere/else"} << true;
}

void TestStartup::installFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, fromRegistry);
    RunFixture fixture;
    // A working folder apart from the kit makes the two sources distinguishable: if both were the
    // kit, either row would pass whichever folder the run chose.
    QTemporaryDir working;
    // Only reg.key goes along, so the run has a key name. There is no setup.ini in this folder,
    // which the company name below relies on.
    QFile::copy(fixture.kit.path(QStringLiteral("reg.key")),
                working.filePath(QStringLiteral("reg.key")));
    auto run = fixture.makeRun(working.path());
    QCOMPARE(run->start(arguments), std::optional<int>(0));
    const AppContext& context = run->context();
    const QString install = (fromRegistry ? fixture.kit.kitPath() : working.path()) + u'/';
    QCOMPARE(context.InstallDir, install);
    QCOMPARE(context.ImagesDir, install + QStringLiteral("images/"));
    // Compared as plain text, so the doubled slash counts: `install` ends in one and the file name
    // brings another.
    QCOMPARE(context.MessageFile, install + QStringLiteral("/temop.xml"));
    QCOMPARE(context.setupIni.filePath(), install + QStringLiteral("setup.ini"));
    // The name comes from setup.ini. The working folder has none, so the default, an empty name,
    // remains; the kit's own file gives the company.
    QCOMPARE(context.CompanyName, fromRegistry ? QStringLiteral("Quokka Broadband") : QString());
}

void TestStartup::startSetsTheKitsIconBeforeAWindowShows_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("wizard") << QStringLiteral("/WIZZARD");
    QTest::newRow("utility") << QStringLiteral("/UTIL");
}

// The icon is decoded on a worker thread while the windows are built.
void TestStartup::startSetsTheKitsIconBeforeAWindowShows() {
    QFETCH(QString, mode);
    // The application's icon is shared by the whole process. Without this, an icon left by an
    // earlier test could make this one pass.
    QApplication::setWindowIcon(QIcon());
    RunFixture fixture;
    auto run = fixture.makeRun();
    QIcon shown;
    const bool wizard = mode == QStringLiteral("/WIZZARD");
    // The utility's logon dialog is modal: the icon is looked at while it is up.
    if (!wizard)
        whenModalShows([&](QWidget* dialog) {
            // Taken before the click, while the dialog is up; the click then closes the dialog,
            // and only after that can start return.
            shown = dialog->windowIcon();
            QTest::mouseClick(run->logonDialog()->BitBtn1, Qt::LeftButton);
        });
    QCOMPARE(run->start({mode}), std::nullopt);
    if (wizard)
        shown = run->wizard()->windowIcon();
    // The expected picture is read straight from the kit's file, by a path independent of the
    // worker thread that decoded the icon.
    const QImage file(fixture.kit.kitPath() + QStringLiteral("/images/app_icon.png"));
    QVERIFY(!file.isNull());
    QVERIFY(!shown.isNull());
    // Asking for the file's own size avoids scaling, and both images are brought to one format,
    // because images of different formats would not compare equal.
    QCOMPARE(shown.pixmap(file.size()).toImage().convertToFormat(QImage::Format_ARGB32),
             file.convertToFormat(QImage::Format_ARGB32));
}

namespace {

// Puts a picture one pixel wider (or taller) than the programs show at `path`, and expects the
// line that names it as refused.
bool plantTooLarge(const QString& path, Qt::Orientation longSide) {
    // With a limit of 4096 this gives 4097 x 1: one side is one pixel over, while the picture as a
    // whole stays tiny. So it is the length of a side that is refused, not the amount of data.
    const int side = kMaxPictureSide + 1;
    const QSize size = longSide == Qt::Horizontal ? QSize(side, 1) : QSize(1, side);
    QImage large(size, QImage::Format_RGB32);
    large.fill(Qt::blue);
    // Has to be registered before the run writes the line. It is a check, not just a silencer: Qt
    // Test fails the test if the warning never comes. The last arg fills both places marked %4.
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("The picture %1 is not shown: %2 x %3 pixels, "
                                                   "larger than %4 x %4.")
                                        .arg(path)
                                        .arg(size.width())
                                        .arg(size.height())
                                        .arg(kMaxPictureSide)));
    // The result goes back to the caller, as QVERIFY only works in a function that returns
    // nothing.
    return large.save(path, "png");
}

} // namespace

// A refused icon does not stop the start: the wizard comes up, and the application's icon stays
// null as it was cleared here.
void TestStartup::anIconTooLargeIsNamedAndNotDecoded() {
    QApplication::setWindowIcon(QIcon());
    RunFixture fixture;
    QVERIFY(plantTooLarge(fixture.kit.kitPath() + QStringLiteral("/images/app_icon.png"),
                          Qt::Horizontal));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QVERIFY(QApplication::windowIcon().isNull());
}

void TestStartup::aLargeIconIsKeptAtTheSizeDesktopsShow() {
    QApplication::setWindowIcon(QIcon());
    RunFixture fixture;
    // Twice as wide as high, so that a change of proportions would show: 1024 x 512 divided by 4
    // is 256 x 128, the only size the icon may offer afterwards.
    QImage large(1024, 512, QImage::Format_RGB32);
    large.fill(Qt::blue);
    QVERIFY(large.save(fixture.kit.kitPath() + QStringLiteral("/images/app_icon.png"), "png"));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QCOMPARE(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(256, 128)});
}

// Unlike a required menu picture, a refused background does not end the start: the window still
// shows, and the warning set up by plantTooLarge is what reports it.
void TestStartup::aUtilityBackgroundTooLargeIsNamedAndNotDecoded() {
    RunFixture fixture;
    fixture.kit.setIni(QStringLiteral("HelpDesk"), QStringLiteral("True"));
    QVERIFY(plantTooLarge(fixture.kit.kitPath() + QStringLiteral("/images/util_background.png"),
                          Qt::Vertical));
    auto run = fixture.makeRun();
    // The lambda uses `run` by reference and is called from inside start, while the dialog waits;
    // help-desk mode lets OK through without a router.
    whenModalShows([&](QWidget*) { QTest::mouseClick(run->logonDialog()->btnOK, Qt::LeftButton); });
    QCOMPARE(run->start({QStringLiteral("/UTIL")}), std::nullopt);
    QVERIFY(run->mainWindow()->isVisible());
}

// Two runs share one fixture and so one keyring. The blocks end the first run before the second
// begins, as if the program had been closed and started again.
void TestStartup::wizardStartStoresTheFactoryPasswordOnce() {
    RunFixture fixture;
    {
        auto run = fixture.makeRun();
        QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
        QVERIFY(run->wizard()->isVisible());
        QVERIFY(!run->mainWindow()->isVisible());
        QCOMPARE(run->wizard()->windowTitle(),
                 QStringLiteral("Quokka Broadband Installation Version : 3.7a"));
        QCOMPARE(ApplicationTitle(), QStringLiteral("Quokka Broadband Installation"));
        QVERIFY(!run->wizard()->imagesTesting32X32.value(0).isNull());
        QCOMPARE(run->wizard()->imagesTesting32X32.size(), 5);
        saveScreenshot(run->wizard(), QStringLiteral("routewise_wizard_start"));
        // The keyring answers from the event loop: the wizard showed without waiting for it.
        QCOMPARE(fixture.secrets.writes().size(), 0);
        // Turns the event loop until the password arrives, which start itself does not do.
        QTRY_COMPARE(fixture.storedPassword(), QStringLiteral("kelpy"));
    }
    QCOMPARE(fixture.secrets.writes().size(), 1);
    {
        auto again = fixture.makeRun();
        QCOMPARE(again->start({QStringLiteral("/WIZZARD")}), std::nullopt);
        // A write that must not happen gives nothing to wait for, so the loop runs for 50 ms to
        // let a late one show up.
        QTest::qWait(50);
    }
    // Still the one write of the first run: the second found a password and left it alone.
    QCOMPARE(fixture.secrets.writes().size(), 1);
}

void TestStartup::wizardStartKeepsAStoredPassword() {
    RunFixture fixture;
    fixture.storePassword(QStringLiteral("changed"));
    fixture.kit.setIni(QStringLiteral("FactoryPassword"), QStringLiteral("other"));
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QTest::qWait(50);
    QCOMPARE(fixture.storedPassword(), QStringLiteral("changed"));
    // This one write is storePassword's own; the run has added none.
    QCOMPARE(fixture.secrets.writes().size(), 1);
    // The context still takes the factory password from setup.ini; only the keyring keeps the
    // changed one.
    QCOMPARE(run->context().FactoryAdminPassword, QStringLiteral("other"));
}

// The first screen comes up with two pages; the others follow, in the show's order, without
// anyone asking for them.
void TestStartup::wizardBuildsItsOtherPagesOnceTheWelcomePageIsUp() {
    RunFixture fixture;
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    const QStackedWidget* book = run->wizard()->wizzardBook;
    // Looked at before the event loop has turned; the remaining pages are added from that loop,
    // which the next line runs.
    QCOMPARE(book->count(), 2);
    QTRY_COMPARE(book->count(), run->wizard()->pageCount());
    QStringList names;
    for (int index = 0; index < book->count(); ++index)
        names.append(book->widget(index)->objectName());
    // The expected order is worked out from the same setup.ini, so the test holds whichever pages
    // the demo kit asks for.
    QCOMPARE(names, AssemblePageOrder(run->context().setupIni).pages);
    // Checked by name, not by index: pages added in front of the current one would shift its
    // index, but must not change what the user sees.
    QCOMPARE(run->wizard()->currentPageName(), WizardPages::Welcome);
}

void TestStartup::kitTextsSetTheWindowsDirection_data() {
    // The shared rows have to supply the columns `hebrew` and `direction` that the test fetches.
    AddKitLanguageRows();
}

void TestStartup::kitTextsSetTheWindowsDirection() {
    QFETCH(bool, hebrew);
    QFETCH(Qt::LayoutDirection, direction);
    RunFixture fixture;
    if (hebrew)
        WriteHebrewTexts(fixture.kit);
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    const Qt::LayoutDirection shown = run->wizard()->layoutDirection();
    // The direction belongs to the whole application and is put back before the comparison,
    // because a failing QCOMPARE leaves the function at once and later tests would run from right
    // to left.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(shown, direction);
}

// Help-desk mode logs on without a router, so the whole utility preparation shows here.
void TestStartup::utilityWindowAfterHelpDeskLogon() {
    RunFixture fixture;
    fixture.kit.setIni(QStringLiteral("HelpDesk"), QStringLiteral("True"));
    auto run = fixture.makeRun();
    // Set inside the callback, so it also proves that a modal window came up at all; it stays
    // false if none did or if it was another one.
    bool shownModal = false;
    whenModalShows([&](QWidget* modal) {
        shownModal = modal == run->logonDialog();
        QTest::mouseClick(run->logonDialog()->btnOK, Qt::LeftButton);
    });
    QCOMPARE(run->start({QStringLiteral("/UTIL")}), std::nullopt);
    QVERIFY(shownModal);
    QVERIFY(run->RouterLogonResult().logonOk);
    TfrmMain* main = run->mainWindow();
    QVERIFY(main->isVisible());
    QCOMPARE(main->windowTitle(), QStringLiteral("Quokka Broadband Router Utility Version : 3.7a"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Quokka Broadband Router Utility"));
    // A window without a caption of its own (a message) is titled by it as it shows; the display
    // name stays unset, as the desktop would append it to every titled window's caption.
    QDialog untitled;
    untitled.show();
    QCOMPARE(untitled.windowTitle(), QStringLiteral("Quokka Broadband Router Utility"));
    QMenu popup;
    popup.addAction(QStringLiteral("x"));
    popup.popup(QPoint());
    QVERIFY(popup.windowTitle().isEmpty()); // a popup carries no title
    popup.close();
    // Qt returns the application's name while no display name is set, so equality here means it is
    // unset.
    QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    QCOMPARE(main->labTitle->text(), QStringLiteral("Router Utility"));
    QCOMPARE(main->labISP->caption(), QStringLiteral("Internet account"));
    QCOMPARE(main->labWireless->toolTip(),
             QStringLiteral("Switch Wi-Fi on or off, rename your network and set its security"));
    QCOMPARE(main->labVOIP->caption(), QStringLiteral("Phone lines"));
    QCOMPARE(main->labCopyWrite->text(),
             QStringLiteral("(c) 2026 Quokka Broadband. All rights reserved."));
    QCOMPARE(main->images128x64.size(), 7);
    for (const QPixmap& picture : main->images128x64)
        QCOMPARE(picture.size(), QSize(128, 64));
    // value() gives a null pixmap for an index that is not there, so a missing picture fails the
    // size check instead of crashing.
    QCOMPARE(main->imagesTesting32X32.value(4).size(), QSize(32, 32));
    // The main window goes on using the dialog's fields after the logon, so the dialog has to live
    // on once it is closed.
    QCOMPARE(main->logonFields(), run->logonDialog());
    // The read-only default password is what gets stored.
    QCOMPARE(fixture.storedPassword(), QStringLiteral("kelpy"));
    saveScreenshot(main, QStringLiteral("routewise_utility_menu"));
}

void TestStartup::cancelInTheLogonDialogEndsTheProgram() {
    RunFixture fixture;
    auto run = fixture.makeRun();
    whenModalShows(
        [&](QWidget*) { QTest::mouseClick(run->logonDialog()->BitBtn1, Qt::LeftButton); });
    // Cancel gives no exit code either. The end shows in the two cleared modes, and the window is
    // gone only after the event loop has turned, hence the QTRY below.
    QCOMPARE(run->start({QStringLiteral("/UTIL")}), std::nullopt);
    QVERIFY(!run->context().WizardMode);
    QVERIFY(!run->context().UtilityMode);
    QTRY_VERIFY(!run->mainWindow()->isVisible());
    // A cancelled logon must not store a password.
    QVERIFY(fixture.secrets.writes().isEmpty());
}

void TestStartup::missingMenuPictureStopsWithTheFileNamed_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("required");
    QTest::newRow("wireless") << QStringLiteral("menu_wireless.png") << true;
    QTest::newRow("LAN and DHCP") << QStringLiteral("menu_landhcp.png") << true;
    // For the optional pictures the start has to carry on as if nothing were missing.
    QTest::newRow("ping test is optional") << QStringLiteral("menu_ping.png") << false;
    QTest::newRow("test picture is optional") << QStringLiteral("test_failed.png") << false;
}

void TestStartup::missingMenuPictureStopsWithTheFileNamed() {
    QFETCH(QString, picture);
    QFETCH(bool, required);
    RunFixture fixture;
    fixture.kit.setIni(QStringLiteral("HelpDesk"), QStringLiteral("True"));
    fixture.kit.remove(QStringLiteral("images/") + picture);
    auto run = fixture.makeRun();
    whenModalShows([&](QWidget*) { QTest::mouseClick(run->logonDialog()->btnOK, Qt::LeftButton); });
    const std::optional<int> exitCode = run->start({QStringLiteral("/UTIL")});
    if (!required) {
        // The checks below are for a start that failed; an optional picture leaves no text to look
        // at.
        QCOMPARE(exitCode, std::nullopt);
        return;
    }
    QCOMPARE(exitCode, std::optional<int>(RoutewiseRun::kStartupFailed));
    QCOMPARE(fixture.presenter.systemTexts().size(), 1);
    QVERIFY(fixture.presenter.systemTexts()[0].contains(
        fixture.kit.path(QStringLiteral("images/") + picture)));
}

void TestStartup::aMenuPictureThatCannotBeShownIsSaidSo_data() {
    QTest::addColumn<bool>("tooLarge"); // else the file holds no picture
    QTest::addColumn<QString>("why");
    QTest::newRow("far too large")
        << true
        << QStringLiteral("4097 x 1 pixels, larger than 4096 x 4096; the programs show none "
                          "that large");
    // Ends at the bracket, because the decoder's own words follow there and the test does not
    // depend on them.
    QTest::newRow("no picture") << false << QStringLiteral("cannot be decoded (");
}

void TestStartup::aMenuPictureThatCannotBeShownIsSaidSo() {
    QFETCH(bool, tooLarge);
    QFETCH(QString, why);
    RunFixture fixture;
    fixture.kit.setIni(QStringLiteral("HelpDesk"), QStringLiteral("True"));
    const QString picture = fixture.kit.path(QStringLiteral("images/menu_wireless.png"));
    // plantTooLarge also expects the warning in the log, so this row checks both the log line and
    // the text shown to the user.
    if (tooLarge)
        QVERIFY(plantTooLarge(picture, Qt::Horizontal));
    else
        fixture.kit.write(QStringLiteral("images/menu_wireless.png"), "no picture");
    auto run = fixture.makeRun();
    whenModalShows([&](QWidget*) { QTest::mouseClick(run->logonDialog()->btnOK, Qt::LeftButton); });
    QCOMPARE(run->start({QStringLiteral("/UTIL")}),
             std::optional<int>(RoutewiseRun::kStartupFailed));
    QCOMPARE(fixture.presenter.systemTexts().size(), 1);
    const QString text = fixture.presenter.systemTexts().constFirst();
    // Checks the beginning and the reason, and the next check the closing words; what stands
    // between them, such as the decoder's message, is left open.
    QVERIFY2(
        text.contains(QStringLiteral("The picture \"%1\" cannot be shown: ").arg(picture) + why),
        qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(" The utility menu needs it; setup.ini names it.")),
             qPrintable(text));
}

void TestStartup::helpDeskPicturesAreCopiedWithoutOverwriting() {
    RunFixture fixture;
    fixture.kit.setIni(QStringLiteral("HelpDesk"), QStringLiteral("True"));
    fixture.kit.write(QStringLiteral("HelpDesk/Images/menu.png"), "from the kit");
    fixture.kit.write(QStringLiteral("HelpDesk/Images/steps/step1.png"), "step one");
    // The copies go to Images/ below the run's temporary folder, which the test fills beforehand
    // with one file of the same name as the kit's.
    const QString target = fixture.temp.path() + QStringLiteral("/Images/");
    QDir().mkpath(target);
    QFile present(target + QStringLiteral("menu.png"));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.write("already here");
    present.close();
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    QVERIFY(run->context().HelpDeskMode);
    QVERIFY(present.open(QIODevice::ReadOnly));
    // The same QFile is opened again for reading: the old contents show that the kit's menu.png
    // was not copied over it.
    QCOMPARE(present.readAll(), QByteArray("already here"));
    // A file in a subfolder shows that the copy goes down the tree, and that skipping menu.png did
    // not stop it.
    QFile copied(target + QStringLiteral("steps/step1.png"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("step one"));
}

void TestStartup::copyFolderTreeGoesByTheEntrysKind() {
    QTemporaryDir source;
    QTemporaryDir target;
    // A folder with a dot in its name and a file without one: telling them apart by the look of
    // the name would get both wrong.
    QDir(source.path()).mkpath(QStringLiteral("v1.2/inner"));
    for (const QString& name : {QStringLiteral("README"), QStringLiteral("v1.2/inner/a.png")}) {
        QFile file(source.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name.toUtf8());
    }
    RecordingPacer pacer;
    QVERIFY(CopyFolderTree(source.path() + u'/', target.path() + u'/', pacer));
    QVERIFY(QFileInfo(target.filePath(QStringLiteral("README"))).isFile());
    QVERIFY(QFileInfo(target.filePath(QStringLiteral("v1.2/inner/a.png"))).isFile());
    // One pass of window messages per entry: README, v1.2, inner, a.png.
    QCOMPARE(pacer.processCount(), 4);
    // Asked for "V1.2", it gives the folder as it is spelt on the disk, with a closing slash, so
    // the result works where letter case matters.
    QCOMPARE(folderIgnoringCase(source.path() + u'/', QStringLiteral("V1.2")),
             source.path() + QStringLiteral("/v1.2/"));
}

namespace {

// A failed QVERIFY marks the running test as failed but leaves only this helper; the caller goes
// on. The file is closed, and its contents written out, when `file` goes out of scope.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

// A loop back to the tree's own folder would copy forever; a link out of it would copy
// whatever it points at.
void TestStartup::copyFolderTreeSkipsLinks() {
    QTemporaryDir source;
    QTemporaryDir target;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("shadow")), "secret");
    QDir(source.path()).mkpath(QStringLiteral("steps"));
    writeFile(source.filePath(QStringLiteral("steps/one.png")), "one");
    // Three kinds of link are laid: to the tree's own folder, to a foreign folder from inside a
    // subfolder, and to a single foreign file.
    QVERIFY(QFile::link(source.path(), source.filePath(QStringLiteral("loopA"))));
    QVERIFY(QFile::link(outside.path(), source.filePath(QStringLiteral("steps/etc"))));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("shadow")),
                        source.filePath(QStringLiteral("shadow.png"))));
    RecordingPacer pacer;
    QVERIFY(CopyFolderTree(source.path() + u'/', target.path() + u'/', pacer));
    QDir copied(target.path());
    // QDir::System lists dangling links too, so a link copied as a link would show up even if its
    // target could not be reached.
    QCOMPARE(copied.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("steps")});
    QCOMPARE(QDir(target.filePath(QStringLiteral("steps")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
             QStringList{QStringLiteral("one.png")});
}

// Here the starting folder of the copy is itself a link, which leaving out links among a folder's
// entries would not notice. The copy has to report false and bring nothing over.
void TestStartup::helpDeskPicturesNeverLeaveTheKit() {
    QTemporaryDir kit;
    QTemporaryDir temp;
    QTemporaryDir outside;
    writeFile(outside.filePath(QStringLiteral("passwd")), "root");
    QDir(kit.path()).mkpath(QStringLiteral("HelpDesk"));
    QVERIFY(QFile::link(outside.path(), kit.filePath(QStringLiteral("HelpDesk/Images"))));
    RecordingPacer pacer;
    QVERIFY(!CopyHelpDeskPictures(kit.path() + u'/', temp.path() + u'/', pacer));
    QVERIFY(!QFileInfo::exists(temp.filePath(QStringLiteral("Images/passwd"))));
}

// Makes main with the application object the windows need. The class with Q_OBJECT stands in this
// source file, so its generated code has to be included below.
QTEST_MAIN(TestStartup)
#include "test_startup.moc"
