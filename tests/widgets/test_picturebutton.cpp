/*
 * Checks a button drawn from pictures: which picture each state shows, what counts as a click,
 * where picture and caption stand, and what a screen reader is told. Solid colours stand for the
 * pictures, so reading one pixel of a grabbed image tells which is drawn and where. Pointer and
 * key events are sent straight to the button, so the tests don't depend on where the real pointer
 * is. The tables give the steps or the input and the result expected after them.
 */
#include "widgets/picturebutton.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>

namespace {

QPixmap filled(const QColor& colour) {
    QPixmap picture(20, 20);
    picture.fill(colour);
    return picture;
}

// The grabbed image is in device pixels, so the point is scaled first: at a ratio of 2, (10, 10)
// is read at (20, 20).
QColor shownAt(PictureButton& button, QPoint point) {
    return button.grab().toImage().pixelColor(point * button.devicePixelRatioF());
}

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT

private slots:
    void showsThePictureOfItsState_data();
    void showsThePictureOfItsState();
    void pressesAsAButton_data();
    void pressesAsAButton();
    void pictureStandsAtTheLeadingEdge_data();
    void pictureStandsAtTheLeadingEdge();
    void captionNamesItForReaders();
};

void TestPictureButton::showsThePictureOfItsState_data() {
    QTest::addColumn<bool>("withHover");
    QTest::addColumn<bool>("withPressed");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QColor>("shown");
    const QColor normal(Qt::red), hover(Qt::green), pressed(Qt::blue);
    QTest::newRow("at rest") << true << true << "" << normal;
    QTest::newRow("pointer over") << true << true << "enter" << hover;
    QTest::newRow("pointer gone") << true << true << "enter leave" << normal;
    QTest::newRow("pressed") << true << true << "enter press" << pressed;
    // The release happens inside the button, so the pointer is still over it and the hover picture
    // returns, not the normal one.
    QTest::newRow("released") << true << true << "enter press release" << hover;
    // The last step calls showNormal(), which must drop the hover picture although no leave event
    // has come.
    QTest::newRow("after a click") << true << true << "enter press release normal" << normal;
    // A missing pressed picture falls back to the hover picture, even though the pointer never
    // entered; without that one too, the next row expects the normal picture.
    QTest::newRow("pressed, no pressed picture") << true << false << "press" << hover;
    QTest::newRow("pressed, only one picture") << false << false << "press" << normal;
    QTest::newRow("over, no hover picture") << false << true << "enter" << normal;
}

void TestPictureButton::showsThePictureOfItsState() {
    QFETCH(bool, withHover);
    QFETCH(bool, withPressed);
    QFETCH(QString, steps);
    QFETCH(QColor, shown);
    PictureButton button;
    button.resize(60, 20);
    button.setPictures(filled(Qt::red), withHover ? filled(Qt::green) : QPixmap(),
                       withPressed ? filled(Qt::blue) : QPixmap());
    // The picture has to start at the left for this point to hit it: centred in 60 pixels it would
    // cover x 20 to 39.
    const QPoint inside(10, 10);
    // Skipping empty parts lets the "at rest" row, with no steps, run the loop zero times.
    for (const QString& step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("enter")) {
            QEnterEvent enter(inside, inside, button.mapToGlobal(inside));
            QApplication::sendEvent(&button, &enter);
        } else if (step == QLatin1String("leave")) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(&button, &leave);
        } else if (step == QLatin1String("press")) {
            QTest::mousePress(&button, Qt::LeftButton, {}, inside);
        } else if (step == QLatin1String("release")) {
            QTest::mouseRelease(&button, Qt::LeftButton, {}, inside);
        } else {
            // Any other word ends up here, so a mistyped step in the table would reset the picture
            // rather than fail.
            button.showNormal();
        }
    }
    QCOMPARE(shownAt(button, inside), shown);
}

void TestPictureButton::pressesAsAButton_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("click") << "click" << true;
    QTest::newRow("released outside") << "outside" << false;
    QTest::newRow("right button") << "right" << false;
    QTest::newRow("Return") << "Return" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Space") << "Space" << true;
    QTest::newRow("a letter") << "A" << false;
}

