/*
 * Runs the built launcher and the demo kit's Python installer as real child processes, each in
 * fresh temporary folders. XDG_CONFIG_HOME points into one of these, so the settings key lands
 * below its "Quorra" folder, where the tests read it back through RegistryKey. The small shell
 * scripts that take the place of an installer or a launcher write what they saw into files beside
 * themselves, and the tests judge by those files. The first test drives the launcher; the others
 * drive the installer, once for the key it writes and once for the program it starts.
 */
#include "platform/registrystore.h"
#include "tests/support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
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
    void demoInstallerStartsTheLauncherThatStartedIt();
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
    // "$0" is the script's own path, so the results land in Setup/Setup.ran and
    // Setup/Setup.launcher. printf adds no newline, so the launcher path can be compared
    // untrimmed, while the output of pwd has to be trimmed.
    installer.write(
        "#!/bin/sh\npwd > \"$0.ran\"\nprintf %s \"$ROUTEWISE_LAUNCHER\" > \"$0.launcher\"\n");
    installer.setPermissions(installer.permissions() | QFileDevice::ExeOwner);
    // Linux refuses to execute a file that is still open for writing, so the script is closed
    // before the launcher starts.
    installer.close();

    QProcess discstart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    // Lets the GUI program start on a machine without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    discstart.setProcessEnvironment(environment);
    // No argument names the disc; the working directory points to it.
    discstart.setWorkingDirectory(disc.path());
    discstart.start(programPath("discstart"), {});
    QVERIFY(discstart.waitForFinished(30000));
    QCOMPARE(discstart.exitStatus(), QProcess::NormalExit);
    QCOMPARE(discstart.exitCode(), 0);

    QFile ran(disc.filePath("Setup/Setup.ran"));
    // The launcher's end says nothing about how far the installer has got, so the file is polled
    // for.
    QTRY_VERIFY(ran.exists());
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QDir(QString::fromLocal8Bit(ran.readAll().trimmed())), QDir(disc.path()));
    // The installer is told which launcher to start again.
    QFile launcher(disc.filePath("Setup/Setup.launcher"));
    // The shell creates the file before printf fills it, so the size is polled rather than the
    // existence.
    QTRY_VERIFY(launcher.size() > 0);
    QVERIFY(launcher.open(QIODevice::ReadOnly));
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(launcher.readAll())).canonicalFilePath(),
             QFileInfo(programPath("discstart")).canonicalFilePath());

    const RegistryKey key = RegistryKey::open(QStringLiteral("Quokka"), config.filePath("Quorra"));
    QVERIFY(key.isOpen());
    // The temporary disc lies on the PC's own disk, so it is recorded as itself.
    QCOMPARE(QDir(key.readString(QStringLiteral("CDDrive"))), QDir(disc.path()));
}

void TestDiscstartProgram::demoInstallerWritesTheKeyTheProgramsRead_data() {
    QTest::addColumn<QString>("keyName");
    QTest::newRow("plain") << QStringLiteral("Quokka Broadband");
    // Capitals, an accent, a slash and the two dot names are the cases where two programs could
    // easily derive different file names from one key name.
    QTest::newRow("mixed case") << QStringLiteral("QuOkKa");
    QTest::newRow("slash and accent") << QStringLiteral("a/b\u00e9~");
    QTest::newRow("dot") << QStringLiteral(".");
    QTest::newRow("dot dot") << QStringLiteral("..");
}

namespace {

// A kit folder with the demo kit's installer and a reg.key naming `keyName`.
bool layDemoInstaller(const QString& kitPath, const QByteArray& keyName) {
    const QDir kit(kitPath);
    // QFile::copy does not create folders, so Setup must exist first.
    if (!kit.mkpath(QStringLiteral("Setup")) ||
        !QFile::copy(sourcePath(QStringLiteral("kit/demo/Setup/Setup")),
                     kit.filePath(QStringLiteral("Setup/Setup"))))
        return false;
    QFile regKey(kit.filePath(QStringLiteral("reg.key")));
    // The written length is the name plus its newline: "Quokka" gives 6 + 1 = 7 bytes.
    return regKey.open(QIODevice::WriteOnly) && regKey.write(keyName + '\n') == keyName.size() + 1;
}

} // namespace

// The demo kit's installer and the programs must name the settings key's file alike.
void TestDiscstartProgram::demoInstallerWritesTheKeyTheProgramsRead() {
    QFETCH(QString, keyName);
    QTemporaryDir kit;
    QTemporaryDir config;
    QVERIFY(layDemoInstaller(kit.path(), keyName.toUtf8()));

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
    // A second file would mean that a name was spelled in two ways. Hidden files are not counted,
    // so even for "." and ".." the file found must not begin with a dot.
    QCOMPARE(QDir(config.filePath("Quorra")).entryList(QDir::Files).size(), 1);
}

// Wherever the launcher is installed (no source tree around the kit), the first run ends with
// the menu: the installer starts the launcher again, in the kit.
void TestDiscstartProgram::demoInstallerStartsTheLauncherThatStartedIt() {
    QTemporaryDir kit;
    QTemporaryDir config;
    QVERIFY(layDemoInstaller(kit.path(), "Quokka"));
    QFile launcher(config.filePath("discstart"));
    QVERIFY(launcher.open(QIODevice::WriteOnly));
    launcher.write("#!/bin/sh\npwd > \"$0.ran\"\n");
    launcher.setPermissions(launcher.permissions() | QFileDevice::ExeOwner);
    launcher.close();

    QProcess installer;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", config.path());
    // The variable through which the installer learns which launcher to start again.
    environment.insert("ROUTEWISE_LAUNCHER", launcher.fileName());
    installer.setProcessEnvironment(environment);
    installer.start(QStringLiteral("python3"), {kit.filePath("Setup/Setup")});
    QVERIFY(installer.waitForFinished(30000));
    QCOMPARE(installer.exitCode(), 0);
    QFile ran(launcher.fileName() + ".ran");
    // Opened without polling: the test relies on the launcher script having run by the time the
    // installer has ended.
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QDir(QString::fromLocal8Bit(ran.readAll().trimmed())), QDir(kit.path()));
}

QTEST_GUILESS_MAIN(TestDiscstartProgram)
#include "test_discstartprogram.moc"
