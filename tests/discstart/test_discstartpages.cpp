#include "app/discstart/launcherstyle.h"
#include "app/discstart/unitdiscstartmain.h"
#include "messages/applicationtitle.h"
#include "tests/discstart/menufixture.h"
#include "tests/support/recordingshell.h"
#include "tests/support/screenshot.h"
#include "tests/support/scriptedpresenter.h"
#include "tests/support/testpaths.h"
#include "widgets/picturebutton.h"

#include <algorithm>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Which entries each page of the launcher shows, where, and with which pictures.
class TestDiscstartPages : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showingBuildsTheMainPage();
    void subMenuValueDecidesThePage();
    void hugeMenuCountStopsAtTheCap();
    void emptyMenuShowsOnlyExit_data();
    void emptyMenuShowsOnlyExit();
    void entriesStackInAscendingNumber();
    void picturesKeepTheirEntryNumbers();
    void entryLabelCarriesItsSettings();
    void entryTakesFocusWithoutATextEditor();
    void mainEntryOpensItsSubPageAndBackReturns();
    void subPagesNest();
    void activationKeepsTheSubPage();
    void theShowsOwnActivationKeepsThePageItBuilt();
    void demoKitShowsItsMenu();
    void buttonsKeepTheFootersMargin();
    void hintLiesBesideItsEntryAndTakesNoClick();

private:
    void click(QWidget* widget);

    std::unique_ptr<MenuFixture> m_fixture;
};

namespace {

QWidget* visibleHint() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->inherits("QTipLabel") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

void TestDiscstartPages::init() {
    m_fixture = std::make_unique<MenuFixture>();
}

void TestDiscstartPages::cleanup() {
    m_fixture.reset();
}

void TestDiscstartPages::click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
    QCoreApplication::processEvents();
}

void TestDiscstartPages::showingBuildsTheMainPage() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Shown", "SubMenu1=False"});
    TfrmDiscstartMain window(m_fixture->globals(), m_fixture->shell, m_fixture->presenter, false);
    // Whether or not the desktop activates it.
    window.show();
    QCOMPARE(shownNumbers(window), QList<int>{1});
}

// The largest integer would loop for ever (and overflow its counter): the menu stops at the cap.
void TestDiscstartPages::hugeMenuCountStopsAtTheCap() {
    m_fixture->writeMenu({"MenuCount=2147483647", "Menu1=First", "SubMenu1=False", "Menu100=Last",
                          "SubMenu100=False", "Menu101=Beyond", "SubMenu101=False"});
    TfrmDiscstartMain& window = m_fixture->open();
    QCOMPARE(shownNumbers(window), (QList<int>{1, 100}));
}

void TestDiscstartPages::subMenuValueDecidesThePage() {
    m_fixture->writeMenu({"MenuCount=6", "Menu1=Shown", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=No SubMenu key", "Menu3=Lower case", "SubMenu3=false",
                          "Menu4=On the sub-page of 1", "SubMenu4=True", "MainMenuID4=1",
                          "Menu5=Neither", "SubMenu5=Yes", "MainMenuID5=1", "Menu6=Also shown",
                          "SubMenu6=False"});
    TfrmDiscstartMain& window = m_fixture->open();
    QCOMPARE(shownNumbers(window), (QList<int>{1, 6}));

    for (int owner = 1; owner <= 6; ++owner) {
        window.BuildSubPage(owner);
        QCOMPARE(shownNumbers(window), owner == 1 ? QList<int>{4} : QList<int>{});
    }
}

void TestDiscstartPages::emptyMenuShowsOnlyExit_data() {
    QTest::addColumn<QStringList>("ini");
    QTest::newRow("MenuCount 0") << QStringList{"[MENU]", "MenuCount=0", "Menu1=Hidden",
                                                "SubMenu1=False"};
    QTest::newRow("MenuCount negative") << QStringList{"[MENU]", "MenuCount=-2"};
    QTest::newRow("MenuCount in words")
        << QStringList{"[MENU]", "MenuCount=two", "Menu1=x", "SubMenu1=False"};
    QTest::newRow("no MENU section") << QStringList{"[MAIN]", "Copyright=(c) Quokka"};
    QTest::newRow("no setup.ini") << QStringList{};
}

