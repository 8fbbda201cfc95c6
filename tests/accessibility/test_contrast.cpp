#include "messages/focusmarkstyle.h"
#include "messages/kitpalette.h"
#include "tests/accessibility/textcontrast.h"
#include "tests/accessibility/windowopeners.h"
#include "tests/support/screenshot.h"
#include "widgets/mirroredplaces.h"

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
    // As the programs show their windows, so that a run with -reverse sees them mirrored.
    MirrorPlacedControls(*qApp);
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
    for (const auto& [name, open] : everyWindow())
        rows(name, open);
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
