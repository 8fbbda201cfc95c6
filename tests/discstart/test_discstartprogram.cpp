#include "platform/registrystore.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTest>

// The launcher program itself on a disc whose product is not installed: it records the disc,
// starts the disc's installer and ends without a window.
class TestDiscstartProgram : public QObject {
    Q_OBJECT

private slots:
    void notInstalledStartsTheInstallerAndEnds();
    void demoInstallerWritesTheKeyTheProgramsRead_data();
    void demoInstallerWritesTheKeyTheProgramsRead();
};

void TestDiscstartProgram::notInstalledStartsTheInstallerAndEnds() {
    QTemporaryDir disc;
    QTemporaryDir config;
    QVERIFY(QDir(disc.path()).mkpath("Setup"));
    QFile regKey(disc.filePath("reg.key"));
    QVERIFY(regKey.open(QIODevice::WriteOnly));
    regKey.write("Quokka\n");
    regKey.close();
    QFile installer(disc.filePath("Setup/Setup"));
    QVERIFY(installer.open(QIODevice::WriteOnly));
    installer.write("#!/bin/sh\npwd > \"$0.ran\"\n");
    installer.setPermissions(installer.permissions() | QFileDevice::ExeOwner);
    installer.close();

    QProcess discstart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    discstart.setProcessEnvironment(environment);
    discstart.setWorkingDirectory(disc.path());
    discstart.start(programPath("discstart"), {});
    QVERIFY(discstart.waitForFinished(30000));
    QCOMPARE(discstart.exitStatus(), QProcess::NormalExit);
    QCOMPARE(discstart.exitCode(), 0);

    QFile ran(disc.filePath("Setup/Setup.ran"));
    QTRY_VERIFY(ran.exists());
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QDir(QString::fromLocal8Bit(ran.readAll().trimmed())), QDir(disc.path()));

    const RegistryKey key = RegistryKey::open(QStringLiteral("Quokka"), config.filePath("Quorra"));
    QVERIFY(key.isOpen());
    QCOMPARE(key.readString(QStringLiteral("CDDrive")), QStorageInfo(disc.path()).rootPath());
}

void TestDiscstartProgram::demoInstallerWritesTheKeyTheProgramsRead_data() {
    QTest::addColumn<QString>("keyName");
    QTest::newRow("plain") << QStringLiteral("Quokka Broadband");
    QTest::newRow("mixed case") << QStringLiteral("QuOkKa");
    QTest::newRow("slash and accent") << QStringLiteral("a/b\u00e9~");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
}

// The demo kit's installer and the programs must name the settings key's file alike.
void TestDiscstartProgram::demoInstallerWritesTheKeyTheProgramsRead() {
    QFETCH(QString, keyName);
    QTemporaryDir kit;
    QTemporaryDir config;
    QVERIFY(QDir(kit.path()).mkpath("Setup"));
    QVERIFY(QFile::copy(sourcePath(QStringLiteral("kit/demo/Setup/Setup")),
                        kit.filePath("Setup/Setup")));
    QFile regKey(kit.filePath("reg.key"));
    QVERIFY(regKey.open(QIODevice::WriteOnly));
    regKey.write(keyName.toUtf8() + "\n");
    regKey.close();

    QProcess installer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    installer.setProcessEnvironment(environment);
    installer.start(QStringLiteral("python3"), {kit.filePath("Setup/Setup")});
    QVERIFY(installer.waitForFinished(30000));
    QCOMPARE(installer.exitCode(), 0);

    const RegistryKey key = RegistryKey::open(keyName, config.filePath("Quorra"));
    QVERIFY(key.isOpen());
    QCOMPARE(QDir(key.readString(QStringLiteral("InstallLocation"))), QDir(kit.path()));
    QCOMPARE(QDir(config.filePath("Quorra")).entryList(QDir::Files).size(), 1);
}

QTEST_GUILESS_MAIN(TestDiscstartProgram)
#include "test_discstartprogram.moc"