void TestDiscstartPages::emptyMenuShowsOnlyExit() {
    QFETCH(QStringList, ini);
    if (!ini.isEmpty())
        m_fixture->writeMenu(ini, true);
    TfrmDiscstartMain& window = m_fixture->open();
    QVERIFY(shownEntries(window).isEmpty());
    QVERIFY(m_fixture->button("btnExit")->isVisible());
    QVERIFY(!m_fixture->button("btnBack")->isVisible());
    window.BuildSubPage(1);
    QVERIFY(shownEntries(window).isEmpty());
}

void TestDiscstartPages::entriesStackInAscendingNumber() {
    // Written out of order, and owned in another order than they are numbered.
    m_fixture->writeMenu({"MenuCount=5", "Menu5=Five", "SubMenu5=True", "MainMenuID5=1",
                          "Menu3=Three", "SubMenu3=True", "MainMenuID3=1", "Menu1=Owner",
                          "SubMenu1=False", "MainMenu1=True", "Menu4=Four", "SubMenu4=True",
                          "MainMenuID4=1", "Menu2=Two", "SubMenu2=True", "MainMenuID2=1"});
    TfrmDiscstartMain& window = m_fixture->open();
    window.BuildSubPage(1);

    QCOMPARE(shownNumbers(window), (QList<int>{2, 3, 4, 5}));
    const QList<PictureButton*> labels = shownEntries(window);
    QCOMPARE(labels.front()->y(), 3);
    for (qsizetype i = 1; i < labels.size(); ++i)
        QCOMPARE(labels[i]->y(), labels[i - 1]->y() + labels[i - 1]->height() + 4);
}

void TestDiscstartPages::picturesKeepTheirEntryNumbers() {
    m_fixture->addPicture("one.png", Qt::red);
    m_fixture->addPicture("three.png", Qt::green);
    m_fixture->addPicture("four.png", Qt::blue);
    m_fixture->writeMenu({"MenuCount=4", "Menu1=One", "SubMenu1=False", "MenuImage1=one.png",
                          "Menu2=Picture missing", "SubMenu2=False", "MenuImage2=gone.png",
                          "Menu3=Not on this page", "SubMenu3=True", "MenuImage3=three.png",
                          "Menu4=Four", "SubMenu4=False", "MenuImage4=four.png"});
    TfrmDiscstartMain& window = m_fixture->open();

    const TLauncherPictureList& pictures = window.images32X32();
    QCOMPARE(pictures.picture(0).toImage().pixelColor(16, 16), QColor(Qt::red));
    QVERIFY(pictures.picture(1).isNull());
    QCOMPARE(pictures.picture(2).toImage().pixelColor(16, 16), QColor(Qt::green));
    QCOMPARE(entry(window, 4)->picture().toImage().pixelColor(16, 16), QColor(Qt::blue));
    QVERIFY(entry(window, 2)->picture().isNull());
}

void TestDiscstartPages::entryLabelCarriesItsSettings() {
    m_fixture->writeMenu(
        {"MenuCount=1", "Menu1=Router utility", "Hint1=Change <your> settings", "SubMenu1=False"});
    TfrmDiscstartMain& window = m_fixture->open();
    PictureButton* label = entry(window, 1);
    QVERIFY(label != nullptr);
    QCOMPARE(label->tag(), 1);
    QCOMPARE(label->caption(), QStringLiteral("Router utility"));
    QVERIFY(label->toolTip().contains(QStringLiteral("Change &lt;your&gt; settings")));
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(label->font().bold());
    QCOMPARE(label->x(), 30);
    QCOMPARE(label->parentWidget()->objectName(), QStringLiteral("panelMain"));
}

