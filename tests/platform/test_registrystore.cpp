#include "platform/registrystore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestRegistryStore : public QObject {
    Q_OBJECT

private slots:
    void roundTrip();
    void absentKeyReadsEmptyAndTakesNoWrites();
    void valueNamesIgnoreCase();
    void keyNamesIgnoreCase_data();
    void keyNamesIgnoreCase();
    void keysNamedBeforeFoldingStayReadable();
    void keyNameNeverLeavesTheBaseFolder();
    void damagedFileReadsEmpty();
};

void TestRegistryStore::roundTrip() {
    QTemporaryDir base;
    RegistryKey created = RegistryKey::openOrCreate(QStringLiteral("Routewise"), base.path());
    QVERIFY(created.isOpen());
    QVERIFY(created.writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/disc")));
    QVERIFY(created.writeString(QStringLiteral("Installed"), QStringLiteral("True")));

    const RegistryKey reopened = RegistryKey::open(QStringLiteral("Routewise"), base.path());
    QVERIFY(reopened.isOpen());
    QCOMPARE(reopened.readString(QStringLiteral("CDDrive")), QStringLiteral("/media/disc"));
    QCOMPARE(reopened.readString(QStringLiteral("Installed")), QStringLiteral("True"));
    QCOMPARE(reopened.readString(QStringLiteral("InstallLocation")), QString());
    QCOMPARE(QFile(reopened.filePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void TestRegistryStore::absentKeyReadsEmptyAndTakesNoWrites() {
    QTemporaryDir base;
    RegistryKey key = RegistryKey::open(QStringLiteral("Nobody"), base.path());
    QVERIFY(!key.isOpen());
    QCOMPARE(key.readString(QStringLiteral("InstallLocation")), QString());
    QVERIFY(!key.writeString(QStringLiteral("LocalString"), QStringLiteral("x")));
    // Opening never creates.
    QVERIFY(QDir(base.path()).isEmpty());
}

void TestRegistryStore::valueNamesIgnoreCase() {
    QTemporaryDir base;
    RegistryKey key = RegistryKey::openOrCreate(QStringLiteral("K"), base.path());
    QVERIFY(key.writeString(QStringLiteral("InstallLocation"), QStringLiteral("/opt/a")));
    QVERIFY(key.writeString(QStringLiteral("installlocation"), QStringLiteral("/opt/b")));
    QCOMPARE(key.readString(QStringLiteral("INSTALLLOCATION")), QStringLiteral("/opt/b"));
}

void TestRegistryStore::keyNamesIgnoreCase_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("read");
    QTest::newRow("ascii") << "Routewise"
                           << "ROUTEWISE";
    QTest::newRow("non-ascii") << QStringLiteral("Quökka Home") << QStringLiteral("QUÖKKA HOME");
}

void TestRegistryStore::keyNamesIgnoreCase() {
    QFETCH(QString, written);
    QFETCH(QString, read);
    QTemporaryDir base;
    RegistryKey key = RegistryKey::openOrCreate(written, base.path());
    QVERIFY(key.writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/disc")));
    QCOMPARE(RegistryKey::open(read, base.path()).readString(QStringLiteral("CDDrive")),
             QStringLiteral("/media/disc"));
    // Opening for writing under the other spelling makes no second key.
    QVERIFY(RegistryKey::openOrCreate(read, base.path()).isOpen());
    QCOMPARE(QDir(base.path()).entryList(QDir::Files).size(), 1);
}

void TestRegistryStore::keysNamedBeforeFoldingStayReadable() {
    QTemporaryDir base;
    QFile old(base.filePath(QStringLiteral("Qu%C3%96kka.key"))); // "Quökka", as written before
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(R"({"InstallLocation": "/opt/quokka"})");
    old.close();
    QCOMPARE(RegistryKey::open(QStringLiteral("quökka"), base.path())
                 .readString(QStringLiteral("InstallLocation")),
             QStringLiteral("/opt/quokka"));
    RegistryKey key = RegistryKey::openOrCreate(QStringLiteral("QUÖKKA"), base.path());
    QVERIFY(key.writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/d")));
    QCOMPARE(QDir(base.path()).entryList(QDir::Files),
             QStringList{old.fileName().section('/', -1)});
}

void TestRegistryStore::keyNameNeverLeavesTheBaseFolder() {
    QTemporaryDir outer;
    const QString base = outer.filePath(QStringLiteral("Quorra"));
    for (const QString& name : {QStringLiteral("../escape"), QStringLiteral(".."),
                                QStringLiteral("a/b"), QStringLiteral("")}) {
        RegistryKey key = RegistryKey::openOrCreate(name, base);
        QVERIFY2(key.isOpen(), qPrintable(name));
        QCOMPARE(QFileInfo(key.filePath()).absolutePath(), QDir(base).absolutePath());
    }
    QCOMPARE(QDir(outer.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{QStringLiteral("Quorra")});
}

void TestRegistryStore::damagedFileReadsEmpty() {
    QTemporaryDir base;
    RegistryKey key = RegistryKey::openOrCreate(QStringLiteral("K"), base.path());
    QFile file(key.filePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{ not json");
    file.close();
    QCOMPARE(key.readString(QStringLiteral("CDDrive")), QString());
    QVERIFY(key.writeString(QStringLiteral("CDDrive"), QStringLiteral("/media/d")));
    QCOMPARE(key.readString(QStringLiteral("CDDrive")), QStringLiteral("/media/d"));
}

QTEST_GUILESS_MAIN(TestRegistryStore)
#include "test_registrystore.moc"
