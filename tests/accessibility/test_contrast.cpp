#include "app/routewise/tfrmconnectingtorouter.h"
#include "messages/focusmarkstyle.h"
#include "messages/kitpalette.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "messages/tfrmprogress.h"
#include "platform/appmessages.h"
#include "router/commands/tfrmcustomvoipsettings.h"
#include "tests/accessibility/textcontrast.h"
#include "tests/accessibility/windowopeners.h"
#include "tests/support/screenshot.h"
#include "wizard/wizardpagenames.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

// Every window and page drawn under the desktop's light scheme and under a dark one: each text
// it shows stands out from what is actually behind it.
class TestContrast final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void windowsWithoutPicturesFollowTheDesktop();
};

namespace {

QPalette g_desktop;

} // namespace

Q_DECLARE_METATYPE(Opener)

void TestContrast::initTestCase() {
    QApplication::setStyle(new FocusMarkStyle);
    g_desktop = QApplication::palette();
}

void TestContrast::cleanup() {
    QApplication::setPalette(g_desktop);
}

void TestContrast::everyTextStandsOut_data() {
    QTest::addColumn<Opener>("open");
    QTest::addColumn<bool>("dark");
    auto rows = [](const char* name, const Opener& open) {
        QTest::newRow((QByteArray(name) + " light").constData()) << open << false;
        QTest::newRow((QByteArray(name) + " dark").constData()) << open << true;
    };
    auto utility = [](const char* item) { return [item] { return utilityPage(item); }; };
    auto wizard = [](int nexts) { return [nexts] { return wizardPage(nexts); }; };
    // After the package content page, which brings the window's step list and title bar.
    auto only = [](const QString& page) {
        return [page] { return wizardPage(2, {WizardPages::PackageContent, page}); };
    };
    auto message = [](int number) { return [number] { return catalogueMessage(number); }; };
    auto feedback = [](const char* mode) {
        return [mode] { return feedbackForm(QString::fromLatin1(mode)); };
    };
    rows("logon dialog", logonDialog);
    rows("utility main menu", utility(""));
    rows("utility ISP page", utility("labISP"));
    rows("utility phone lines page", utility("labVOIP"));
    rows("utility administrator page", utility("labAdmin"));
    rows("utility wireless page", utility("labWireless"));
    rows("utility network key code", wifiCode);
    rows("utility diagnostics page", utility("labDiagnostics"));
    rows("utility ping page", utility("labInternetPingTest"));
    rows("wizard welcome page", wizard(0));
    rows("wizard package content", wizard(1));
    rows("wizard hardware installation", wizard(2));
    rows("wizard installation diagram", wizard(3));
    rows("wizard diagnostics test", wizard(4));
    rows("wizard line verification", wizard(5));
    rows("wizard router configuration", wizard(6));
    rows("wizard account test", wizard(7));
    rows("wizard phone lines", wizard(8));
    rows("wizard security", wizard(9));
    rows("wizard network card", only(WizardPages::NetworkConnectionSetup));
    rows("wizard mail account", only(WizardPages::EmailSetup));
    rows("wizard video page", wizardVideo);
    rows("wizard custom phone line settings", plainWindow<TfrmCustomVoIPSettings>);
    rows("wizard quit question", message(AppMessage::ConfirmQuit));
    rows("wizard finished note", message(AppMessage::WizardFinished));
    rows("message dialog", messageDialog);
    rows("wizard saving progress", savingProgress);
    rows("launcher", [] { return launcher(false); });
    rows("launcher sub-page", [] { return launcher(true); });
    rows("linkwell logon", linkwellLogon);
    rows("linkwell advanced settings", linkwellAdvanceSettings);
    rows("linkwell main window", linkwellMain);
    rows("feedback questionnaire", feedback("/FEEDBACK_WIZ"));
    rows("feedback help-desk form", feedback("/HELPDESK"));
    rows("feedback notice", feedback(""));
    rows("feedback contact details", contactInfo);
    rows("PC requirements report", pcReport);
    rows("hint window", kitWindow<TfrmApplicationHints>);
    rows("help-desk window", kitWindow<TfrmHelpDeskInfo>);
    rows("connecting splash", plainWindow<TfrmConnectingToRouter>);
}

void TestContrast::everyTextStandsOut() {
    QFETCH(Opener, open);
    QFETCH(bool, dark);
    if (dark)
        QApplication::setPalette(DarkDesktopScheme());
    const OpenWindow opened = open();
    QVERIFY(opened.window != nullptr);
    opened.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(opened.window));
    QCoreApplication::processEvents();
    saveScreenshot(opened.window, QStringLiteral("contrast_%1")
                                      .arg(QString::fromLatin1(QTest::currentDataTag()))
                                      .replace(u' ', u'_'));
    const QList<TextContrast> texts = textContrasts(opened.window);
    QVERIFY(!texts.isEmpty());
    QStringList faint;
    for (const TextContrast& text : texts) {
        if (text.ratio < kReadableContrast)
            faint << QStringLiteral("%1 \"%2\": %3 : 1")
                         .arg(text.control, text.text.left(40))
                         .arg(text.ratio, 0, 'f', 2);
    }
    QVERIFY2(faint.isEmpty(), qPrintable(u'\n' + faint.join(u'\n')));
}

// The logon dialog has no picture behind it: it takes the desktop's scheme.
void TestContrast::windowsWithoutPicturesFollowTheDesktop() {
    QApplication::setPalette(DarkDesktopScheme());
    const OpenWindow opened = logonDialog();
    QVERIFY(opened.window != nullptr);
    QCOMPARE(opened.window->palette().color(QPalette::Window),
             DarkDesktopScheme().color(QPalette::Window));
}

QTEST_MAIN(TestContrast)
#include "test_contrast.moc"
