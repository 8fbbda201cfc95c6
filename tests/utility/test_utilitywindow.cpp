/*
 * Drives the utility window against a simulated router and checks what the user sees and which
 * commands go out when it closes. A fresh fixture is built before each test, its router started
 * first and then the panel. The tests act through mouse clicks, key presses, sent events or direct
 * handler calls, then read the results back from the router's transcript, the presenter's message
 * numbers, the pacer's recorded sleeps and the help topic in the context. The close button goes
 * back to the menu while a page is open and closes the window only from the menu, so tests that
 * submit something press it once before they collect the closing commands.
 */
#include "config/appcontext.h"
#include "messages/helpcontext.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "platform/appmessages.h"
#include "tests/support/screenshot.h"
#include "tests/utility/panelfixture.h"
#include "utility/ispsettingspage.h"
#include "utility/tfrmmain.h"
#include "utility/wirelesssettingspage.h"
#include "widgets/picturebutton.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

// The utility window: its menu, the close button's two roles and the closing steps.
class TestUtilityWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and again for each data
    // row, so no row sees the flags or page left by another.
    void init();
    void cleanup();
    void menuItemOpensItsPageAndMainMenuReturns_data();
    void menuItemOpensItsPageAndMainMenuReturns();
    void mainMenuEndsAutomaticDiagnostics();
    void closingAfterOnlyReadingOnlyLogsOut();
    void closingAfterAnIspStoreSavesWithoutRestart();
    void closingAfterAWirelessSubmitRestarts();
    void closeDuringAStoreWaitsForIt();
    void menuLooksFinished();
    void menuWorksFromTheKeyboard_data();
    void menuWorksFromTheKeyboard();
    void helpDeskCompanionsAndPageTopics();

private:
    PictureButton* item(const QString& name) const;

    // Owns the fixture. m_form comes from its startPanel() and is not deleted here, so it must be
    // fetched again whenever m_panel is replaced.
    std::unique_ptr<PanelFixture> m_panel;
    TfrmMain* m_form = nullptr;
};

void TestUtilityWindow::init() {
    m_panel = std::make_unique<PanelFixture>();
    // A failed check in init() makes Qt Test skip the test function, so the tests can use m_form
    // without a null check.
    QVERIFY2(m_panel->startRouter(), qPrintable(m_panel->sim.errorString()));
    m_form = m_panel->startPanel();
    QVERIFY(m_form != nullptr);
}

void TestUtilityWindow::cleanup() {
    m_panel.reset();
}

// Searches the whole child tree by object name and gives null when no PictureButton has that name.
PictureButton* TestUtilityWindow::item(const QString& name) const {
    return m_form->findChild<PictureButton*>(name);
}

// Each row pairs a menu item with the noteBookUtil index and object name of its page. The names
// are compared letter by letter, so they keep the spelling used in the form.
void TestUtilityWindow::menuItemOpensItsPageAndMainMenuReturns_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("pageName");
    QTest::newRow("ISP") << "labISP" << 1 << "utilISPSettings";
    QTest::newRow("administrator") << "labAdmin" << 3 << "utilAdminSettings";
    QTest::newRow("wireless") << "labWireless" << 4 << "utilWirlessSettings";
    QTest::newRow("diagnostics") << "labDiagnostics" << 5 << "utilDiagnosticTest";
    QTest::newRow("ping test") << "labInternetPingTest" << 7 << "utilInternet_Pint_Test";
}

void TestUtilityWindow::menuItemOpensItsPageAndMainMenuReturns() {
    QFETCH(QString, item);
    QFETCH(int, page);
    QFETCH(QString, pageName);
    QCOMPARE(m_form->noteBookUtil->currentIndex(), 0);
    QCOMPARE(m_form->btnClose->text(), QStringLiteral("Close"));
    QCOMPARE(helpContext(m_form->btnClose), 11);
    // The QString fetched above hides the member function of the same name, hence this->.
    QTest::mouseClick(this->item(item), Qt::LeftButton);
    QCOMPARE(m_form->noteBookUtil->currentIndex(), page);
    QCOMPARE(m_form->noteBookUtil->currentWidget()->objectName(), pageName);
    QCOMPARE(m_form->btnClose->text(), QStringLiteral("Main Menu"));
    QCOMPARE(helpContext(m_form->btnClose), 12);
    // A disabled button would ignore the click below, so this check tells that failure apart from
    // a wrong page.
    QVERIFY(m_form->btnClose->isEnabled());
    QTest::mouseClick(m_form->btnClose, Qt::LeftButton);
    QCOMPARE(m_form->noteBookUtil->currentIndex(), 0);
    QCOMPARE(m_form->btnClose->text(), QStringLiteral("Close"));
    QCOMPARE(helpContext(m_form->btnClose), 11);
    QVERIFY(m_form->isVisible());
}

