/*
 * Checks how the bytes of a data file become text and which directory entries are read at all.
 * Decoding takes valid UTF-8 as such and anything else as Windows-1252. Reading accepts regular
 * files up to a size limit and reports why it refused the others, and SetupIni is expected to
 * treat a refused file like one without the key.
 */
#include "config/datafiletext.h"
#include "config/setupini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Lets a test column hold this enum; it must stand at global scope, before the first addColumn or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(DataFileRead)

class TestDataFileText : public QObject {
    Q_OBJECT

private slots:
    void decode_data();
    void decode();
    void readRefusesWhatNoKitHolds_data();
    void readRefusesWhatNoKitHolds();
    void setupIniLinkedToDevZeroReadsAsMissing();
};

void TestDataFileText::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ascii") << QByteArray("RouterName=RV") << QStringLiteral("RouterName=RV");
    QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QStringLiteral("caf\u00E9");
    // The hex escape ends at BF because x is not a hex digit, so the input is the three mark bytes
    // and one letter.
    QTest::newRow("utf-8 bom dropped") << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("x");
    // A lone E9 opens a three-byte UTF-8 sequence that never comes, so the text falls back to
    // Windows-1252.
    QTest::newRow("windows-1252 e acute") << QByteArray("caf\xE9") << QStringLiteral("caf\u00E9");
    QTest::newRow("windows-1252 euro and quotes")
        << QByteArray("\x80 \x93hi\x94") << QStringLiteral("\u20AC \u201Chi\u201D");
}

void TestDataFileText::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(decodeDataFileText(bytes), expected);
}

namespace {

// Makes `name` in `dir` as `kind` says; returns its path.
QString makeEntry(const QTemporaryDir& dir, const QString& kind) {
    const QString path = dir.filePath(QStringLiteral("setup.ini"));
    if (kind == QLatin1String("zero"))
        QFile::link(QStringLiteral("/dev/zero"), path);
    if (kind == QLatin1String("fifo"))
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    if (kind == QLatin1String("folder"))
        QDir(dir.path()).mkdir(QStringLiteral("setup.ini"));
    // Constructing the QFile opens nothing. Each open below runs only for its own kind, which
    // matters for the FIFO, where opening to write would wait for a reader.
    QFile file(path);
    if (kind == QLatin1String("small") && file.open(QIODevice::WriteOnly))
        file.write("[MAIN]\nRouterIP=192.168.1.254\n");
    if (kind == QLatin1String("limit") && file.open(QIODevice::WriteOnly))
        file.resize(kMaxDataFileBytes);
    if (kind == QLatin1String("huge") && file.open(QIODevice::WriteOnly))
        file.resize(kMaxDataFileBytes + 1);
    // The kind "none" matches no branch, so this path names nothing.
    return path;
}

} // namespace

void TestDataFileText::readRefusesWhatNoKitHolds_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<DataFileRead>("expected");
    QTest::newRow("a real file") << "small" << DataFileRead::Read;
    QTest::newRow("at the limit") << "limit" << DataFileRead::Read;
    QTest::newRow("one byte above") << "huge" << DataFileRead::TooLarge;
    QTest::newRow("link to /dev/zero") << "zero" << DataFileRead::NotRegular;
    QTest::newRow("FIFO") << "fifo" << DataFileRead::NotRegular;
    QTest::newRow("folder") << "folder" << DataFileRead::NotRegular;
    QTest::newRow("missing") << "none" << DataFileRead::Missing;
}

void TestDataFileText::readRefusesWhatNoKitHolds() {
    QFETCH(QString, kind);
    QFETCH(DataFileRead, expected);
    QTemporaryDir dir;
    // Starts filled, so an empty result after a refusal shows that readDataFile cleared it.
    QByteArray bytes = "left over";
    QCOMPARE(readDataFile(makeEntry(dir, kind), &bytes), expected);
    QCOMPARE(bytes.isEmpty(), expected != DataFileRead::Read);
}

// The device never ends, so reading it instead of refusing it would not return.
void TestDataFileText::setupIniLinkedToDevZeroReadsAsMissing() {
    QTemporaryDir dir;
    const SetupIni ini(makeEntry(dir, QStringLiteral("zero")));
    QCOMPARE(
        ini.readString(QStringLiteral("MAIN"), QStringLiteral("RouterIP"), QStringLiteral("d")),
        QStringLiteral("d"));
}

QTEST_GUILESS_MAIN(TestDataFileText)
#include "test_datafiletext.moc"
