#include "platform/tempdir.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

class TestTempDir : public QObject {
    Q_OBJECT

private slots:
    void privateFolderIsOwnedAndClosed();
    void foreignFolderIsNotUsed();
    void privateFileDoesNotFollowLinks();
};

void TestTempDir::privateFolderIsOwnedAndClosed() {
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString dir = makePrivateTempDir();
    QVERIFY(dir.endsWith(QLatin1Char('/')));
    QFileInfo info(dir);
    QVERIFY(info.isDir());
    QCOMPARE(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther),
             QFile::Permissions());
    QCOMPARE(makePrivateTempDir(), dir);
}

void TestTempDir::foreignFolderIsNotUsed() {
    QTemporaryDir tmp;
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    const QString first = makePrivateTempDir();
    // Opened up by someone: no longer private, so a fresh folder is made.
    QFile::setPermissions(first, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                     QFile::ReadOther | QFile::ExeOther);
    const QString second = makePrivateTempDir();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != first);
}

void TestTempDir::privateFileDoesNotFollowLinks() {
    QTemporaryDir tmp;
    const QString target = tmp.filePath(QStringLiteral("target"));
    const QString link = tmp.filePath(QStringLiteral("temp.html"));
    QVERIFY(QFile::link(target, link));
    QVERIFY(!writePrivateFile(link, "<html/>"));
    QVERIFY(!QFile::exists(target));

    const QString plain = tmp.filePath(QStringLiteral("feedback.nfs"));
    QVERIFY(writePrivateFile(plain, "one"));
    QVERIFY(writePrivateFile(plain, "two"));
    QFile file(plain);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("two"));
}

QTEST_GUILESS_MAIN(TestTempDir)
#include "test_tempdir.moc"
