/*
 * Checks a disk cache of decoded pictures by reading a source through PictureCache more than once
 * and comparing the result with a plain decode. init() gives each test a new temporary folder that
 * holds both the source picture and the cache folder. The rule table fills the cache, paints the
 * kept pixels another colour, changes one thing with spoil() and reads again: the painted colour
 * proves that the kept file was used, the source's own colour that it was passed over. The other
 * tests cover picture formats, separate entries for place and decoding, fresh sources, and the
 * limits on age and size.
 */
#include "app/pictures/picturecache.h"
#include "app/pictures/picturefile.h"

#include <limits>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The pictures of the first window, kept decoded between starts: a kept picture serves only the
// very file it came from, decoded the same way for the same place; anything odd about the
// source, the kept file or its folder and the picture is decoded as it is without a cache.
class TestPictureCache : public QObject {
    Q_OBJECT

public:
    // One change made between two reads. The Source values alter the source picture, Truncated to
    // LinkAsFile the kept file, and the rest its folder or the base above it.
    enum Spoil {
        Nothing,
        SourceOtherSize,
        SourceRenamedOver,
        SourceLaterInPlace,
        Truncated,
        HeaderOnly,
        LongerFile,
        BadMagic,
        TooWide,
        BadFormat,
        BadLineLength,
        ManyColours,
        OtherPath,
        LinkAsFile,
        LinkAsFolder,
        FolderOpenToOthers,
        FolderIsAFile,
        FolderCannotBeMade,
        FolderUnwritable
    };
    // Makes the enum a meta type, so that it can be a column in rules_data() and be fetched in
    // rules().
    Q_ENUM(Spoil)

private slots:
    void init();
    void rules_data();
    void rules();
    void keptPictureIsTheDecodedOne_data();
    void keptPictureIsTheDecodedOne();
    void placesAndDecodingsAreKeptApart();
    void freshlyChangedSourceIsNotKept();
    void theCacheKeepsWithinItsBounds_data();
    void theCacheKeepsWithinItsBounds();

private:
    QString cacheBase() const { return m_dir.filePath(QStringLiteral("cache")); }
    QString folder() const { return cacheBase() + QStringLiteral("/routewise"); }
    QString source() const { return m_dir.filePath(QStringLiteral("welcome.png")); }
    QString keptFile() const;
    void mark(const QString& kept, Qt::GlobalColor colour) const;
    void spoil(Spoil how, const QString& kept);
    QMap<QString, QByteArray> tree() const;

    // Held by pointer so that init() can replace it; the folder of the test or row before is
    // deleted then.
    std::unique_ptr<QTemporaryDir> m_tmp;
    QDir m_dir;
    // 20 x 10 pixels of four bytes each: 80 bytes a line, 800 in all. mark() and the BadLineLength
    // case count on this size and format.
    const QImage m_red = filled(QSize(20, 10), Qt::red);

    static QImage filled(QSize size, Qt::GlobalColor colour) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
};

// Runs before each test function and each data row, so no row sees a cache filled by another.
void TestPictureCache::init() {
    m_tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_tmp->isValid());
    m_dir.setPath(m_tmp->path());
    QVERIFY(m_red.save(source(), "png"));
}

// Gives a path only when exactly one picture is kept, and an empty string for none or for several.
// A comparison with an earlier result therefore also shows that no second file has appeared beside
// it.
QString TestPictureCache::keptFile() const {
    const QStringList kept = QDir(folder()).entryList({QStringLiteral("*.pixels")}, QDir::Files);
    return kept.size() == 1 ? folder() + QLatin1Char('/') + kept.first() : QString();
}

// Paints the kept pixels over, so that a picture read from the cache shows it.
void TestPictureCache::mark(const QString& kept, Qt::GlobalColor colour) const {
    // ReadWrite leaves the present content in place, so the header and the length stay valid and
    // only the pixels change.
    QFile file(kept);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QImage marked = filled(m_red.size(), colour);
    // The pixels are the last bytes of the kept file, behind the header and the source's path, so
    // the file has to be larger than the 800 bytes painted here.
    QVERIFY(file.size() > marked.sizeInBytes());
    QVERIFY(file.seek(file.size() - marked.sizeInBytes()));
    QCOMPARE(file.write(reinterpret_cast<const char*>(marked.constBits()), marked.sizeInBytes()),
             marked.sizeInBytes());
}

