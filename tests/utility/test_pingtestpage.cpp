/*
 * Runs the ping page inside the whole utility window, with init building a fresh router, window
 * and page for each test and cleanup dropping them. The tests act through the page's widgets and
 * then read its results box, the message of the program's end or the simulator's transcript. A
 * click on the start button returns when the ping test is over, so results can be read straight
 * after it. The handle comes from the system unless a test replaces the page's way of opening it.
 */
#include "feedback/mainusercommunication.h"
#include "platform/pinger.h"
#include "tests/startup/modalanswer.h"
#include "tests/support/screenshot.h"
#include "tests/utility/panelfixture.h"
#include "utility/pingtestpage.h"
#include "utility/tfrmmain.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The Internet ping test page: its text for a name that does not resolve and for loopback, the
// end of the program without an ICMP handle, and the support form.
class TestPingTestPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void unresolvableNameIsReported();
    void enterKeyPingsLoopback();
    void entryClearsTheResults();
    void noIcmpHandleEndsTheProgramWithCode2();
    void supportButtonOpensTheSupportForm();

private:
    QStringList results() const;

    // Holds the run that m_form and m_page belong to. Those two are borrowed, are set again by
    // init, and must not be used once cleanup has reset this.
    std::unique_ptr<PanelFixture> m_panel;
    TfrmMain* m_form = nullptr;
    PingTestPage* m_page = nullptr;
};

void TestPingTestPage::init() {
    m_panel = std::make_unique<PanelFixture>();
    QVERIFY(m_panel->startRouter());
    m_form = m_panel->startPanel();
    QVERIFY(m_form != nullptr);
    m_form->menuitemClic(m_form->labInternetPingTest);
    m_page = m_form->pingPage;
}

void TestPingTestPage::cleanup() {
    m_panel.reset();
}

QStringList TestPingTestPage::results() const {
    return m_page->memoResults->toPlainText().split(u'\n');
}

void TestPingTestPage::unresolvableNameIsReported() {
    // This temporary Pinger only finds out whether the system grants a handle; the page works with
    // its own.
    if (!Pinger().open())
        QSKIP("this system gives no ICMP handle");
    m_page->editPingAddress->setText(QStringLiteral("nowhere.invalid"));
    QTest::mouseClick(m_page->btnStartPingTest, Qt::LeftButton);
    const QStringList text = results();
    // The page uses the real clock, so the date line is checked by its start and the rest exactly.
    QVERIFY(text.first().startsWith(QStringLiteral("Date : ")));
    QCOMPARE(text.mid(1), (QStringList{QString(),
                                       QStringLiteral("Ping request could not find host "
                                                      "nowhere.invalid"),
                                       QStringLiteral("Please check the name and try again."),
                                       QString(), QStringLiteral("Ping test done.")}));
    // The page must be usable again after a failed look-up: button enabled, busy cursor gone.
    QVERIFY(m_page->btnStartPingTest->isEnabled());
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestPingTestPage::enterKeyPingsLoopback() {
    if (!Pinger().open())
        QSKIP("this system gives no ICMP handle");
    m_page->editPingAddress->setText(QStringLiteral("127.0.0.1"));
    // Return in the address field has to start the test just as the button does.
    QTest::keyClick(m_page->editPingAddress, Qt::Key_Return);
    const QStringList text = results();
    QCOMPARE(text.at(2), QStringLiteral("Pinging 127.0.0.1 [127.0.0.1] with 32 bytes of data:"));
    QCOMPARE(text.at(8), QStringLiteral("    Packets: Sent = 4, Received = 4 Lost = 0 (0% loss)"));
    QCOMPARE(text.last(), QStringLiteral("Ping test done."));
    // The pacer serves the whole run, so the pauses of 500 are counted instead of comparing its
    // full list.
    QCOMPARE(m_panel->run.pacer.countOf(500), 4);
    QVERIFY(m_page->btnStartPingTest->isEnabled());
    saveScreenshot(m_form, QStringLiteral("utility_ping_loopback"));
}

void TestPingTestPage::entryClearsTheResults() {
    m_page->editPingAddress->setText(QStringLiteral("example"));
    m_page->memoResults->setPlainText(QStringLiteral("old"));
    // init has already entered the page, so it must be closed and entered again for the clearing
    // on entry to happen.
    m_form->btnCloseClick();
    m_form->menuitemClic(m_form->labInternetPingTest);
    QVERIFY(m_page->editPingAddress->text().isEmpty());
    QVERIFY(m_page->memoResults->toPlainText().isEmpty());
    QCOMPARE(m_page->labKalvorSupportLine->text(), QStringLiteral("0800 765 432"));
    QCOMPARE(m_page->labRouterSupportLine->text(), QStringLiteral("0800 123 456"));
    QVERIFY(!m_page->btnCustomerFeedback->isVisible());
    saveScreenshot(m_form, QStringLiteral("utility_ping_empty"));
}

// The closing steps still run: the session logs out before the program ends.
void TestPingTestPage::noIcmpHandleEndsTheProgramWithCode2() {
    // Replaces the opening of the handle, so this case runs the same on systems that do grant one.
    m_page->setOpenHandle([](Pinger&) { return false; });
    m_page->editPingAddress->setText(QStringLiteral("127.0.0.1"));
    QTest::mouseClick(m_page->btnStartPingTest, Qt::LeftButton);
    // The end arrives through the event loop, hence the waiting comparison. The list must hold the
    // one code 2, so a second end would fail too.
    QTRY_COMPARE(m_panel->programEnds, QList<int>{2});
    QVERIFY(!m_form->isVisible());
    QTRY_COMPARE(m_panel->sim.transcript().last(), QStringLiteral("user logout"));
    // The date line and the blank after it; nothing is added once the handle is refused.
    QCOMPARE(results().size(), 2);
}

void TestPingTestPage::supportButtonOpensTheSupportForm() {
    QString opened;
    // Must be set before the click, because the modal form keeps the click from returning until
    // reject() closes it. The class name is carried out and compared afterwards, since a failing
    // QCOMPARE in the lambda would leave only the lambda.
    whenModalShows([&opened](QWidget* modal) {
        opened = QString::fromLatin1(modal->metaObject()->className());
        saveScreenshot(modal, QStringLiteral("utility_support_form"));
        static_cast<QDialog*>(modal)->reject();
    });
    QTest::mouseClick(m_page->btnRequestSupport, Qt::LeftButton);
    QCOMPARE(opened, QStringLiteral("TfrmMainUserCommunication"));
    QVERIFY(m_form->isVisible());
}

QTEST_MAIN(TestPingTestPage)
#include "test_pingtestpage.moc"
