#include "app/routewise/gradientbar.h"
#include "app/routewise/tfrmconnectingtorouter.h"
#include "app/routewise/tfrmrouterlogin.h"
#include "config/storedadminpassword.h"
#include "messages/helpcontext.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "platform/appmessages.h"
#include "router/routersession.h"
#include "router/ttestresults.h"
#include "sim/simthread.h"
#include "tests/router/routertesthelpers.h"
#include "tests/startup/kitfixture.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/simpacing.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// The logon dialog and the splash, against the simulator.
class TestLogonDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void controlsAndInitialContents();
    void okLogsOnClosesAndStoresThePassword();
    void okIsDisabledWithAnHourglassWhileLoggingOn();
    void failures_data();
    void failures();
    void cancelClearsBothModes_data();
    void cancelClearsBothModes();
    void cancelDuringALogonClosesWhenItReturns();
    void helpDeskModeShowsTheExampleAndLogsOnWithoutRouter();
    void closingFreesTheHelpDeskInfoWindow_data();
    void closingFreesTheHelpDeskInfoWindow();
    void splash();

private:
    void makeDialog();
    TfrmApplicationHints& enterHelpDeskMode();

    SimThread m_sim;
    KitFixture m_kit;
    std::unique_ptr<AppContextFixture> m_app;
    std::unique_ptr<RouterSession> m_session;
    TTestResults m_result;
    std::unique_ptr<TfrmRouterLogin> m_dialog;
    std::unique_ptr<TfrmApplicationHints> m_hints;
};

void TestLogonDialog::initTestCase() {
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    m_kit.setIni(QStringLiteral("RouterIP"), m_sim.address());
}

void TestLogonDialog::init() {
    m_sim.setFaults({});
    m_sim.clearTranscript();
    makeDialog();
}

void TestLogonDialog::makeDialog() {
    m_app = std::make_unique<AppContextFixture>();
    catchUpBeforeEveryPass(m_app->pacer, m_sim);
    m_app->useIni(m_kit.path(QStringLiteral("setup.ini")));
    m_app->context.UtilityMode = true;
    m_session = std::make_unique<RouterSession>(m_app->pacer);
    m_result = TTestResults{};
    m_dialog = std::make_unique<TfrmRouterLogin>(m_app->context, *m_session, m_result);
}

// Help-desk mode, with the run's hint window as the start-up hands it to the dialog.
TfrmApplicationHints& TestLogonDialog::enterHelpDeskMode() {
    m_app->context.HelpDeskMode = true;
    m_hints = std::make_unique<TfrmApplicationHints>(m_app->context);
    m_dialog->setApplicationHints(m_hints.get());
    return *m_hints;
}

void TestLogonDialog::cleanup() {
    m_dialog.reset();
    m_hints.reset();
    m_session.reset();
}