// The header's fields, by their place in it.
constexpr qint64 kWidthAt = 28;
// This and the next two fields are four bytes each and adjoin: 36, 40 and 44.
constexpr qint64 kFormatAt = 36;
constexpr qint64 kBytesPerLineAt = 40;
constexpr qint64 kColoursAt = 44;
// The source's path begins right behind these bytes; the OtherPath case finds its last byte by
// that.
constexpr qint64 kHeaderBytes = 96;

// Changes bytes in place and keeps the file's length, so that a refusal cannot come from the
// length. A failed check returns only from this helper, not from its caller.
void overwrite(const QString& path, qint64 at, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The value's four bytes in the machine's own order.
QByteArray int32(qint32 value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// Expects the path of the one kept file. Failed checks in here only end this method, which is why
// rules() asks for a failure right after the call.
void TestPictureCache::spoil(Spoil how, const QString& kept) {
    // Green is neither the first decoding (red) nor the painted kept file (blue), so a stale
    // answer cannot pass for the new source.
    const QImage green = filled(m_red.size(), Qt::green);
    const QString aside = m_dir.filePath(QStringLiteral("aside"));
    switch (how) {
    case Nothing:
        return;
    case SourceOtherSize:
        QVERIFY(filled(QSize(21, 10), Qt::green).save(source(), "png"));
        return;
    case SourceRenamedOver:
        QVERIFY(green.save(aside, "png"));
        // Puts another file under the old name. QFile::rename() would not do, as it refuses a
        // target that exists.
        QVERIFY(::rename(QFile::encodeName(aside).constData(),
                         QFile::encodeName(source()).constData()) == 0);
        return;
    case SourceLaterInPlace: {
        // The same file is written again, then dated one second past its old time, so the
        // difference does not hang on how quickly the two writes follow each other.
        const QDateTime before = QFileInfo(source()).lastModified();
        QVERIFY(green.save(source(), "png"));
        QFile file(source());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime));
        return;
    }
    case Truncated:
        QVERIFY(QFile::resize(kept, QFileInfo(kept).size() - 1));
        return;
    case HeaderOnly:
        QVERIFY(QFile::resize(kept, kHeaderBytes));
        return;
    case LongerFile:
        QVERIFY(QFile::resize(kept, QFileInfo(kept).size() + 4));
        return;
    case BadMagic:
        overwrite(kept, 0, "X");
        return;
    case TooWide:
        // One past the largest side allowed.
        overwrite(kept, kWidthAt, int32(kMaxPictureSide + 1));
        return;
    case BadFormat:
        // NImageFormats is the count of formats, so one past the last valid value.
        overwrite(kept, kFormatAt, int32(QImage::NImageFormats));
        return;
    case BadLineLength:
        // 84 instead of the 80 bytes a line of 20 RGB32 pixels takes.
        overwrite(kept, kBytesPerLineAt, int32(m_red.bytesPerLine() + 4));
        return;
    case ManyColours:
        // An RGB32 picture has no colour table, so even one colour contradicts its format.
        overwrite(kept, kColoursAt, int32(1));
        return;
    case OtherPath: {
        // The path is stored as canonical UTF-8. Only its last byte changes, welcome.png to
        // welcome.pnX, so its length still fits.
        const QByteArray path = QFileInfo(source()).canonicalFilePath().toUtf8();
        overwrite(kept, kHeaderBytes + path.size() - 1, "X");
        return;
    }
    case LinkAsFile:
        // The content seen through the link is still whole, so only the link itself can be the
        // ground for passing it over.
        QVERIFY(QFile::rename(kept, aside));
        QVERIFY(QFile::link(aside, kept));
        return;
    case LinkAsFolder:
        QVERIFY(QFile::rename(folder(), aside));
        QVERIFY(QFile::link(aside, folder()));
        return;
    case FolderOpenToOthers:
        QVERIFY(QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::ReadOther |
                                                    QFile::ExeOther));
        return;
    case FolderIsAFile:
        QVERIFY(QDir(folder()).removeRecursively());
        // Opening for writing creates an empty file, which then holds the folder's name.
        QVERIFY(QFile(folder()).open(QIODevice::WriteOnly));
        return;
    case FolderCannotBeMade:
        // Goes one level higher: with a file in place of the base, the folder below it cannot be
        // created.
        QVERIFY(QDir(cacheBase()).removeRecursively());
        QVERIFY(QFile(cacheBase()).open(QIODevice::WriteOnly));
        return;
    case FolderUnwritable:
        // The kept file goes first, since removing it needs write permission on the folder. With
        // it gone the picture has to be decoded, and the result cannot be stored.
        QVERIFY(QFile::remove(kept));
        QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
        return;
    }
}

