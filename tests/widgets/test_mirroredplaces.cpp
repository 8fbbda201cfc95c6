/*
 * Checks that controls with fixed coordinates appear at the mirrored x in a right-to-left parent,
 * while PlacedGeometry() still gives the x they were placed at. The mirroring is installed once on
 * the application and serves every test here. Each row changes the control or its parent after the
 * window is exposed, then compares both positions. The other tests cover a label in a layout,
 * which must not be mirrored twice, and the alignment of label text.
 */
#include "widgets/mirroredplaces.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

// A control a form placed at fixed coordinates, in a parent 200 wide, as the steps leave it.
class TestMirroredPlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placedControlsStandAtTheMirror_data();
    void placedControlsStandAtTheMirror();
    void layoutsAndQtsOwnPartsAreLeftAlone();
    void labelsAlignAtTheRight();
};

void TestMirroredPlaces::initTestCase() {
    MirrorPlacedControls(*qApp);
}

void TestMirroredPlaces::placedControlsStandAtTheMirror_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("shownX");
    QTest::addColumn<int>("placedX");
    const auto rtl = Qt::RightToLeft;
    QTest::newRow("left to right") << Qt::LeftToRight << "" << 10 << 10;
    // The mirror is parent width - placed x - control width: 200 - 10 - 50 = 140.
    QTest::newRow("right to left") << rtl << "" << 140 << 10;
    QTest::newRow("moved once shown") << rtl << "move" << 120 << 30;
    // The step hands back the x it read, 140, which is already mirrored. Taken for a new placement
    // it would send the control to 200 - 140 - 50 = 10.
    QTest::newRow("moved down only") << rtl << "down" << 140 << 10;
    // The right edge stays put and the control grows to the left: 200 - 10 - 60 = 130.
    QTest::newRow("made wider") << rtl << "wider" << 130 << 10;
    QTest::newRow("parent made wider") << rtl << "parent" << 240 << 10;
    QTest::newRow("turned left to right") << rtl << "turn" << 10 << 10;
    // A twin placed from PlacedGeometry() lands on the control it copies. Given the shown x
    // instead, it would be mirrored back to 10.
    QTest::newRow("placed by another") << rtl << "copy" << 140 << 10;
}

void TestMirroredPlaces::placedControlsStandAtTheMirror() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, steps);
    QFETCH(int, shownX);
    QFETCH(int, placedX);
    QWidget parent;
    parent.setLayoutDirection(direction);
    parent.resize(200, 100);
    auto* control = new QWidget(&parent);
    control->setGeometry(10, 5, 50, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    if (steps == QLatin1String("move"))
        control->move(30, 5);
    else if (steps == QLatin1String("down"))
        control->move(control->x(), 40); // as code that keeps the left it reads does
    else if (steps == QLatin1String("wider"))
        control->resize(60, 20);
    else if (steps == QLatin1String("parent"))
        parent.resize(300, 100);
    else if (steps == QLatin1String("turn"))
        parent.setLayoutDirection(Qt::LeftToRight);
    if (steps == QLatin1String("copy")) {
        auto* twin = new QWidget(&parent);
        twin->setGeometry(PlacedGeometry(control));
        twin->show();
        control = twin;
    }
    // No event loop runs between the step and this line, so the position must be corrected within
    // the call that changed it.
    QCOMPARE(control->x(), shownX);
    QCOMPARE(PlacedGeometry(control).x(), placedX);
}

void TestMirroredPlaces::layoutsAndQtsOwnPartsAreLeftAlone() {
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    parent.resize(200, 100);
    auto* row = new QHBoxLayout(&parent);
    // The layout puts the label at 150 by itself; mirroring it once more would give 200 - 150 - 40
    // = 10.
    row->setContentsMargins(10, 0, 30, 0);
    auto* inLayout = new QLabel(QStringLiteral("x"), &parent);
    inLayout->setFixedWidth(40);
    row->addWidget(inLayout);
    row->addStretch(1);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // The layout mirrors it; its left margin is now at the right.
    QCOMPARE(inLayout->x(), 200 - 10 - 40);
}

void TestMirroredPlaces::labelsAlignAtTheRight() {
    // alignment() also carries the vertical flags, so the comparisons look at the horizontal ones
    // alone.
    constexpr Qt::Alignment kSides = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter;
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    parent.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("English text"), &parent);
    label->setGeometry(0, 0, 200, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    // repaint() paints at once instead of through the event loop, so an adjustment made with the
    // painting is in place when the alignment is read.
    label->repaint();
    QCOMPARE(label->alignment() & kSides, Qt::AlignRight);
    parent.setLayoutDirection(Qt::LeftToRight);
    label->repaint();
    QCOMPARE(label->alignment() & kSides, Qt::AlignLeft);
}

QTEST_MAIN(TestMirroredPlaces)
#include "test_mirroredplaces.moc"