// The entry draws its caption itself: the label's editing machinery is never made for it.
void TestDiscstartPages::entryTakesFocusWithoutATextEditor() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Router utility", "SubMenu1=False"});
    TfrmDiscstartMain& window = m_fixture->open();
    PictureButton* label = entry(window, 1);
    QVERIFY(label != nullptr);
    QCOMPARE(label->focusPolicy(), Qt::StrongFocus);
    label->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(label->hasFocus());
    const QList<QObject*> parts = label->findChildren<QObject*>();
    QVERIFY(std::none_of(parts.begin(), parts.end(),
                         [](const QObject* part) { return part->inherits("QWidgetTextControl"); }));
}

void TestDiscstartPages::mainEntryOpensItsSubPageAndBackReturns() {
    m_fixture->writeMenu({"MenuCount=3", "Menu1=Help", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=Guide", "SubMenu2=True", "MainMenuID2=1", "Menu3=Utility",
                          "SubMenu3=False"});
    TfrmDiscstartMain& window = m_fixture->open();

    click(entry(window, 1));
    QCOMPARE(shownNumbers(window), QList<int>{2});
    QVERIFY(m_fixture->button("btnBack")->isVisible());
    QVERIFY(m_fixture->shell.calls().isEmpty());

    click(m_fixture->button("btnBack"));
    QCOMPARE(shownNumbers(window), (QList<int>{1, 3}));
    QVERIFY(!m_fixture->button("btnBack")->isVisible());
}

void TestDiscstartPages::subPagesNest() {
    m_fixture->writeMenu({"MenuCount=3", "Menu1=Help", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=More help", "SubMenu2=True", "MainMenuID2=1", "MainMenu2=True",
                          "Menu3=Deepest", "SubMenu3=True", "MainMenuID3=2"});
    TfrmDiscstartMain& window = m_fixture->open();
    click(entry(window, 1));
    click(entry(window, 2));
    QCOMPARE(shownNumbers(window), QList<int>{3});
    click(m_fixture->button("btnBack"));
    QCOMPARE(shownNumbers(window), QList<int>{1});
}

void TestDiscstartPages::activationKeepsTheSubPage() {
    m_fixture->writeMenu({"MenuCount=2", "Menu1=Help", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=Guide", "SubMenu2=True", "MainMenuID2=1", "MenuFile2=guide"});
    TfrmDiscstartMain& window = m_fixture->open();
    click(entry(window, 1));
    window.FormActivate();
    QCOMPARE(shownNumbers(window), QList<int>{2});
    QVERIFY(m_fixture->button("btnBack")->isVisible());
    // A click starts the entry it shows.
    click(entry(window, 2));
    QCOMPARE(m_fixture->shell.calls().size(), 1);
    QCOMPARE(m_fixture->shell.calls().front().file, m_fixture->globals().CDRoot + "guide");
    click(m_fixture->button("btnBack"));
    QCOMPARE(shownNumbers(window), QList<int>{1});
    QVERIFY(!m_fixture->button("btnBack")->isVisible());
}

// Every activation builds the page anew, but the one that comes with the show, before the window
// is first painted, finds the page that show has just built.
void TestDiscstartPages::theShowsOwnActivationKeepsThePageItBuilt() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Help", "SubMenu1=False", "MainMenu1=True"});
    TfrmDiscstartMain window(m_fixture->globals(), m_fixture->shell, m_fixture->presenter, false);
    window.show();
    const QPointer<PictureButton> shown = entry(window, 1);
    QVERIFY(shown != nullptr);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &activate);
    QCOMPARE(entry(window, 1), shown.data());
    window.repaint();
    QApplication::sendEvent(&window, &activate);
    QVERIFY(shown.isNull());
    QCOMPARE(shownNumbers(window), QList<int>{1});
}

