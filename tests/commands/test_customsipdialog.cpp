/*
 * Tests the dialog for custom SIP settings, both as a widget filled directly and through the modal
 * call that edits a settings record. The direct tests look at the shown values, the room for host
 * names, the labels, the hints and the help numbers, and send hover events to the controls. The
 * modal test has to queue its answer before it opens the dialog, since the call returns only once
 * a button has closed it. The controls are found by object name, so renaming one in the dialog
 * breaks the tests here.
 */
#include "router/commands/tfrmcustomvoipsettings.h"
#include "tests/support/screenshot.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

namespace {

// The ports 5080 and 5081 and the refresh of 600 differ on purpose from the 5060 and 3600 the
// dialog shows, so a test can tell a fixed value from one taken over from here.
TVoIPSetings providerSettings() {
    TVoIPSetings source;
    source.registrar = QStringLiteral("sip.provider.example");
    source.registrarPort = QStringLiteral("5080");
    source.regExpires = QStringLiteral("600");
    source.userDomain = QStringLiteral("provider.example");
    source.outboundProxy = QStringLiteral("proxy.provider.example");
    source.outboundProxyPort = QStringLiteral("5081");
    return source;
}

// Gives null when the dialog has no line edit of that name; the callers use the result unchecked,
// so a wrong name crashes the test instead of failing it.
QLineEdit* field(QWidget* dialog, const char* name) {
    return dialog->findChild<QLineEdit*>(QLatin1String(name));
}

// Works the modal dialog once it is up: types into the registrar and presses `button`.
void answerDialog(const char* button, const QString& registrar) {
    // A timer of 0 ms fires once an event loop runs, which here is the dialog's own, so this must
    // be called before the dialog opens. `registrar` is copied into the lambda, but `button` is
    // only a pointer and must still be valid by then, as a string literal is.
    QTimer::singleShot(0, [button, registrar] {
        auto* dialog = qobject_cast<TfrmCustomVoIPSettings*>(QApplication::activeModalWidget());
        // A failure here leaves only the lambda; the test function itself goes on.
        QVERIFY(dialog != nullptr);
        field(dialog, "editResistar")->setText(registrar);
        field(dialog, "editExpire")->setText(QStringLiteral("120"));
        // Clicked last, since the click ends the dialog and the fields must hold their new texts
        // by then.
        dialog->findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

} // namespace

class TestCustomSipDialog : public QObject {
    Q_OBJECT

private slots:
    void showsFixedPortsAndRefresh();
    void controlsCarryHintsAndHelpNumbers_data();
    void controlsCarryHintsAndHelpNumbers();
    void labelsAndButtons();
    void okAndCancelBothTakeTheFields_data();
    void okAndCancelBothTakeTheFields();
    void hoverShowsHelpTopicsInHelpDeskMode();
};

void TestCustomSipDialog::showsFixedPortsAndRefresh() {
    TfrmCustomVoIPSettings dialog;
    dialog.fill(QStringLiteral("Custom Settings for Line 1"), providerSettings());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Custom Settings for Line 1"));
    QCOMPARE(field(&dialog, "editResistar")->text(), QStringLiteral("sip.provider.example"));
    // The source says 5080 here, and 600 for the refresh below; neither is shown.
    QCOMPARE(field(&dialog, "editRegistarPort")->text(), QStringLiteral("5060"));
    QCOMPARE(field(&dialog, "editExpire")->text(), QStringLiteral("3600"));
    QCOMPARE(field(&dialog, "editUserDomain")->text(), QStringLiteral("provider.example"));
    QCOMPARE(field(&dialog, "editOutProxyAddress")->text(),
             QStringLiteral("proxy.provider.example"));
    QCOMPARE(field(&dialog, "editOutProxyPort")->text(), QStringLiteral("5060"));
    // The width may grow beyond 329, while the height has to be exactly 230.
    QVERIFY(dialog.width() >= 329);
    QCOMPARE(dialog.height(), 230);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
    dialog.show();
    // The field widths measured below are settled only once the window has been laid out and
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Host names show whole.
    for (const char* name : {"editResistar", "editUserDomain", "editOutProxyAddress"}) {
        const QLineEdit* edit = field(&dialog, name);
        // The width left for text: the frame on both sides and 4 more pixels come off. With a
        // frame of 2, a field 200 wide leaves 200 - 4 - 4 = 192.
        const int room =
            edit->width() - 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4;
        // Measured in the field's own font, with a sample of 24 characters, longer than any of the
        // host names filled in above.
        QVERIFY2(edit->fontMetrics().horizontalAdvance(
                     QStringLiteral("sip.provider.example.net")) <= room,
                 name);
    }
    saveScreenshot(&dialog, QStringLiteral("custom-sip-settings"));
}

// One row for each control, with help numbers running from 44 to 51. The hints are compared letter
// by letter, so a text changed in the dialog has to change here as well.
void TestCustomSipDialog::controlsCarryHintsAndHelpNumbers_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("helpNumber");
    QTest::addColumn<QString>("hint");
    QTest::newRow("registrar")
        << QStringLiteral("editResistar") << 44
        << QStringLiteral("You must enter the Registar address as assigned by your VoIP Service "
                          "Provider. This can be either the IP address or DNS name of the SIP "
                          "server.");
    QTest::newRow("registrar port")
        << QStringLiteral("editRegistarPort") << 45
        << QStringLiteral(
               "You must enter the Registar Port as indicated by your VoIP Service Provider.");
    QTest::newRow("refresh")
        << QStringLiteral("editExpire") << 46
        << QStringLiteral("You must enter the Registration Refresh time in seconds as indicated "
                          "by your VoIP Service Provider. This is the interval at which the SIP "
                          "client refreshes its location/registration with the SIP server.");
    QTest::newRow("domain")
        << QStringLiteral("editUserDomain") << 47
        << QStringLiteral(
               "You must enter the User Domain as indicated by their VoIP Service Provider.");
    QTest::newRow("proxy")
        << QStringLiteral("editOutProxyAddress") << 48
        << QStringLiteral("You must enter the Outbound Proxy Address as indicated by your VoIP "
                          "Service Provider. This can also be an IP address or DNS name.");
    QTest::newRow("proxy port") << QStringLiteral("editOutProxyPort") << 49
                                << QStringLiteral("You must enter the Outbound Proxy Port as "
                                                  "indicated by your VoIP Service Provider.");
    QTest::newRow("OK") << QStringLiteral("btnOK") << 50 << QString();
    QTest::newRow("Cancel") << QStringLiteral("btnCancel") << 51 << QString();
}

void TestCustomSipDialog::controlsCarryHintsAndHelpNumbers() {
    QFETCH(QString, control);
    QFETCH(int, helpNumber);
    QFETCH(QString, hint);
    TfrmCustomVoIPSettings dialog;
    // Looked up as a plain QWidget, because the rows name both line edits and buttons.
    auto* widget = dialog.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->toolTip(), hint);
    // A control without this property would give 0, which no row expects.
    QCOMPARE(widget->property("helpNumber").toInt(), helpNumber);
}

void TestCustomSipDialog::labelsAndButtons() {
    TfrmCustomVoIPSettings dialog;
    QStringList labels;
    for (const char* name : {"labRegistrar", "labRegistrarPort", "labExpire", "labUserDomain",
                             "labOutProxyAddress", "labOutProxyPort"})
        labels.append(dialog.findChild<QLabel*>(QLatin1String(name))->text());
    // Same order as the names above. Blanks count as well: the first text ends in one after its
    // colon.
    QCOMPARE(labels, (QStringList{QStringLiteral("Registrar Address(or Hostname) : "),
                                  QStringLiteral("Registrar Port :"),
                                  QStringLiteral("Registration Refresh :"),
                                  QStringLiteral("User Domain/Realm :"),
                                  QStringLiteral("Outbound Proxy Address :"),
                                  QStringLiteral("Outbound Proxy Port :")}));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->text(),
             QStringLiteral("Cancel"));
}

