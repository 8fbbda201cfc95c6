#include "messages/activityindicator.h"
#include "messages/tfrmprogress.h"
#include "tests/support/screenshot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTest>

class TestTfrmProgress : public QObject {
    Q_OBJECT

private slots:
    void looksAsDesigned();
    void everyShowStartsEmpty();
    void positionStopsAtTheEnds();
    void closeHidesIt();
    void activityTurnsWithTheClock();
};

void TestTfrmProgress::looksAsDesigned() {
    TfrmProgress progress;
    progress.show(QStringLiteral("Saving ISP information..."), 500);
    progress.setPosition(180);
    QCOMPARE(progress.size(), QSize(310, 84));
    QVERIFY(progress.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(progress.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(progress.info()->pos(), QPoint(8, 16));
    QVERIFY(progress.info()->font().bold());
    QCOMPARE(progress.bar()->geometry(), QRect(8, 40, 266, 22));
    // A sign of life beside the bar, and corners cut away rather than painted black.
    QVERIFY(progress.activity()->isVisible());
    QCOMPARE(progress.activity()->geometry().left(), progress.bar()->geometry().right() + 7);
    QVERIFY(!progress.mask().contains(QPoint(0, 0)));
    QVERIFY(!progress.mask().contains(QPoint(309, 83)));
    QVERIFY(progress.mask().contains(QPoint(155, 42)));
    QVERIFY(!progress.testAttribute(Qt::WA_TranslucentBackground));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(qAbs(progress.geometry().center().x() - screen.center().x()) <= 1);
    saveScreenshot(&progress, QStringLiteral("progress"));
}

void TestTfrmProgress::everyShowStartsEmpty() {
    TfrmProgress progress;
    progress.show(QStringLiteral("Reading wireless settings..."), 50);
    progress.setPosition(40);
    progress.close();
    progress.show(QStringLiteral("Saving information to ADSL Router...."), 180);
    QCOMPARE(progress.position(), 0);
    QCOMPARE(progress.bar()->maximum(), 180);
    QCOMPARE(progress.info()->text(), QStringLiteral("Saving information to ADSL Router...."));
    // Shown again while still open: empty again.
    progress.advance();
    progress.show(QStringLiteral("Again"), 10);
    QCOMPARE(progress.position(), 0);
}

void TestTfrmProgress::positionStopsAtTheEnds() {
    TfrmProgress progress;
    progress.show(QStringLiteral("x"), 180);
    progress.setPosition(170);
    for (int pass = 0; pass < 3; ++pass)
        progress.setPosition(progress.position() + 10);
    QCOMPARE(progress.position(), 180);
    progress.advance();
    QCOMPARE(progress.position(), 180);
    progress.setPosition(-5);
    QCOMPARE(progress.position(), 0);
}

void TestTfrmProgress::closeHidesIt() {
    TfrmProgress progress;
    Progress& seam = progress;
    seam.show(QStringLiteral("x"), 10);
    QVERIFY(progress.isVisible());
    seam.close();
    QVERIFY(!progress.isVisible());
    QVERIFY(!progress.testAttribute(Qt::WA_QuitOnClose));
}

// Whatever the bar does, each repaint a second apart shows the ring turned on.
void TestTfrmProgress::activityTurnsWithTheClock() {
    TfrmProgress progress;
    progress.show(QStringLiteral("Saving information to ADSL Router...."), 180);
    const int first = progress.activity()->leadingDot();
    QTRY_VERIFY(progress.activity()->leadingDot() != first);
}

QTEST_MAIN(TestTfrmProgress)
#include "test_tfrmprogress.moc"