void TestPictureButton::pressesAsAButton() {
    QFETCH(QString, how);
    QFETCH(bool, clicks);
    PictureButton button(nullptr, 7);
    button.resize(60, 20);
    // The spy has to be connected before the input is sent, as it counts only the signals that
    // come after it.
    QSignalSpy clicked(&button, &PictureButton::clicked);
    const QHash<QString, Qt::Key> keys = {{"Return", Qt::Key_Return},
                                          {"Enter", Qt::Key_Enter},
                                          {"Space", Qt::Key_Space},
                                          {"A", Qt::Key_A}};
    if (how == QLatin1String("click")) {
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (how == QLatin1String("outside")) {
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        // The button is 60 wide, so x 80 is outside. The release still goes to the button, as it
        // does when a pressed button holds the mouse.
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 5));
    } else if (how == QLatin1String("right")) {
        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    } else {
        // Every name without a branch above is looked up as a key, so a new key row needs an entry
        // in the table as well.
        QTest::keyClick(&button, keys.value(how));
    }
    // The exact count also catches a button that emits on both press and release.
    QCOMPARE(clicked.size(), clicks ? 1 : 0);
    QCOMPARE(button.tag(), 7);
    QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
}

// Right to left the picture stands at the right and a caption beside it to its left.
void TestPictureButton::pictureStandsAtTheLeadingEdge_data() {
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<PictureButton::CaptionPlace>("place");
    QTest::addColumn<QPoint>("picture");
    QTest::addColumn<QPoint>("empty");
    using Place = PictureButton::CaptionPlace;
    // The button is 100 by 60 and the picture 20 by 20. Beside its caption the picture covers x 0
    // to 19 or, mirrored, 80 to 99, so x 5 and 95 tell the sides apart at mid-height.
    QTest::newRow("beside, left to right")
        << Qt::LeftToRight << Place::Beside << QPoint(5, 30) << QPoint(95, 30);
    QTest::newRow("beside, right to left")
        << Qt::RightToLeft << Place::Beside << QPoint(95, 30) << QPoint(5, 30);
    // Above its caption the picture is centred, x 40 to 59, in both directions, so only the
    // sampled empty corner changes.
    QTest::newRow("below, left to right")
        << Qt::LeftToRight << Place::Below << QPoint(50, 5) << QPoint(5, 5);
    QTest::newRow("below, right to left")
        << Qt::RightToLeft << Place::Below << QPoint(50, 5) << QPoint(95, 5);
}

void TestPictureButton::pictureStandsAtTheLeadingEdge() {
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(PictureButton::CaptionPlace, place);
    QFETCH(QPoint, picture);
    QFETCH(QPoint, empty);
    QWidget holder;
    // The white fill makes pixels that the button leaves unpainted recognisable; this is why the
    // holder is grabbed and not the button.
    holder.setAutoFillBackground(true);
    QPalette white = holder.palette();
    white.setColor(QPalette::Window, Qt::white);
    holder.setPalette(white);
    // Set on the holder alone: the button has no direction of its own and inherits this one.
    holder.setLayoutDirection(direction);
    PictureButton button(&holder);
    button.setGeometry(0, 0, 100, 60);
    button.setCaptionPlace(place);
    button.setPicture(filled(Qt::red));
    button.setCaption(QStringLiteral("x"));
    const QImage shown = holder.grab().toImage();
    const qreal ratio = holder.devicePixelRatioF();
    QCOMPARE(shown.pixelColor(picture * ratio), QColor(Qt::red));
    QCOMPARE(shown.pixelColor(empty * ratio), QColor(Qt::white));
}

void TestPictureButton::captionNamesItForReaders() {
    PictureButton button;
    button.setCaption(QStringLiteral("Internet account"));
    // The interface belongs to Qt's accessibility cache, so the test must not delete it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(reader != nullptr);
    QCOMPARE(reader->role(), QAccessible::Button);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Internet account"));
}

QTEST_MAIN(TestPictureButton)
#include "test_picturebutton.moc"