void TestCustomSipDialog::okAndCancelBothTakeTheFields_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("OK") << QStringLiteral("btnOK");
    QTest::newRow("Cancel") << QStringLiteral("btnCancel");
}

void TestCustomSipDialog::okAndCancelBothTakeTheFields() {
    QFETCH(QString, button);
    // Starts with the provider's 5080, 600 and 5081, so the values compared below can only have
    // come out of the dialog.
    TVoIPSetings line2 = providerSettings();
    // Picks one of two literals instead of converting `button`, whose temporary bytes would be
    // gone when the timer fires.
    answerDialog(button == QLatin1String("btnOK") ? "btnOK" : "btnCancel",
                 QStringLiteral("typed.example"));
    EditCustomSipSettings(QStringLiteral("Custom Settings for Line 2"), providerSettings(), line2);
    // Both buttons give the same result: the registrar and the 120 as typed, the domain and proxy
    // as filled in, and the ports as the fixed 5060.
    QCOMPARE(line2.registrar, QStringLiteral("typed.example"));
    QCOMPARE(line2.registrarPort, QStringLiteral("5060"));
    QCOMPARE(line2.regExpires, QStringLiteral("120"));
    QCOMPARE(line2.userDomain, QStringLiteral("provider.example"));
    QCOMPARE(line2.outboundProxy, QStringLiteral("proxy.provider.example"));
    QCOMPARE(line2.outboundProxyPort, QStringLiteral("5060"));
}

void TestCustomSipDialog::hoverShowsHelpTopicsInHelpDeskMode() {
    // Declared before the dialog and so destroyed after it: the callbacks hold a reference to this
    // list.
    QList<int> topics;
    TfrmCustomVoIPSettings dialog;
    // The first callback gets the help number of the control entered; the second runs on leaving
    // and records 0 as a mark.
    dialog.setHelpHover(
        {[&topics](int number) { topics.append(number); }, [&topics] { topics.append(0); }});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const char* name : {"editOutProxyPort", "btnCancel"}) {
        QWidget* control = dialog.findChild<QWidget*>(QLatin1String(name));
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // Delivered directly and handled before the call returns, so no real mouse pointer and no
        // waiting is needed.
        QApplication::sendEvent(control, &enter);
        QApplication::sendEvent(control, &leave);
    }
    // Entering and leaving each control gives its number and then 0: 49 for the proxy port, 51 for
    // Cancel.
    QCOMPARE(topics, (QList<int>{49, 0, 51, 0}));
}

QTEST_MAIN(TestCustomSipDialog)
#include "test_customsipdialog.moc"
