// Start-up work put off until a window's first paint: after it, never inside it, still done for
// a window never exposed, and dropped with its window.

#include "app/routewise/afterfirstpaint.h"

#include <memory>

#include <QLabel>
#include <QPaintEvent>
#include <QTest>

namespace {

class PaintCounter final : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;
    bool painting = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        painting = true;
        QLabel::paintEvent(event);
        ++paints;
        painting = false;
    }
};

} // namespace

class TestAfterFirstPaint final : public QObject {
    Q_OBJECT

private slots:
    void runsOnceAfterTheFirstPaint() {
        QWidget window;
        auto* page = new PaintCounter(QStringLiteral("Welcome"), &window);
        int runs = 0;
        int paintsBefore = -1;
        RunAfterFirstPaint(&window, [&] {
            ++runs;
            paintsBefore = page->paints;
            QVERIFY(!page->painting);
        });
        window.show();
        QCOMPARE(runs, 0);
        QTRY_COMPARE(runs, 1);
        QVERIFY(paintsBefore >= 1);
        window.update();
        QTest::qWait(50);
        QCOMPARE(runs, 1);
    }

    void aWindowNeverShownGetsItAfterTheBound() {
        QWidget window;
        bool ran = false;
        RunAfterFirstPaint(
            &window, [&] { ran = true; }, 20);
        QTRY_VERIFY(ran);
    }

    void dropsTheWorkWithItsWindow() {
        bool ran = false;
        {
            auto window = std::make_unique<QWidget>();
            RunAfterFirstPaint(
                window.get(), [&] { ran = true; }, 20);
            window->show();
        }
        QTest::qWait(60);
        QVERIFY(!ran);
    }
};

QTEST_MAIN(TestAfterFirstPaint)
#include "test_afterfirstpaint.moc"