void TestLogonDialog::controlsAndInitialContents() {
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Logon"));
    QCOMPARE(m_dialog->size(), QSize(296, 149));
    QVERIFY(m_dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(m_dialog->Label1->text(), QStringLiteral("Enter Router IP Address :"));
    QVERIFY(m_dialog->Label1->font().bold());
    QCOMPARE(m_dialog->Label2->text(), QStringLiteral("Enter Router Password :"));
    QCOMPARE(m_dialog->editIPAddress->text(), QStringLiteral("0.0.0.0"));
    QCOMPARE(m_dialog->tempEdit->text(), QStringLiteral("  10   .   0   .   0   .   2"));
    QVERIFY(m_dialog->tempEdit->isHidden());
    QVERIFY(m_dialog->tempEdit->isReadOnly());
    QCOMPARE(m_dialog->editAdminPassword->text(), QStringLiteral("kelpy"));
    QCOMPARE(m_dialog->editAdminPassword->echoMode(), QLineEdit::Password);
    QCOMPARE(m_dialog->btnOK->text(), QStringLiteral("OK"));
    QCOMPARE(m_dialog->BitBtn1->text(), QStringLiteral("Cancel"));
    const QList<std::pair<QWidget*, int>> contexts = {{m_dialog->editIPAddress, 1},
                                                      {m_dialog->tempEdit, 1},
                                                      {m_dialog->editAdminPassword, 2},
                                                      {m_dialog->btnOK, 3},
                                                      {m_dialog->BitBtn1, 4}};
    for (const auto& [control, number] : contexts)
        QCOMPARE(helpContext(control), number);

    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QCOMPARE(m_dialog->editIPAddress->text(), m_sim.address());
    // The address takes four numbers and a port, nothing else.
    m_dialog->editIPAddress->clear();
    QTest::keyClicks(m_dialog->editIPAddress, QStringLiteral("192.168.1.254x:23"));
    QCOMPARE(m_dialog->editIPAddress->text(), QStringLiteral("192.168.1.254:23"));
    m_dialog->editIPAddress->setText(m_sim.address());
    saveScreenshot(m_dialog.get(), QStringLiteral("routewise_logon_dialog"));
}

void TestLogonDialog::okLogsOnClosesAndStoresThePassword() {
    m_dialog->show();
    QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    QVERIFY(m_result.logonOk);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_sim.transcript(), (QStringList{"admin", "kelpy", "system info"}));
    QCOMPARE(m_app->secrets.secrets().value(storedAdminPasswordName(m_app->context)),
             QStringLiteral("kelpy"));
    QVERIFY(m_app->presenter.shownNumbers().isEmpty());
    QVERIFY(m_app->context.UtilityMode);
    QVERIFY(m_session->RouterConnected());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestLogonDialog::okIsDisabledWithAnHourglassWhileLoggingOn() {
    m_dialog->show();
    bool disabled = false;
    bool hourglass = false;
    bool saysSo = false;
    QTimer::singleShot(20, [&] {
        disabled = !m_dialog->btnOK->isEnabled() && m_dialog->BitBtn1->isEnabled();
        saysSo = m_dialog->labLoggingOn->isVisible();
        saveScreenshot(m_dialog.get(), QStringLiteral("routewise_logging_on"));
        hourglass = QApplication::overrideCursor() != nullptr &&
                    QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    });
    QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    QVERIFY(disabled);
    QVERIFY(hourglass);
    QVERIFY(saysSo);
    QVERIFY(!m_dialog->labLoggingOn->isVisible());
}

void TestLogonDialog::failures_data() {
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<int>("message");
    // Empty: the simulator's address, as the kit names it.
    QTest::addColumn<QString>("address");
    QTest::newRow("refused password") << true << AppMessage::LogonPasswordRefused << QString();
    QTest::newRow("no answer") << false << AppMessage::RouterNotReachable
                               << QStringLiteral("127.0.0.1:") + QString::number(closedPort());
    QTest::newRow("no router address")
        << false << AppMessage::RouterNotReachable << QStringLiteral("127.0.0.1:0");
}

void TestLogonDialog::failures() {
    QFETCH(bool, refuse);
    QFETCH(int, message);
    QFETCH(QString, address);
    SimFaults faults;
    faults.refusePassword = refuse;
    m_sim.setFaults(faults);
    m_dialog->show();
    if (!address.isEmpty())
        m_dialog->editIPAddress->setText(address);
    QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    QCOMPARE(m_app->presenter.shownNumbers(), QList<int>{message});
    QVERIFY(m_dialog->isVisible());
    QVERIFY(m_dialog->btnOK->isEnabled());
    QCOMPARE(m_result.logonRefused, refuse);
    QVERIFY(m_app->secrets.writes().isEmpty());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    if (refuse)
        QCOMPARE(m_sim.transcript(), (QStringList{"admin", "kelpy"}));
}

void TestLogonDialog::cancelClearsBothModes_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestLogonDialog::cancelClearsBothModes() {
    QFETCH(bool, closeBox);
    m_app->context.WizardMode = true;
    m_dialog->show();
    if (closeBox)
        m_dialog->close();
    else
        QTest::mouseClick(m_dialog->BitBtn1, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_app->context.WizardMode);
    QVERIFY(!m_app->context.UtilityMode);
    QVERIFY(m_sim.transcript().isEmpty());
}

void TestLogonDialog::cancelDuringALogonClosesWhenItReturns() {
    SimFaults faults;
    faults.refusePassword = true;
    m_sim.setFaults(faults);
    m_dialog->show();
    bool stillOpen = false;
    QTimer::singleShot(20, [&] {
        QTest::mouseClick(m_dialog->BitBtn1, Qt::LeftButton);
        stillOpen = m_dialog->isVisible();
    });
    QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    QVERIFY(stillOpen);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(!m_app->context.UtilityMode);
    QVERIFY(m_app->presenter.shownNumbers().isEmpty());
}

void TestLogonDialog::helpDeskModeShowsTheExampleAndLogsOnWithoutRouter() {
    const TfrmApplicationHints& hints = enterHelpDeskMode();
    m_dialog->show();
    m_dialog->activateWindow();
    QTRY_VERIFY(m_dialog->helpDeskInfo() != nullptr);
    QVERIFY(m_dialog->helpDeskInfo()->isVisible());
    QVERIFY(hints.isVisible());
    QCOMPARE(hints.height(), m_dialog->frameGeometry().height());
    QCOMPARE(hints.y(), m_dialog->frameGeometry().top());
    QVERIFY(m_dialog->editIPAddress->isHidden());
    QVERIFY(m_dialog->tempEdit->isVisible());
    QVERIFY(m_dialog->editAdminPassword->isReadOnly());
    saveScreenshot(m_dialog.get(), QStringLiteral("routewise_logon_dialog_helpdesk"));
    QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(m_result.logonOk);
    QVERIFY(m_sim.transcript().isEmpty());
    QCOMPARE(m_app->secrets.secrets().value(storedAdminPasswordName(m_app->context)),
             QStringLiteral("kelpy"));
}

void TestLogonDialog::closingFreesTheHelpDeskInfoWindow_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("activatedFirst");
    QTest::newRow("OK") << QStringLiteral("OK") << true;
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << true;
    QTest::newRow("close box") << QStringLiteral("close box") << true;
    // The window system may report the activation only after a quick OK has closed the dialog.
    QTest::newRow("OK before the activation") << QStringLiteral("OK") << false;
}