void TestUtilityWindow::mainMenuEndsAutomaticDiagnostics() {
    // Set by hand, so the test needs no diagnostics run; leaving the page through the button must
    // clear it.
    m_panel->routewise->context().AutoDiagnoseMode = true;
    m_form->menuitemClic(m_form->labDiagnostics);
    m_form->btnCloseClick();
    QVERIFY(!m_panel->routewise->context().AutoDiagnoseMode);
}

// Visits three pages and returns from each without submitting, so the close has nothing to save
// and sends the logout alone.
void TestUtilityWindow::closingAfterOnlyReadingOnlyLogsOut() {
    for (PictureButton* label : {m_form->labISP, m_form->labAdmin, m_form->labWireless}) {
        m_form->menuitemClic(label);
        m_form->btnCloseClick();
    }
    // Drops the pauses recorded while the pages were open, so that the list checked below covers
    // the close alone.
    m_panel->run.pacer.clear();
    const QStringList sent = m_panel->closeAndCollect();
    QCOMPARE(sent, QStringList{QStringLiteral("user logout")});
    QVERIFY(!m_form->isVisible());
    // No save, so none of its sixteen seconds.
    QCOMPARE(m_panel->run.pacer.sleeps(), QList<int>{});
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
}

void TestUtilityWindow::closingAfterAnIspStoreSavesWithoutRestart() {
    m_form->menuitemClic(m_form->labISP);
    IspSettingsPage* page = m_form->ispPage;
    page->editUserName->setText(QStringLiteral("bob"));
    page->cbUserNameList->setCurrentIndex(0);
    page->editPassword->setText(QStringLiteral("s3cret"));
    QTest::mouseClick(page->btnSubmitUsernamePassword, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::IspAccountStored});
    QVERIFY(m_form->flags().ConfigChanged);
    QVERIFY(!m_form->flags().RestartNeeded);
    // This first press only returns to the menu; closeAndCollect() then does the real close.
    m_form->btnCloseClick();
    m_panel->run.pacer.clear();
    const QStringList sent = m_panel->closeAndCollect();
    QCOMPARE(sent,
             (QStringList{QStringLiteral("system config save"), QStringLiteral("user logout")}));
    // Sixteen one-second passes, whether or not the prompt came back early.
    QCOMPARE(m_panel->run.pacer.sleeps(), QList<int>(16, 1000));
    QCOMPARE(m_panel->run.progress.texts().last(),
             QStringLiteral("Saving information to ADSL Router...."));
    // The bar has to end full: its last maximum and its position are both 180, although the save
    // makes only sixteen passes.
    QCOMPARE(m_panel->run.progress.maximums().last(), 180);
    QCOMPARE(m_panel->run.progress.position(), 180);
    // The presenter's list is cumulative, so the same single entry as after the submit means that
    // closing showed no further message.
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::IspAccountStored});
    // Reads the saved state to prove that the save kept the account. A missing key yields an empty
    // object and finally an empty string, so the comparison fails cleanly.
    QCOMPARE(m_panel->sim.savedState()
                 .value(QStringLiteral("pppoe"))
                 .toObject()
                 .value(QStringLiteral("wanlink"))
                 .toObject()
                 .value(QStringLiteral("username"))
                 .toString(),
             QStringLiteral("bob@quokka.net"));
}

// A wireless submit sets RestartNeeded, which the ISP store leaves unset, so this close goes on
// from saving to restarting the router and ending the program.
void TestUtilityWindow::closingAfterAWirelessSubmitRestarts() {
    m_form->menuitemClic(m_form->labWireless);
    WirelessSettingsPage* page = m_form->wirelessPage;
    page->editSSID->setText(QStringLiteral("QuokkaHome"));
    page->editSecurityKey->setText(QStringLiteral("longenough1"));
    QTest::mouseClick(page->btnSubmitWIFI, Qt::LeftButton);
    QCOMPARE(m_panel->run.presenter.shownNumbers(), QList<int>{AppMessage::WirelessStored});
    QVERIFY(m_form->flags().RestartNeeded);
    m_form->btnCloseClick();
    m_panel->run.pacer.clear();
    const QStringList sent = m_panel->closeAndCollect();
    // "user logout" still goes out after the restart, to a router that has dropped the
    // session: it reaches nobody.
    QCOMPARE(sent,
             (QStringList{QStringLiteral("system config save"), QStringLiteral("system restart")}));
    QCOMPARE(m_panel->run.presenter.shownNumbers(),
             (QList<int>{AppMessage::WirelessStored, AppMessage::PanelRestartsRouter}));
    // Eighteen entries of 1000: the sixteen of the save, as in the ISP test, and two more when a
    // restart follows. The parentheses matter, since braces would make a list of two numbers.
    QCOMPARE(m_panel->run.pacer.sleeps(), QList<int>(16 + 2, 1000));
    QCOMPARE(m_panel->programEnds, QList<int>{0});
}

