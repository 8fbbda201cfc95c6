#include "app/discstart/unitdiscstartmain.h"
#include "platform/appmessages.h"
#include "tests/discstart/menufixture.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using Kind = RecordingShell::Kind;

// What a click on an entry starts, how, and what the user sees when it fails.
class TestDiscstartClicks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void clickStartsTheEntry_data();
    void clickStartsTheEntry();
    void refusedPlainStartShowsMessage17();
    void missingFileShowsMessage17ThroughTheRealShell();
    void documentThatCannotBeOpenedIsNamedPlainly_data();
    void documentThatCannotBeOpenedIsNamedPlainly();
    void failedWaitingStartShowsTheShellsError();
    void failedElevatedStartShowsTheSystemText_data();
    void failedElevatedStartShowsTheSystemText();
    void waitingStartFromSubPageReturnsToThatPage();
    void closingWhileWaitingClosesAfterwards();
    void realWaitingStartWaitsForTheProgram();
    void exitClosesTheWindow();

private:
    void writeSubPageWithWaitingEntry();

    std::unique_ptr<MenuFixture> m_fixture;
};

void TestDiscstartClicks::init() {
    m_fixture = std::make_unique<MenuFixture>();
}

void TestDiscstartClicks::cleanup() {
    m_fixture.reset();
}

void TestDiscstartClicks::clickStartsTheEntry_data() {
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("vistaOrLater");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    const QString hd = QStringLiteral("HD:bin/tool");
    const QString disc = QStringLiteral("/media/disc/bin/tool");
    QTest::newRow("HD: the install folder")
        << QStringList{"RunFrom1=HD"} << false << Kind::Open << hd << QStringList{};
    QTest::newRow("hd: the disc") << QStringList{"RunFrom1=hd"} << false << Kind::Open << disc
                                  << QStringList{};
    QTest::newRow("\"HD \": the disc")
        << QStringList{"RunFrom1=\"HD \""} << false << Kind::Open << disc << QStringList{};
    QTest::newRow("no RunFrom: the disc")
        << QStringList{} << false << Kind::Open << disc << QStringList{};
    QTest::newRow("parameters as words")
        << QStringList{"MenuParem1=/KEY:'Quokka Home' /UTIL"} << false << Kind::Open << disc
        << QStringList{"/KEY:Quokka Home", "/UTIL"};
    QTest::newRow("Wait True waits") << QStringList{"Wait1=True", "MenuParem1=/WIZZARD"} << false
                                     << Kind::StartAndWait << disc << QStringList{"/WIZZARD"};
    QTest::newRow("Wait true does not")
        << QStringList{"Wait1=true"} << false << Kind::Open << disc << QStringList{};
    QTest::newRow("elevated, Wait not consulted")
        << QStringList{"RunVistaSecurity1=True", "Wait1=True", "RunFrom1=HD"} << true
        << Kind::OpenElevated << hd << QStringList{};
    QTest::newRow("no elevation here: Wait applies")
        << QStringList{"RunVistaSecurity1=True", "Wait1=True"} << false << Kind::StartAndWait
        << disc << QStringList{};
    QTest::newRow("RunVistaSecurity true in lower case")
        << QStringList{"RunVistaSecurity1=true"} << true << Kind::Open << disc << QStringList{};
}

void TestDiscstartClicks::clickStartsTheEntry() {
    QFETCH(QStringList, settings);
    QFETCH(bool, vistaOrLater);
    QFETCH(Kind, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    m_fixture->writeMenu(
        QStringList{"MenuCount=1", "Menu1=Tool", "SubMenu1=False", "MenuFile1=bin/tool"} +
        settings);
    TfrmDiscstartMain& window = m_fixture->open(vistaOrLater);

    QTest::mouseClick(entry(window, 1), Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(m_fixture->shell.calls().size(), 1);
    const RecordingShell::Call& call = m_fixture->shell.calls().front();
    QCOMPARE(call.kind, kind);
    QCOMPARE(call.file, file.replace(QStringLiteral("HD:"), m_fixture->installPath({})));
    QCOMPARE(call.arguments, arguments);
    QVERIFY(m_fixture->presenter.shownNumbers().isEmpty());
    QVERIFY(m_fixture->presenter.systemTexts().isEmpty());
}

void TestDiscstartClicks::refusedPlainStartShowsMessage17() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Tool", "SubMenu1=False", "MenuFile1=tool"});
    TfrmDiscstartMain& window = m_fixture->open();
    m_fixture->shell.queueFailure(QStringLiteral("no application for it"));
    window.MenuItemClick(1);
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{AppMessage::LauncherCannotStart});
    QVERIFY(m_fixture->presenter.systemTexts().isEmpty());
}

void TestDiscstartClicks::missingFileShowsMessage17ThroughTheRealShell() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Gone", "SubMenu1=False",
                          "MenuFile1=no-such-program", "RunFrom1=HD"});
    TfrmDiscstartMain& window = m_fixture->open(false, &m_fixture->realShell);
    window.MenuItemClick(1);
    QCOMPARE(m_fixture->presenter.shownNumbers(), QList<int>{AppMessage::LauncherCannotStart});
}

void TestDiscstartClicks::documentThatCannotBeOpenedIsNamedPlainly_data() {
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("no opener") << true;
    QTest::newRow("no program for its type, when the opener ends") << false;
}