// Every file and link under the temporary folder: its bytes, or where it leads.
QMap<QString, QByteArray> TestPictureCache::tree() const {
    QMap<QString, QByteArray> files;
    // Hidden and System entries are listed too, so a leftover with a leading dot or a link that
    // leads nowhere also counts as a change.
    QDirIterator it(m_dir.path(),
                    QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Links are asked for first because isFile() follows them and would take a link to a file
        // for the file itself.
        if (info.isSymLink())
            files.insert(info.filePath(), "-> " + info.symLinkTarget().toUtf8());
        else if (info.isFile()) {
            QFile file(info.filePath());
            files.insert(info.filePath(), file.open(QIODevice::ReadOnly) ? file.readAll() : "?");
        }
    }
    return files;
}

void TestPictureCache::rules_data() {
    QTest::addColumn<Spoil>("how");
    QTest::addColumn<bool>("kept");      // the second start shows the kept pixels
    QTest::addColumn<bool>("keptAgain"); // it keeps the picture anew, for a third start
    // keptAgain is false here because a hit writes nothing: the painted file has to stay byte for
    // byte as it was.
    QTest::newRow("the same file: kept") << Nothing << true << false;
    QTest::newRow("source of another size") << SourceOtherSize << false << true;
    QTest::newRow("source renamed over") << SourceRenamedOver << false << true;
    QTest::newRow("source rewritten in place, later") << SourceLaterInPlace << false << true;
    QTest::newRow("kept file one byte short") << Truncated << false << true;
    QTest::newRow("kept file only a header") << HeaderOnly << false << true;
    QTest::newRow("kept file longer") << LongerFile << false << true;
    QTest::newRow("another magic") << BadMagic << false << true;
    QTest::newRow("wider than any picture shown") << TooWide << false << true;
    QTest::newRow("no such format") << BadFormat << false << true;
    QTest::newRow("another line length") << BadLineLength << false << true;
    QTest::newRow("colours for a format without") << ManyColours << false << true;
    QTest::newRow("another path") << OtherPath << false << true;
    QTest::newRow("link in place of the kept file") << LinkAsFile << false << true;
    // From here on the folder itself is at fault, so nothing may be written at all, not even
    // through the link.
    QTest::newRow("link in place of the folder") << LinkAsFolder << false << false;
    QTest::newRow("folder open to others") << FolderOpenToOthers << false << false;
    QTest::newRow("a file in place of the folder") << FolderIsAFile << false << false;
    QTest::newRow("folder cannot be made") << FolderCannotBeMade << false << false;
    QTest::newRow("folder not writable") << FolderUnwritable << false << false;
}

void TestPictureCache::rules() {
    QFETCH(Spoil, how);
    QFETCH(bool, kept);
    QFETCH(bool, keptAgain);
    // Permission bits do not hold root back, so the row would prove nothing.
    if (how == FolderUnwritable && geteuid() == 0)
        QSKIP("root writes into any folder");
    // With 0 as the third argument a source written a moment ago is kept at once;
    // freshlyChangedSourceIsNotKept() shows the default.
    const PictureCache cache(cacheBase(), QStringLiteral("routewise"), 0);
    QCOMPARE(cache.readImage(source(), {}), m_red);
    const QString file = keptFile();
    QVERIFY(!file.isEmpty());
    // Must come before spoil(), which may shorten the file, move it or remove it.
    mark(file, Qt::blue);
    spoil(how, file);
    if (QTest::currentTestFailed())
        return;
    // Taken after the spoiling, so any difference found later is the work of the second read.
    const QMap<QString, QByteArray> before = tree();

    // Without a hit the answer is whatever the source holds now: green after SourceRenamedOver,
    // still red when only the kept file was damaged.
    const QImage expected = kept ? filled(m_red.size(), Qt::blue) : readPictureImage(source());
    QCOMPARE(cache.readImage(source(), {}), expected);
    if (!keptAgain) {
        QCOMPARE(tree(), before);
        return;
    }
    // The link has to be replaced by a real file, and the file it led to must keep its bytes: the
    // cache may not write through it.
    QVERIFY(!QFileInfo(file).isSymLink());
    if (how == LinkAsFile)
        QCOMPARE(tree().value(m_dir.filePath(QStringLiteral("aside"))),
                 before.value(m_dir.filePath(QStringLiteral("aside"))));
    QCOMPARE(keptFile(), file);
    // A third read that shows yellow proves that the file kept anew is really used.
    mark(file, Qt::yellow);
    // mark() paints 800 bytes, but the 21 x 10 source of SourceOtherSize takes 84 x 10 = 840, so
    // the picture would be only partly yellow there.
    if (expected.size() == m_red.size())
        QCOMPARE(cache.readImage(source(), {}), filled(m_red.size(), Qt::yellow));
    // The kept file may be readable by its owner alone.
    QCOMPARE(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther),
             QFile::Permissions());
}

