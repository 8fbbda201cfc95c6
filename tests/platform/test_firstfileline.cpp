#include "platform/firstfileline.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The password file's first line, from whatever the user names.
class TestFirstFileLine : public QObject {
    Q_OBJECT

private slots:
    void regularFile_data();
    void regularFile();
    void deviceIsRefused();
    void fifoWithoutWriterEndsAtItsTimeOut();

private:
    QTemporaryDir m_dir;
};

void TestFirstFileLine::regularFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("ok");
    QTest::newRow("one line") << QByteArray("kelpy\nrest\n") << QByteArray("kelpy") << true;
    QTest::newRow("CR LF") << QByteArray("kelpy\r\n") << QByteArray("kelpy") << true;
    QTest::newRow("no line ending") << QByteArray("kelpy") << QByteArray("kelpy") << true;
    QTest::newRow("at the bound") << QByteArray(64, 'k') << QByteArray(64, 'k') << true;
    QTest::newRow("longer than the bound") << QByteArray(65, 'k') << QByteArray() << false;
    QTest::newRow("megabytes without a line ending")
        << QByteArray(4 << 20, '\0') << QByteArray() << false;
}

void TestFirstFileLine::regularFile() {
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, line);
    QFETCH(bool, ok);
    const QString path = m_dir.filePath(QStringLiteral("password"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
    const FirstLineRead read = readFirstFileLine(path, 64, 100);
    QCOMPARE(read.ok(), ok);
    QCOMPARE(read.line, line);
}

void TestFirstFileLine::deviceIsRefused() {
    const FirstLineRead read = readFirstFileLine(QStringLiteral("/dev/zero"), 64, 100);
    QVERIFY(!read.ok());
    QCOMPARE(read.error, QStringLiteral("not a regular file"));
}

void TestFirstFileLine::fifoWithoutWriterEndsAtItsTimeOut() {
    const QString path = m_dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const FirstLineRead read = readFirstFileLine(path, 64, 100);
    QVERIFY(!read.ok());
    QVERIFY2(read.error.contains(QStringLiteral("nothing came")), qPrintable(read.error));
}

QTEST_GUILESS_MAIN(TestFirstFileLine)
#include "test_firstfileline.moc"
