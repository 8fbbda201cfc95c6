/*
 * Checks which files loadDataXmlFile accepts and what it reports for the others. The two
 * table-driven tests build a document in memory, write it to a temporary directory and load it by
 * path. Their rows fix one limit: a tree may be 64 elements deep with the document element
 * counted, and a deeper one is reported as NotWellFormed.
 */
#include "messages/dataxmlfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The document element adds a level, so nested(63) is 64 elements deep. Some rows replace the word
// "text" at the innermost point with markup.
QByteArray nested(int levels) {
    return "<helptopics>" + QByteArray("<a>").repeated(levels) + "text" +
           QByteArray("</a>").repeated(levels) + "</helptopics>";
}

// Little-endian with a byte-order mark: each character becomes its byte and a zero, so the letter
// a turns into 61 00. This holds for the plain ASCII that the rows pass.
QByteArray utf16(const QByteArray& text) {
    QByteArray bytes("\xff\xfe");
    for (const char c : text)
        bytes.append(c).append('\0');
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(DataXmlLoad)

// What the help views and message boxes read from an operator kit that is damaged or hostile.
class TestDataXmlFile : public QObject {
    Q_OBJECT

private slots:
    void nesting_data();
    void nesting();
    void nestingAsTheReaderCountsIt_data();
    void nestingAsTheReaderCountsIt();
    void fileThatIsNoRegularFileCountsAsMissing();

private:
    QTemporaryDir m_dir;
};

void TestDataXmlFile::nesting_data() {
    QTest::addColumn<int>("levels");
    QTest::addColumn<DataXmlLoad>("expected");
    QTest::newRow("a real file's depth") << 10 << DataXmlLoad::Loaded;
    QTest::newRow("at the limit") << 63 << DataXmlLoad::Loaded;
    QTest::newRow("one deeper") << 64 << DataXmlLoad::NotWellFormed;
    // The document model would take minutes over this one.
    QTest::newRow("200000 levels") << 200000 << DataXmlLoad::NotWellFormed;
}

void TestDataXmlFile::nesting() {
    QFETCH(int, levels);
    QFETCH(DataXmlLoad, expected);
    const QString path = m_dir.filePath(QStringLiteral("temop.xml"));
    QFile file(path);
    // The rows reuse one file name, so a short document must not keep the tail of a longer one.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(nested(levels));
    // Closed before loading, so that buffered bytes are in the file when the loader opens it by
    // path.
    file.close();
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(path, &document), expected);
}

// Only elements nest: markup inside comments, CDATA and attribute values does not, an empty
// element counts while it stands, and entities a document defines count where they expand.
void TestDataXmlFile::nestingAsTheReaderCountsIt_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<DataXmlLoad>("expected");
    const QByteArray deep = QByteArray("<a>").repeated(100);
    QTest::newRow("markup in comments, CDATA and values")
        << "<r><!-- " + deep + " --><?pi " + deep + "?><![CDATA[" + deep +
               "]]><x t=\"1>2\" u='/'>text</x></r>"
        << DataXmlLoad::Loaded;
    // The document element, 62 levels and the empty element make 64; the next row makes 65.
    QTest::newRow("an empty element at the limit")
        << nested(62).replace("text", "<b/>") << DataXmlLoad::Loaded;
    QTest::newRow("an empty element past the limit")
        << nested(63).replace("text", "<b/>") << DataXmlLoad::NotWellFormed;
    // The body shows a single reference; only its expansion reaches 71 levels.
    QTest::newRow("a defined entity that nests deep")
        << "<!DOCTYPE r [<!ENTITY e \"" + QByteArray("<a>").repeated(70) +
               QByteArray("</a>").repeated(70) + "\">]><r>&e;</r>"
        << DataXmlLoad::NotWellFormed;
    QTest::newRow("a defined entity that nests little")
        << QByteArray("<!DOCTYPE r [<!ENTITY e \"<a>x</a>\">]><r>&e;</r>") << DataXmlLoad::Loaded;
    // The 80 empty elements stand side by side, each closed before the next opens, so the depth
    // stays at 12.
    QTest::newRow("UTF-16 with empty elements")
        << utf16(nested(10).replace("text", QByteArray("<b/>").repeated(80)))
        << DataXmlLoad::Loaded;
    QTest::newRow("UTF-16 nested deep") << utf16(nested(70)) << DataXmlLoad::NotWellFormed;
    QTest::newRow("a document that breaks off")
        << QByteArray("<r><a t=\"") << DataXmlLoad::NotWellFormed;
}

void TestDataXmlFile::nestingAsTheReaderCountsIt() {
    QFETCH(QByteArray, document);
    QFETCH(DataXmlLoad, expected);
    const QString path = m_dir.filePath(QStringLiteral("help.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(document);
    file.close();
    QDomDocument loaded;
    QCOMPARE(loadDataXmlFile(path, &loaded), expected);
}

void TestDataXmlFile::fileThatIsNoRegularFileCountsAsMissing() {
    const QString path = m_dir.filePath(QStringLiteral("zero.xml"));
    // This device yields bytes without end, so the loader has to look at the kind of file before
    // it reads to the end.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(path, &document), DataXmlLoad::FileMissing);
}

QTEST_GUILESS_MAIN(TestDataXmlFile)
#include "test_dataxmlfile.moc"
