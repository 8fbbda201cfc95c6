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

QTEST_GUILESS_MAIN(TestDiscstartProgram)
#include "test_discstartprogram.moc"