// The window manager's close during a store is held until the store has ended.
void TestUtilityWindow::closeDuringAStoreWaitsForIt() {
    m_form->menuitemClic(m_form->labISP);
    IspSettingsPage* page = m_form->ispPage;
    page->editUserName->setText(QStringLiteral("carol"));
    page->editPassword->setText(QStringLiteral("pw-carol"));
    // Starts as true so that the test fails if the timer never fires while the store is running.
    bool closedDuringStore = true;
    // The timer can fire only if the submit handler processes events while it waits. The captured
    // reference is valid because the local variable outlives that call.
    QTimer::singleShot(1, m_form, [this, &closedDuringStore] {
        m_form->close();
        closedDuringStore = !m_form->isVisible();
    });
    // Marks where the transcript stands now, so that commands from the start and from opening the
    // page are left out of the order check.
    const qsizetype before = m_panel->sim.transcript().size();
    page->btnSubmitUsernamePasswordClick();
    QVERIFY(!closedDuringStore);
    QVERIFY(m_form->flags().ConfigChanged);
    // The held close is carried out later, so these two checks keep the event loop running and
    // poll until the window is hidden and the logout has arrived.
    QTRY_VERIFY(!m_form->isVisible());
    QTRY_COMPARE(m_panel->sim.transcript().last(), QStringLiteral("user logout"));
    const QStringList sent = m_panel->sim.transcript().mid(before);
    // The first save must come after the last read of the store. A missing save gives index -1,
    // which can't be greater, so that fails too.
    QVERIFY(sent.indexOf(QStringLiteral("system config save")) >
            sent.lastIndexOf(QStringLiteral("pppoe show transport wanlink")));
}

void TestUtilityWindow::menuLooksFinished() {
    saveScreenshot(m_form, QStringLiteral("utility_menu"));
    for (PictureButton* label : {m_form->labISP, m_form->labAdmin, m_form->labWireless,
                                 m_form->labDiagnostics, m_form->labInternetPingTest}) {
        QVERIFY(!label->caption().isEmpty());
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }
    // Fixed pixel layout: labISP ends at x 10 + 177 = 187 and y 30 + 128 = 158, so the ping test
    // item at (209, 174) starts 22 pixels to the right and 16 below.
    QCOMPARE(m_form->labISP->pos(), QPoint(10, 30));
    QCOMPARE(m_form->labInternetPingTest->pos(), QPoint(209, 174));
    QCOMPARE(m_form->labISP->size(), QSize(177, 128));
}

void TestUtilityWindow::menuWorksFromTheKeyboard_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Tab goes from item to item and on to Close; Return or Space starts the focused item, and
// Return on Close (now "Main Menu") comes back.
void TestUtilityWindow::menuWorksFromTheKeyboard() {
    QFETCH(int, key);
    // QApplication::focusWidget() is null while no window of the program is active, so the key
    // presses below would have no target without this wait.
    m_form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    m_form->labISP->setFocus();
    QList<QWidget*> reached{QApplication::focusWidget()};
    // Five widgets have to be reached from labISP; six presses leave room for one other stop. Only
    // membership is checked below, not the order.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    const QList<QWidget*> items{m_form->labAdmin, m_form->labWireless, m_form->labDiagnostics,
                                m_form->labInternetPingTest, m_form->btnClose};
    for (QWidget* item : items)
        QVERIFY2(reached.contains(item), qPrintable(item->objectName()));
    m_form->labAdmin->setFocus();
    saveScreenshot(m_form, QStringLiteral("utility_menu_focus"));
    QTest::keyClick(m_form->labAdmin, Qt::Key(key));
    // The item's tag is the index of the page it opens, which the menu table gives as 3 for
    // labAdmin.
    QCOMPARE(m_form->noteBookUtil->currentIndex(), m_form->labAdmin->tag());
    m_form->btnClose->setFocus();
    QTest::keyClick(m_form->btnClose, Qt::Key_Return);
    QCOMPARE(m_form->noteBookUtil->currentIndex(), 0);
}