// The guide is there, only nothing opens it: the text names it and says nothing of the disc.
void TestDiscstartClicks::documentThatCannotBeOpenedIsNamedPlainly() {
    QFETCH(bool, atOnce);
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Guide", "SubMenu1=False",
                          "MenuFile1=Docs/quick-start.html", "RunFrom1=HD"});
    TfrmDiscstartMain& window = m_fixture->open();
    const QString text = QStringLiteral("The document \"quick-start.html\" could not be opened");
    if (atOnce)
        m_fixture->shell.queueResult({false, text, true});
    window.MenuItemClick(1);
    if (!atOnce)
        emit m_fixture->shell.documentOpenFailed(text);
    QVERIFY(m_fixture->presenter.shownNumbers().isEmpty());
    QCOMPARE(m_fixture->presenter.systemTexts(), QStringList{QStringLiteral("Main Menu: ") + text});
}

void TestDiscstartClicks::failedWaitingStartShowsTheShellsError() {
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Tool", "SubMenu1=False", "Wait1=True"});
    TfrmDiscstartMain& window = m_fixture->open();
    m_fixture->shell.queueFailure(QStringLiteral("/media/disc/: Permission denied"));
    window.MenuItemClick(1);
    QVERIFY(m_fixture->presenter.shownNumbers().isEmpty());
    QCOMPARE(m_fixture->presenter.systemTexts(),
             QStringList{QStringLiteral("Main Menu: /media/disc/: Permission denied")});
    QVERIFY(!window.isMinimized());
    QVERIFY(!window.isWaiting());
}

void TestDiscstartClicks::failedElevatedStartShowsTheSystemText_data() {
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("the start fails") << true;
    QTest::newRow("the user refuses afterwards") << false;
}

void TestDiscstartClicks::failedElevatedStartShowsTheSystemText() {
    QFETCH(bool, atOnce);
    m_fixture->writeMenu({"MenuCount=3", "Menu1=Tools", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=Admin tool", "SubMenu2=True", "MainMenuID2=1",
                          "RunVistaSecurity2=True", "Menu3=Other", "SubMenu3=True",
                          "MainMenuID3=1"});
    TfrmDiscstartMain& window = m_fixture->open(true);
    window.MenuItemClick(1);
    if (atOnce)
        m_fixture->shell.queueFailure(QStringLiteral("refused"));
    window.MenuItemClick(2);
    if (!atOnce)
        emit m_fixture->shell.elevatedStartFailed(QStringLiteral("refused"));

    QCOMPARE(m_fixture->presenter.systemTexts(), QStringList{QStringLiteral("Main Menu: refused")});
    QVERIFY(m_fixture->presenter.shownNumbers().isEmpty());
    QCOMPARE(shownNumbers(window), (QList<int>{2, 3}));
}

void TestDiscstartClicks::writeSubPageWithWaitingEntry() {
    m_fixture->writeMenu({"MenuCount=3", "Menu1=Tools", "SubMenu1=False", "MainMenu1=True",
                          "Menu2=Installer", "SubMenu2=True", "MainMenuID2=1", "Wait2=True",
                          "MenuFile2=install", "Menu3=Other", "SubMenu3=True", "MainMenuID3=1"});
}

void TestDiscstartClicks::waitingStartFromSubPageReturnsToThatPage() {
    writeSubPageWithWaitingEntry();
    TfrmDiscstartMain& window = m_fixture->open();
    window.MenuItemClick(1);
    bool checkedDuringWait = false;
    m_fixture->shell.setDuringWait([&] {
        QVERIFY(window.isMinimized());
        QVERIFY(window.isWaiting());
        QVERIFY(!m_fixture->button("btnExit")->isEnabled());
        // An activation or a second click meanwhile changes nothing and starts nothing.
        window.FormActivate();
        window.MenuItemClick(3);
        QCOMPARE(shownNumbers(window), (QList<int>{2, 3}));
        checkedDuringWait = true;
    });

    window.MenuItemClick(2);

    QVERIFY(checkedDuringWait);
    QCOMPARE(m_fixture->shell.calls().size(), 1);
    QVERIFY(!window.isMinimized());
    QVERIFY(m_fixture->button("btnExit")->isEnabled());
    QCOMPARE(shownNumbers(window), (QList<int>{2, 3}));
    QVERIFY(m_fixture->button("btnBack")->isVisible());
    QTest::mouseClick(m_fixture->button("btnBack"), Qt::LeftButton);
    QCOMPARE(shownNumbers(window), QList<int>{1});
    QVERIFY(!m_fixture->button("btnBack")->isVisible());
}

void TestDiscstartClicks::closingWhileWaitingClosesAfterwards() {
    writeSubPageWithWaitingEntry();
    TfrmDiscstartMain& window = m_fixture->open();
    m_fixture->shell.setDuringWait([&] {
        window.close();
        QVERIFY(window.isVisible());
    });
    window.MenuItemClick(2);
    QVERIFY(!window.isVisible());
}

void TestDiscstartClicks::realWaitingStartWaitsForTheProgram() {
    QFile script(m_fixture->installPath("install"));
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$(dirname \"$0\")/marker\"\n");
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    script.close();
    m_fixture->writeMenu({"MenuCount=1", "Menu1=Installer", "SubMenu1=False", "Wait1=True",
                          "RunFrom1=HD", "MenuFile1=install", "MenuParem1=/quiet"});
    TfrmDiscstartMain& window = m_fixture->open(false, &m_fixture->realShell);

    window.MenuItemClick(1);

    QFile marker(m_fixture->installPath("marker"));
    QVERIFY(marker.open(QIODevice::ReadOnly));
    QCOMPARE(marker.readAll(), QByteArray("/quiet\n"));
    QVERIFY(!window.isMinimized());
    QVERIFY(m_fixture->presenter.systemTexts().isEmpty());
}

void TestDiscstartClicks::exitClosesTheWindow() {
    m_fixture->writeMenu({"MenuCount=0"});
    TfrmDiscstartMain& window = m_fixture->open();
    QTest::mouseClick(m_fixture->button("btnExit"), Qt::LeftButton);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestDiscstartClicks)
#include "test_discstartclicks.moc"
