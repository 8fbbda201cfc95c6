#include "app/pictures/picturefile.h"
#include "app/routewise/copyfoldertree.h"
#include "messages/helpcontext.h"
#include "messages/helphover.h"
#include "messages/helptopic.h"
#include "messages/tfrmapplicationhints.h"
#include "messages/tfrmhelpdeskinfo.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/screenshot.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

namespace {

void send(QWidget* widget, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

QString shown(const QTextBrowser* view) {
    return view->toPlainText();
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void hintWindowCannotBeClosed();
    void firstDefaultHintRendersNothing();
    void hoverProtocol();
    void hoverByHelpNumber();
    void hoverDoesNothingOutsideHelpDesk();
    void docking();
    void infoWindowExpandsAndFolds();
    void sameTopicLeavesTheInfoPage();
    void picturesResolveBesideThePage();
    void picturesAreBoundedByTheView();

private:
    AppContextFixture m_app;
    QWidget m_main;
};

void TestHelpWindows::initTestCase() {
    // The help files are found under the current folder, as the programs find them.
    QVERIFY(QDir::setCurrent(sourcePath(QStringLiteral("kit/demo"))));
    m_app.context.HelpDeskMode = true;
    QVERIFY(CopyHelpDeskPictures(sourcePath(QStringLiteral("kit/demo/")), m_app.context.TempDir,
                                 m_app.pacer));
    m_main.setWindowFlags(Qt::FramelessWindowHint);
    m_main.setGeometry(100, 100, 730, 480);
}

void TestHelpWindows::init() {
    m_app.context.LastHelpTopic = 0;
}

void TestHelpWindows::hintWindowCannotBeClosed() {
    TfrmApplicationHints hints(m_app.context);
    hints.show();
    QCOMPARE(hints.size(), QSize(190, 456));
    QCOMPARE(hints.findChild<QLabel*>("labCaption")->text(), QStringLiteral("Program Hints"));
    QVERIFY(!hints.close());
    QVERIFY(hints.isVisible());
    QVERIFY(!hints.testAttribute(Qt::WA_QuitOnClose));
}

void TestHelpWindows::firstDefaultHintRendersNothing() {
    TfrmApplicationHints hints(m_app.context);
    hints.ShowDefaultHint();
    QVERIFY(shown(hints.hintView()).isEmpty());
}

// Enter A (help number 6), leave, enter A again: topic 6, topic 0, topic 6.
void TestHelpWindows::hoverProtocol() {
    TfrmApplicationHints hints(m_app.context);
    HelpHover hover(m_app.context, &hints, WizardHelpFile());
    QPushButton next(QStringLiteral("Next"));
    hover.watch(&next, 6);
    QCOMPARE(helpContext(&next), 6);

    send(&next, QEvent::Enter);
    QVERIFY2(shown(hints.hintView()).contains(QStringLiteral("Welcome")),
             qPrintable(shown(hints.hintView())));
    send(&next, QEvent::Leave);
    QVERIFY(shown(hints.hintView()).contains(QStringLiteral("Program hints")));
    send(&next, QEvent::Enter);
    QVERIFY(shown(hints.hintView()).contains(QStringLiteral("Welcome")));

    // A help number changed while the form runs takes effect at the next entry.
    send(&next, QEvent::Leave);
    setHelpContext(&next, 52);
    send(&next, QEvent::Enter);
    QVERIFY(shown(hints.hintView()).contains(QStringLiteral("Skip")));

    hints.dockBeside(&m_main);
    hints.show();
    saveScreenshot(&hints, QStringLiteral("hints"));
}

// The callback form that dialogs below this layer report hovers through.
void TestHelpWindows::hoverByHelpNumber() {
    TfrmApplicationHints hints(m_app.context);
    HelpHover hover(m_app.context, &hints, WizardHelpFile());
    hover.showTopic(6);
    QVERIFY(shown(hints.hintView()).contains(QStringLiteral("Welcome")));
    hover.showDefaultHint();
    QVERIFY(shown(hints.hintView()).contains(QStringLiteral("Program hints")));
}

void TestHelpWindows::hoverDoesNothingOutsideHelpDesk() {
    AppContext plain;
    plain.TempDir = m_app.context.TempDir;
    TfrmApplicationHints hints(plain);
    HelpHover hover(plain, &hints, WizardHelpFile());
    QPushButton next;
    hover.watch(&next, 6);
    send(&next, QEvent::Enter);
    QVERIFY(shown(hints.hintView()).isEmpty());
    QCOMPARE(plain.LastHelpTopic, 0);
}

void TestHelpWindows::docking() {
    TfrmHelpDeskInfo info(m_app.context);
    info.dockAbove(&m_main);
    QCOMPARE(info.geometry(), QRect(100, 70, 300, 30));
    TfrmApplicationHints hints(m_app.context);
    hints.dockBeside(&m_main);
    QCOMPARE(hints.geometry(), QRect(830, 100, 190, 480));
}

void TestHelpWindows::infoWindowExpandsAndFolds() {
    TfrmHelpDeskInfo info(m_app.context);
    info.dockAbove(&m_main);
    info.show();
    info.showHelpTopic(43, WizardHelpFile());
    QCOMPARE(info.findChild<QLabel*>("Label1")->text(), QStringLiteral("  Help Desk Info"));
    QCOMPARE(info.findChild<QLabel*>("Label1")->cursor().shape(), Qt::PointingHandCursor);
    saveScreenshot(&info, QStringLiteral("helpdeskinfo-folded"));

    send(info.findChild<QLabel*>("Label1"), QEvent::Enter);
    QCOMPARE(info.geometry(), QRect(100, 70, 730, 510));
    QVERIFY(info.infoView()->isVisible());
    QVERIFY(shown(info.infoView()).contains(QStringLiteral("Protect your router")));
    saveScreenshot(&info, QStringLiteral("helpdeskinfo-open"));

    QTest::mouseClick(info.findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    QCOMPARE(info.geometry(), QRect(100, 70, 300, 30));
}

// Page topic 13 twice in a row: the second leaves the page it already shows.
void TestHelpWindows::sameTopicLeavesTheInfoPage() {
    TfrmHelpDeskInfo info(m_app.context);
    info.showHelpTopic(13, UtilHelpFile());
    const QString first = shown(info.infoView());
    QVERIFY(first.contains(QStringLiteral("Router utility")));
    QFile page(m_app.context.TempDir + QStringLiteral("temp.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<p>replaced</p>");
    page.close();
    info.showHelpTopic(13, UtilHelpFile());
    QCOMPARE(shown(info.infoView()), first);
}

void TestHelpWindows::picturesResolveBesideThePage() {
    TfrmHelpDeskInfo info(m_app.context);
    info.showHelpTopic(6, WizardHelpFile());
    const QVariant picture =
        info.infoView()->loadResource(QTextDocument::ImageResource, QUrl("Images/router.png"));
    QVERIFY(picture.isValid());
    QVERIFY(!picture.value<QImage>().isNull());
}

// A page's picture is decoded at the largest help window's size at the most; one far too large
// is refused and named, as the kit's other pictures are.
void TestHelpWindows::picturesAreBoundedByTheView() {
    TfrmHelpDeskInfo info(m_app.context);
    info.showHelpTopic(6, WizardHelpFile());
    QTextBrowser* view = info.infoView();
    const QString folder = m_app.context.TempDir + QStringLiteral("Images/");
    QImage wide(2000, 20, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QVERIFY(wide.save(folder + QStringLiteral("wide.png"), "png"));
    const QImage shown =
        view->loadResource(QTextDocument::ImageResource, QUrl("Images/wide.png")).value<QImage>();
    QCOMPARE(shown.size(), QSize(1024, 10));
    QImage large(kMaxPictureSide + 1, 1, QImage::Format_RGB32);
    large.fill(Qt::green);
    QVERIFY(large.save(folder + QStringLiteral("large.png"), "png"));
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("The picture %1large.png is not shown: %2 x 1 "
                                                   "pixels, larger than %3 x %3.")
                                        .arg(folder)
                                        .arg(kMaxPictureSide + 1)
                                        .arg(kMaxPictureSide)));
    QVERIFY(!view->loadResource(QTextDocument::ImageResource, QUrl("Images/large.png")).isValid());
}

QTEST_MAIN(TestHelpWindows)
#include "test_helpwindows.moc"