void TestDiscstartPages::buttonsKeepTheFootersMargin() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Help", "SubMenu1=False", "MainMenu1=True"});
    TfrmDiscstartMain& window = m_fixture->open();
    click(entry(window, 1));
    const int left = window.findChild<QLabel*>("labCopyWrite")->x();
    for (const char* name : {"btnExit", "btnBack"}) {
        QPushButton* button = m_fixture->button(name);
        QCOMPARE(window.width() - button->mapTo(&window, QPoint(button->width(), 0)).x(), left);
    }
}

void TestDiscstartPages::hintLiesBesideItsEntryAndTakesNoClick() {
    QApplication::setStyle(new LauncherStyle);
    m_fixture->writeMenu({"MenuCount=2", "Menu1=Guide", "SubMenu1=False",
                          "Hint1=Reads the guide that came with the router, page by page",
                          "Menu2=Utility", "SubMenu2=False"});
    TfrmDiscstartMain& window = m_fixture->open();
    PictureButton* first = entry(window, 1);
    QHelpEvent help(QEvent::ToolTip, QPoint(40, 5), first->mapToGlobal(QPoint(40, 5)));
    QApplication::sendEvent(first, &help);
    QWidget* hint = nullptr;
    QTRY_VERIFY((hint = visibleHint()) != nullptr);
    QVERIFY(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Beside the caption, starting level with the entry (the desktop adds its pointer's
    // height), not under the pointer over the next entry's caption.
    const int captionEnd = first->captionEnd();
    QCOMPARE(captionEnd, 32 + 10 + first->fontMetrics().horizontalAdvance("Guide"));
    QVERIFY(hint->x() > first->mapToGlobal(QPoint(captionEnd, 0)).x());
    QVERIFY(hint->y() < first->mapToGlobal(QPoint(0, first->height())).y() + 32);
    saveScreenshot(&window, "discstart_hint");
}

void TestDiscstartPages::demoKitShowsItsMenu() {
    TDiscstartGlobals& globals = m_fixture->globals();
    globals.InstallDir = sourcePath("kit/demo/");
    globals.ImagesDir = globals.InstallDir + "images/";
    globals.setupIni = SetupIni(sourcePath("kit/demo/setup.ini"));
    TfrmDiscstartMain& window = m_fixture->open();

    QCOMPARE(window.windowTitle(), QStringLiteral("Quokka Broadband"));
    QCOMPARE(ApplicationTitle(), QStringLiteral("Main Menu"));
    QCOMPARE(window.findChild<QLabel*>("labTitel")->text(),
             QStringLiteral("Welcome to Quokka Broadband"));
    QVERIFY(window.findChild<QLabel*>("labCopyWrite")->text().startsWith("(c) 2026"));
    // The kit's 420 x 453 background fits its place: shown at its own size, not scaled.
    QCOMPARE(window.findChild<QLabel*>("imageBack")->pixmap().size(), QSize(420, 453));
    QCOMPARE(shownNumbers(window), (QList<int>{1, 2, 3}));
    for (int slot = 0; slot < 6; ++slot)
        QVERIFY2(!window.images32X32().picture(slot).isNull(), qPrintable(QString::number(slot)));
    saveScreenshot(&window, "discstart_main");

    click(entry(window, 3));
    QCOMPARE(shownNumbers(window), (QList<int>{4, 5, 6}));
    saveScreenshot(&window, "discstart_subpage");

    // The wizard entry starts routewise /WIZZARD from the install folder and waits for it.
    click(m_fixture->button("btnBack"));
    click(entry(window, 1));
    QCOMPARE(m_fixture->shell.calls().size(), 1);
    QCOMPARE(m_fixture->shell.calls().front().kind, RecordingShell::Kind::StartAndWait);
    QCOMPARE(m_fixture->shell.calls().front().file, sourcePath("kit/demo/routewise"));
    QCOMPARE(m_fixture->shell.calls().front().arguments, QStringList{"/WIZZARD"});
    QVERIFY(QFileInfo(sourcePath("kit/demo/routewise")).isExecutable());
}

QTEST_MAIN(TestDiscstartPages)
#include "test_discstartpages.moc"