// Help-desk mode: the two companion windows come at the first activation, every page shows its
// topic, and nothing reaches the router.
void TestUtilityWindow::helpDeskCompanionsAndPageTopics() {
    // Replaces the fixture from init(), because the mode has to be in the ini before the panel
    // starts. The old m_form must not be used from here until startPanel() returns a new one.
    m_panel = std::make_unique<PanelFixture>();
    m_panel->setIni(QStringLiteral("INFO"), QStringLiteral("HelpDesk"), QStringLiteral("True"));
    QVERIFY(m_panel->startRouter());
    QDir::setCurrent(m_panel->run.kit.kitPath());
    m_form = m_panel->startPanel();
    QVERIFY(m_form != nullptr);
    AppContext& context = m_panel->routewise->context();
    // Sent directly, so the handler has run when sendEvent() returns and the test doesn't depend
    // on the window manager.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(m_form, &activation);
    TfrmHelpDeskInfo* info = m_form->helpDeskInfo();
    QVERIFY(info != nullptr);
    QVERIFY(info->isVisible());
    QCOMPARE(info->height(), 30);
    // QRect::bottom() is top + height - 1, so with a height of 30 the info window's last row is
    // top + 29 and the form's frame starts on the next one. The same + 1 applies to right() below.
    QCOMPARE(info->geometry().bottom() + 1, m_form->frameGeometry().top());
    QCOMPARE(info->x(), m_form->frameGeometry().left());
    TfrmApplicationHints* hints = m_form->applicationHints();
    QVERIFY(hints->isVisible());
    QCOMPARE(hints->height(), m_form->frameGeometry().height());
    QCOMPARE(hints->x(), m_form->frameGeometry().right() + 1);
    QCOMPARE(context.LastHelpTopic, 13);
    // A second activation makes no second pair.
    QApplication::sendEvent(m_form, &activation);
    QCOMPARE(m_form->helpDeskInfo(), info);
    const QList<std::pair<PictureButton*, int>> topics = {{m_form->labISP, 18},
                                                          {m_form->labAdmin, 31},
                                                          {m_form->labWireless, 40},
                                                          {m_form->labDiagnostics, 43}};
    // Each page sets its own topic and the return to the menu brings back 13, so a page that
    // failed to set one would show up as 13.
    for (const auto& [label, topic] : topics) {
        m_form->menuitemClic(label);
        QCOMPARE(context.LastHelpTopic, topic);
        m_form->btnCloseClick();
        QCOMPARE(context.LastHelpTopic, 13);
    }
    m_form->menuitemClic(m_form->labISP);
    // Both fields are filled, so an empty entry can't be the reason why the submit sends nothing
    // and shows no message.
    m_form->ispPage->editUserName->setText(QStringLiteral("x"));
    m_form->ispPage->editPassword->setText(QStringLiteral("y"));
    m_form->ispPage->btnSubmitUsernamePasswordClick();
    QVERIFY(m_panel->commandsSinceLogon().isEmpty());
    QVERIFY(m_panel->run.presenter.shownNumbers().isEmpty());
    QCOMPARE(helpContext(m_form->ispPage->editPassword), 16);
    // The pointer on a menu item shows its topic in the run's hint window, leaving it the default.
    QCOMPARE(hints, m_panel->routewise->applicationHints());
    // Back to the menu first: on a page the button carries topic 12, and the last hover check
    // expects the 11 it has as "Close".
    m_form->btnCloseClick();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_form->labISP, &enter);
    // Hovering uses the item's own topic, 6, not the 18 of the page it opens. Leaving sets 0
    // rather than the menu's 13.
    QCOMPARE(context.LastHelpTopic, 6);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(m_form->labISP, &leave);
    QCOMPARE(context.LastHelpTopic, 0);
    QApplication::sendEvent(m_form->btnClose, &enter);
    QCOMPARE(context.LastHelpTopic, 11);
    saveScreenshot(info, QStringLiteral("utility_helpdesk_info"));
    saveScreenshot(hints, QStringLiteral("utility_helpdesk_hints"));
}

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file and not in a header.
QTEST_MAIN(TestUtilityWindow)
#include "test_utilitywindow.moc"