// The utility window opens its own; the dialog's must neither outlive it nor come back.
void TestLogonDialog::closingFreesTheHelpDeskInfoWindow() {
    QFETCH(QString, way);
    QFETCH(bool, activatedFirst);
    enterHelpDeskMode();
    m_dialog->show();
    if (activatedFirst) {
        m_dialog->activateWindow();
        QTRY_VERIFY(m_dialog->helpDeskInfo() != nullptr);
    }
    const QPointer<TfrmHelpDeskInfo> info = m_dialog->helpDeskInfo();
    if (way == QLatin1String("OK"))
        QTest::mouseClick(m_dialog->btnOK, Qt::LeftButton);
    else if (way == QLatin1String("Cancel"))
        QTest::mouseClick(m_dialog->BitBtn1, Qt::LeftButton);
    else
        m_dialog->close();
    QVERIFY(!m_dialog->isVisible());
    QVERIFY(info.isNull());
    QTest::qWait(100);
    QCOMPARE(m_dialog->helpDeskInfo(), nullptr);
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.begin(), windows.end(), [](QWidget* window) {
        return qobject_cast<TfrmHelpDeskInfo*>(window) != nullptr;
    }));
}

void TestLogonDialog::splash() {
    QApplication::setWindowIcon(QIcon(m_kit.path(QStringLiteral("images/app_icon.png"))));
    TfrmConnectingToRouter splash;
    QCOMPARE(splash.size(), QSize(377, 143));
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(splash.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(splash.labInfo->text(),
             QStringLiteral("Establishing a connection with your router. This might take several "
                            "seconds."));
    QVERIFY(splash.labInfo->font().bold());
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QVERIFY(!splash.image->pixmap().isNull());
    const int phase = splash.bar->phase();
    QTRY_VERIFY(splash.bar->phase() != phase);
    saveScreenshot(&splash, QStringLiteral("routewise_connecting_splash"));
}

QTEST_MAIN(TestLogonDialog)
#include "test_logondialog.moc"