void TestPictureCache::keptPictureIsTheDecodedOne_data() {
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("place");
    QTest::addColumn<bool>("builtIn");
    QImage alpha(9, 7, QImage::Format_ARGB32);
    alpha.fill(QColor(10, 200, 30, 100));
    // Nine 8-bit pixels make a line of 12 bytes, as QImage pads lines to four, so lines with
    // padding are kept and read back too.
    QImage palette(9, 7, QImage::Format_Indexed8);
    palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(1, 2, 3)});
    // All pixels use entry 1 but one, which uses entry 2; entry 0 stays in the table unused.
    palette.fill(1);
    palette.setPixel(2, 3, 2);
    QImage grey(9, 7, QImage::Format_Grayscale8);
    grey.fill(77);
    QImage mono(9, 7, QImage::Format_Mono);
    mono.fill(0);
    mono.setPixel(1, 1, 1);
    QImage wide(300, 40, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QTest::newRow("opaque png") << m_red << QByteArray("png") << QSize() << false;
    QTest::newRow("png with alpha") << alpha << QByteArray("png") << QSize() << false;
    QTest::newRow("palette png") << palette << QByteArray("png") << QSize() << false;
    QTest::newRow("grey png") << grey << QByteArray("png") << QSize() << false;
    QTest::newRow("two-colour png") << mono << QByteArray("png") << QSize() << false;
    QTest::newRow("larger than its place") << wide << QByteArray("png") << QSize(100, 100) << false;
    QTest::newRow("bmp") << m_red << QByteArray("bmp") << QSize() << false;
    QTest::newRow("jpeg") << wide << QByteArray("jpeg") << QSize() << false;
    QTest::newRow("png, built-in only") << alpha << QByteArray("png") << QSize() << true;
    // Jpeg comes from a plug-in, so the built-in reading gives a null picture and nothing may be
    // kept.
    QTest::newRow("jpeg, built-in only: none") << wide << QByteArray("jpeg") << QSize() << true;
}

void TestPictureCache::keptPictureIsTheDecodedOne() {
    QFETCH(QImage, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSize, place);
    QFETCH(bool, builtIn);
    const QString path = m_dir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format));
    QVERIFY(picture.save(path, format.constData()));
    const QImage decoded = builtIn ? readBuiltInPictureImage(path) : readPictureImage(path, place);
    const PictureCache cache(cacheBase(), QStringLiteral("routewise"), 0);
    const auto read = [&] {
        return builtIn ? cache.readBuiltInImage(path) : cache.readImage(path, place);
    };
    QCOMPARE(read(), decoded);
    // A file is kept exactly when the decoding gave a picture; a failure leaves none behind.
    QCOMPARE(keptFile().isEmpty(), decoded.isNull());
    const QImage again = read();
    QCOMPARE(again, decoded);
    QCOMPARE(again.format(), decoded.format());
    // Compared separately because equality of pictures goes by the colours their pixels show, and
    // a lost table entry that no pixel uses would slip through.
    QCOMPARE(again.colorTable(), decoded.colorTable());
}

void TestPictureCache::placesAndDecodingsAreKeptApart() {
    QImage wide(300, 40, QImage::Format_RGB32);
    wide.fill(Qt::darkCyan);
    QVERIFY(wide.save(source(), "png"));
    const PictureCache cache(cacheBase(), QStringLiteral("routewise"), 0);
    // The first round fills the cache, the second finds the entries there and must get the same
    // sizes.
    for (int start = 0; start < 2; ++start) {
        // The picture shrinks to fit and keeps its shape: 300 x 40 into 100 x 100 is a third, and
        // 40 / 3 gives 13. Into 150 x 150 it is half, so 150 x 20.
        QCOMPARE(cache.readImage(source(), QSize(100, 100)).size(), QSize(100, 13));
        QCOMPARE(cache.readImage(source(), QSize(150, 150)).size(), QSize(150, 20));
        QCOMPARE(cache.readImage(source(), {}).size(), wide.size());
        QCOMPARE(cache.readBuiltInImage(source()).size(), wide.size());
    }
    // Two places, no place and the built-in reading make four entries. The last two have the same
    // size and still may not share one, and the second round may add none.
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 4);
}

