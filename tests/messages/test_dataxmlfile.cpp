#include "messages/dataxmlfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray nested(int levels) {
    return "<helptopics>" + QByteArray("<a>").repeated(levels) + "text" +
           QByteArray("</a>").repeated(levels) + "</helptopics>";
}

} // namespace

Q_DECLARE_METATYPE(DataXmlLoad)

// What the help views and message boxes read from an operator kit that is damaged or hostile.
class TestDataXmlFile : public QObject {
    Q_OBJECT

private slots:
    void nesting_data();
    void nesting();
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
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(nested(levels));
    file.close();
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(path, &document), expected);
}

void TestDataXmlFile::fileThatIsNoRegularFileCountsAsMissing() {
    const QString path = m_dir.filePath(QStringLiteral("zero.xml"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    QDomDocument document;
    QCOMPARE(loadDataXmlFile(path, &document), DataXmlLoad::FileMissing);
}

QTEST_GUILESS_MAIN(TestDataXmlFile)
#include "test_dataxmlfile.moc"
