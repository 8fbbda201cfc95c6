/*
 * Compares the picture-reading functions with QImage's own decoding, on files written into a
 * temporary folder for the purpose. The general functions have to go by a file's content, while
 * the built-in ones give a picture only when Qt decodes the format itself and the extension agrees
 * with it. One test looks at the process's memory map for image plug-ins and so has to run before
 * any test that loads one. The last checks the size limit through each function that returns a
 * QImage.
 */
#include "app/pictures/picturefile.h"
#include "tests/support/testpaths.h"

#include <functional>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

// The kit's pictures as the programs read them at start: every file QImage reads, by what it
// holds, whatever its extension says; a picture of a format Qt reads itself without the image
// plug-ins.
class TestPictureFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // First: the plug-ins load with the first picture that asks them, for the whole process.
    void pngIsReadWithoutTheImagePlugins();
    void readsWhatTheFileHolds_data();
    void readsWhatTheFileHolds();
    void aPictureTooLargeIsRefusedAndNamed_data();
    void aPictureTooLargeIsRefusedAndNamed();

private:
    QString write(const QString& name, const char* format) const;

    QTemporaryDir m_dir;
    QImage m_picture{7, 5, QImage::Format_RGB32};
};

void TestPictureFile::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_picture.fill(Qt::red);
}

// Returns an empty path when saving fails. The format is passed explicitly, so the name may carry
// any extension or none.
QString TestPictureFile::write(const QString& name, const char* format) const {
    const QString path = m_dir.filePath(name);
    if (!m_picture.save(path, format))
        return {};
    return path;
}

void TestPictureFile::readsWhatTheFileHolds_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::newRow("png") << "a.png" << QByteArray("png");
    QTest::newRow("bmp, upper-case extension") << "b.BMP" << QByteArray("bmp");
    QTest::newRow("jpeg") << "c.jpg" << QByteArray("jpeg");
    QTest::newRow("jpeg named png") << "d.png" << QByteArray("jpeg");
    QTest::newRow("png named bmp") << "e.bmp" << QByteArray("png");
    QTest::newRow("png without extension") << "f" << QByteArray("png");
}

void TestPictureFile::readsWhatTheFileHolds() {
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    const QString path = write(name, format.constData());
    QVERIFY(!path.isEmpty());
    const QImage expected(path, format.constData());
    QVERIFY(!expected.isNull());
    QCOMPARE(readPictureImage(path), expected);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(readPictureImage(file), expected);
    QCOMPARE(readPicture(path).toImage(), QPixmap::fromImage(expected).toImage());
    // Content and extension must agree, in any case of letters: b.BMP with bmp data passes, while
    // e.bmp holding a png and f without an extension do not.
    const bool builtIn =
        format != "jpeg" && name.endsWith(QString::fromLatin1(format), Qt::CaseInsensitive);
    QCOMPARE(!readBuiltInPicture(path).isNull(), builtIn);
    // The file was already read once above, so this also requires that a reading does not depend
    // on where the last one left the position.
    QCOMPARE(!readBuiltInPictureImage(file).isNull(), builtIn);
}

void TestPictureFile::pngIsReadWithoutTheImagePlugins() {
    const QString demo = sourcePath(QStringLiteral("kit/demo/images/app_icon.png"));
    QVERIFY(!readPicture(demo).isNull());
    // Linux lists each mapped file here with its path, so a loaded plug-in would show by its
    // imageformats folder.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    QVERIFY2(!mapped.contains("/imageformats/"), "an image plug-in was mapped");
}

void TestPictureFile::aPictureTooLargeIsRefusedAndNamed_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("refused");
    // The limit holds for each side on its own and includes its own value. The other side is one
    // pixel, which keeps these pictures small.
    QTest::newRow("wider") << QSize(kMaxPictureSide + 1, 1) << true;
    QTest::newRow("taller") << QSize(1, kMaxPictureSide + 1) << true;
    QTest::newRow("at the bound") << QSize(kMaxPictureSide, 1) << false;
}

// Every way of reading refuses it before decoding, each time with a line naming the file.
void TestPictureFile::aPictureTooLargeIsRefusedAndNamed() {
    QFETCH(QSize, size);
    QFETCH(bool, refused);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString path = m_dir.filePath(QStringLiteral("large.png"));
    QVERIFY(picture.save(path, "png"));
    QCOMPARE(pictureTooLarge(path), refused);
    // Has to match the warning to the letter. The single last argument fills both places of %4.
    const QString line = QStringLiteral("The picture %1 is not shown: %2 x %3 pixels, larger than "
                                        "%4 x %4.")
                             .arg(path)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(kMaxPictureSide);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The two readings from the open file must name its path in the warning as well.
    const std::function<QImage()> reads[] = {[&] { return readPictureImage(path); },
                                             [&] { return readPictureImage(file); },
                                             [&] { return readBuiltInPictureImage(path); },
                                             [&] { return readBuiltInPictureImage(file); }};
    for (const auto& read : reads) {
        // Set anew before each read, as it covers one message only; the test fails if the warning
        // does not come.
        if (refused)
            QTest::ignoreMessage(QtWarningMsg, qPrintable(line));
        QCOMPARE(read().isNull(), refused);
    }
}

QTEST_MAIN(TestPictureFile)
#include "test_picturefile.moc"