void TestPictureCache::freshlyChangedSourceIsNotKept() {
    // Uses the default third argument: init() has only just written the source, so it is shown but
    // not kept.
    const PictureCache waiting(cacheBase(), QStringLiteral("routewise"));
    QCOMPARE(waiting.readImage(source(), {}), m_red);
    QVERIFY(QDir(folder()).entryList(QDir::Files).isEmpty());
    const PictureCache settled(cacheBase(), QStringLiteral("routewise"), 0);
    QCOMPARE(settled.readImage(source(), {}), m_red);
    QCOMPARE(QDir(folder()).entryList(QDir::Files).size(), 1);
    // No bit for group or others may be left. The User flags are masked as well because Qt reports
    // the running user's rights beside the owner's.
    QCOMPARE(QFileInfo(folder()).permissions() &
                 ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser | QFile::ReadOwner |
                   QFile::WriteOwner | QFile::ExeOwner),
             QFile::Permissions());
}

void TestPictureCache::theCacheKeepsWithinItsBounds_data() {
    QTest::addColumn<int>("unusedDays");
    QTest::addColumn<int>("pictures"); // how many kept pictures fit; 0: no size bound
    // Each row leaves the other limit out of play: 0 sets no size limit, and 3650 days are far
    // more than the forty the files are aged.
    QTest::newRow("a picture not used for a month goes") << 30 << 0;
    QTest::newRow("beyond the size, the least recently used go") << 3650 << 2;
}

// Three kits' pictures, the first two last used forty days ago and the second shown since: the
// third one kept makes the first go.
void TestPictureCache::theCacheKeepsWithinItsBounds() {
    QFETCH(int, unusedDays);
    QFETCH(int, pictures);
    constexpr std::int64_t kNsPerDay = 24LL * 3600 * 1'000'000'000;
    QStringList sources;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        sources.append(m_dir.filePath(QLatin1String(name)));
        QVERIFY(m_red.save(sources.last(), "png"));
    }
    // Days become nanoseconds in 64 bits; 3650 days are about 3.2e17, well within range.
    PictureCacheBounds bounds{unusedDays * kNsPerDay, std::numeric_limits<std::int64_t>::max()};
    QStringList kept;
    // Captures bounds by reference, so the size limit set further down applies to the later reads.
    auto keptAfter = [&](const QString& source) {
        const PictureCache cache(cacheBase(), QStringLiteral("routewise"), 0, bounds);
        QCOMPARE(cache.readImage(source, {}), m_red);
    };
    const auto keptNow = [&] {
        return QDir(folder()).entryList({QStringLiteral("*.pixels")}, QDir::Files, QDir::Name);
    };
    for (int n = 0; n < 2; ++n) {
        // The test does not know how kept files are named, so it finds each new one as the name
        // that was not there before.
        const QStringList before = keptNow();
        keptAfter(sources[n]);
        QStringList after = keptNow();
        for (const QString& old : before)
            after.removeOne(old);
        QCOMPARE(after.size(), 1);
        kept.append(folder() + u'/' + after.first());
    }
    // Can be set only now, as it is measured on a real kept file. The three pictures are alike and
    // their paths equally long, so two of them just fit.
    if (pictures > 0)
        bounds.maxBytes = pictures * QFileInfo(kept.first()).size();
    // The modification time stands for the last use, so setting it back makes both files look long
    // unused.
    const QDateTime fortyDaysAgo = QDateTime::currentDateTime().addDays(-40);
    for (const QString& file : kept) {
        QFile aged(file);
        QVERIFY(aged.open(QIODevice::ReadWrite));
        QVERIFY(aged.setFileTime(fortyDaysAgo, QFileDevice::FileModificationTime));
    }
    // This hit has to renew the second file's time. Otherwise it would be as old as the first and
    // go with it under the 30-day limit.
    keptAfter(sources[1]);
    keptAfter(sources[2]);
    QVERIFY(!QFileInfo::exists(kept[0]));
    QVERIFY(QFileInfo::exists(kept[1]));
    QCOMPARE(keptNow().size(), 2);
}

QTEST_MAIN(TestPictureCache)
#include "test_picturecache.moc"
