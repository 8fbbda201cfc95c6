#include "messages/focusmarkstyle.h"
#include "messages/kitpalette.h"
#include "tests/accessibility/windowopeners.h"
#include "tests/support/screenshot.h"
#include "widgets/mirroredplaces.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

// Every window and page right to left: each control stands at the mirror of its place left to
// right, and what it draws, its text and its picture, is mirrored inside it too.
class TestMirroring final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindowMirrors_data();
    void everyWindowMirrors();
};

namespace {

struct Place {
    QRect geometry; // in the window
    QRect ink;      // what the control draws itself, in the control
    int inkSlack = 0;
    bool leftAligned = false;
};

// Parts a web engine or a video output draw, which follow their own content.
bool drawnElsewhere(const QWidget* widget) {
    const QByteArray type = widget->metaObject()->className();
    return type.contains("WebEngine") || type.contains("Quick") || type.contains("Video");
}

QRect inkOf(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

bool alignsLeft(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr || label->text().trimmed().isEmpty())
        return false;
    const Qt::Alignment shown =
        QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    return (shown & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
}

// How far a text's strokes may stand from the mirror: the spaces around a text of a language
// written left to right stay on its left and right, and a glyph's sides are not alike.
int inkSlack(const QWidget* widget) {
    constexpr int kGlyphSides = 3;
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label == nullptr)
        return kGlyphSides;
    const QString text = label->text();
    const qsizetype start = text.size() - QString(text).remove(QRegularExpression("^\\s+")).size();
    const qsizetype end = text.size() - QString(text).remove(QRegularExpression("\\s+$")).size();
    return kGlyphSides + label->fontMetrics().horizontalAdvance(text.left(start) + text.right(end));
}

// A picture is placed mirrored but not drawn mirrored: only its place is compared.
QRect inkOrNone(QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    if (label != nullptr && !label->pixmap().isNull())
        return {};
    return inkOf(widget);
}

void collect(QWidget* window, QWidget* parent, const QString& path, QHash<QString, Place>& places) {
    QHash<QString, int> seen;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(window) ||
            drawnElsewhere(widget))
            continue;
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        const QString key = path + u'/' + name + u'#' + QString::number(seen[name]++);
        places.insert(key, {QRect(widget->mapTo(window, QPoint()), widget->size()),
                            inkOrNone(widget), inkSlack(widget), alignsLeft(widget)});
        collect(window, widget, key, places);
    }
}

QRect mirrored(const QRect& rect, int width) {
    return {width - rect.x() - rect.width(), rect.y(), rect.width(), rect.height()};
}

bool near(const QRect& a, const QRect& b, int slack) {
    if (a.isEmpty() || b.isEmpty())
        return a.isEmpty() == b.isEmpty();
    return qAbs(a.left() - b.left()) <= slack && qAbs(a.right() - b.right()) <= slack &&
           qAbs(a.top() - b.top()) <= slack && qAbs(a.bottom() - b.bottom()) <= slack;
}

// Layouts round where they centre and space what they place.
constexpr int kLayoutRounding = 3;

QString spans(const QRect& rect) {
    return QStringLiteral("%1..%2").arg(rect.left()).arg(rect.right());
}

// What is wrong with a control right to left, against where it stood left to right.
QString misplaced(const Place& leftToRight, const Place& rightToLeft, int windowWidth) {
    const QRect expected = mirrored(leftToRight.geometry, windowWidth);
    if (!near(rightToLeft.geometry, expected, kLayoutRounding))
        return QStringLiteral("at %1 (y %2), mirror %3 (y %4)")
            .arg(spans(rightToLeft.geometry))
            .arg(rightToLeft.geometry.y())
            .arg(spans(expected))
            .arg(expected.y());
    const QRect ink = leftToRight.ink.isEmpty()
                          ? leftToRight.ink
                          : mirrored(leftToRight.ink, leftToRight.geometry.width());
    if (!near(rightToLeft.ink, ink, leftToRight.inkSlack))
        return QStringLiteral("draws %1, mirror %2").arg(spans(rightToLeft.ink), spans(ink));
    if (rightToLeft.leftAligned)
        return QStringLiteral("text aligned left");
    return {};
}

struct Shown {
    int width = 0;
    QHash<QString, Place> places;
};

Shown showIn(const Opener& open, Qt::LayoutDirection direction, const QString& shot) {
    QApplication::setLayoutDirection(direction);
    const OpenWindow opened = open();
    if (opened.window == nullptr)
        return {};
    opened.window->show();
    if (!QTest::qWaitForWindowExposed(opened.window))
        return {};
    QCoreApplication::processEvents();
    if (!shot.isEmpty())
        saveScreenshot(opened.window, shot);
    Shown shown{opened.window->width(), {}};
    collect(opened.window, opened.window, QString(), shown.places);
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(Opener)

void TestMirroring::initTestCase() {
    QApplication::setStyle(new FocusMarkStyle);
    MirrorPlacedControls(*qApp);
}

void TestMirroring::cleanup() {
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TestMirroring::everyWindowMirrors_data() {
    QTest::addColumn<Opener>("open");
    for (const auto& [name, open] : everyWindow())
        QTest::newRow(name) << open;
}

void TestMirroring::everyWindowMirrors() {
    QFETCH(Opener, open);
    const Shown leftToRight = showIn(open, Qt::LeftToRight, {});
    const QString shot = QStringLiteral("rtl_%1")
                             .arg(QString::fromLatin1(QTest::currentDataTag()))
                             .replace(u' ', u'_');
    const Shown rightToLeft = showIn(open, Qt::RightToLeft, shot);
    // For a person looking at the windows: right to left under a dark desktop scheme too.
    if (!qEnvironmentVariableIsEmpty("ROUTEWISE_SCREENSHOT_DIR")) {
        const QPalette desktop = QApplication::palette();
        QApplication::setPalette(DarkDesktopScheme());
        showIn(open, Qt::RightToLeft, shot + QStringLiteral("_dark"));
        QApplication::setPalette(desktop);
    }
    QVERIFY(!leftToRight.places.isEmpty());
    QCOMPARE(rightToLeft.width, leftToRight.width);
    QStringList wrong;
    for (auto it = leftToRight.places.cbegin(); it != leftToRight.places.cend(); ++it) {
        const auto there = rightToLeft.places.constFind(it.key());
        if (there == rightToLeft.places.cend())
            wrong << it.key() + QStringLiteral(": not shown right to left");
        else if (const QString fault = misplaced(*it, *there, leftToRight.width); !fault.isEmpty())
            wrong << it.key() + QStringLiteral(": ") + fault;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(u'\n' + wrong.join(u'\n')));
}

QTEST_MAIN(TestMirroring)
#include "test_mirroring.moc"
