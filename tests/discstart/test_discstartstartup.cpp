/*
 * Calls StartDiscstart inside the test process on a temporary disc folder and a temporary registry
 * folder, with a RecordingShell in place of a real one. Before each test init() renews both
 * folders, clears the shell and the globals and writes a reg.key naming "Quokka"; the test then
 * lays out setup.ini, the settings key or an installer, and calls start(). What happened is read
 * from the returned outcome and error text, the paths in m_globals, the recorded shell calls and
 * the values left in the key. The outcomes covered are Failed, InstallerStarted and ShowMenu.
 */
#include "app/discstart/discstartstartup.h"
#include "tests/support/recordingshell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates missing folders first, so a nested name such as "Setup/Setup" can be written in one
// call. A failed QVERIFY marks the test as failed but returns from this helper only; the caller
// runs on.
void writeFile(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

} // namespace

class TestDiscstartStartup : public QObject {
    Q_OBJECT

private slots:
    void init();

    void missingOrEmptyRegKeyEndsTheStart_data();
    void missingOrEmptyRegKeyEndsTheStart();
    void refusedSetupIniEndsTheStart_data();
    void refusedSetupIniEndsTheStart();
    void keyNameIsTheFirstLine_data();
    void keyNameIsTheFirstLine();
    void notInstalledStartsTheDiscInstaller_data();
    void notInstalledStartsTheDiscInstaller();
    void installerThatCannotStartIsReported();
    void discOnARemovableMediumIsItsMountPoint();
    void installedTakesTheInstallFolder_data();
    void installedTakesTheInstallFolder();
    void catalogueComesFromTheInstallFolder();
    void helpDeskFirstRunCountsAsInstalled_data();
    void helpDeskFirstRunCountsAsInstalled();

private:
    QString disc(const QString& relative = {}) const;
    RegistryKey key() const;
    void writeKey(const QMap<QString, QString>& values);
    void writeHelpDesk(const QByteArray& value);
    TDiscstartStartup start();

    // Held by pointer because a QTemporaryDir cannot be assigned anew. Replacing the object
    // deletes the previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_disc;
    std::unique_ptr<QTemporaryDir> m_registry;
    RecordingShell m_shell;
    // Filled by StartDiscstart through a reference, so its paths are meaningful only after
    // start().
    TDiscstartGlobals m_globals;
};

// Qt Test calls this before each data row too, so no row sees the key or the files of the row
// before it. The folders come first, as writeFile needs the new disc path.
void TestDiscstartStartup::init() {
    m_disc = std::make_unique<QTemporaryDir>();
    m_registry = std::make_unique<QTemporaryDir>();
    m_shell.clear();
    m_globals = TDiscstartGlobals();
    writeFile(disc("reg.key"), "Quokka\n");
}

// Without an argument this is the disc folder itself with no trailing slash, the form in which
// CDDrive is compared below.
QString TestDiscstartStartup::disc(const QString& relative) const {
    return relative.isEmpty() ? m_disc->path() : m_disc->filePath(relative);
}

// Opens the key anew on each call, so a test reads what start() left behind rather than an earlier
// state.
RegistryKey TestDiscstartStartup::key() const {
    return RegistryKey::open(QStringLiteral("Quokka"), m_registry->path());
}

// Prepares the key as an earlier run or an installer would have left it, so it must be called
// before start(). The name has to match the reg.key that init() writes.
void TestDiscstartStartup::writeKey(const QMap<QString, QString>& values) {
    RegistryKey created = RegistryKey::openOrCreate(QStringLiteral("Quokka"), m_registry->path());
    for (auto it = values.begin(); it != values.end(); ++it)
        QVERIFY(created.writeString(it.key(), it.value()));
}

// An empty value still writes the line "HelpDesk=", so the entry is present but blank rather than
// missing.
void TestDiscstartStartup::writeHelpDesk(const QByteArray& value) {
    writeFile(disc("setup.ini"), "[INFO]\nHelpDesk=" + value + "\n");
}

TDiscstartStartup TestDiscstartStartup::start() {
    return StartDiscstart(disc(), m_registry->path(), m_shell, m_globals);
}

void TestDiscstartStartup::missingOrEmptyRegKeyEndsTheStart_data() {
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("missing") << false << QByteArray();
    QTest::newRow("empty") << true << QByteArray();
    // The name on the second line must not be picked up: only the first line counts, even when it
    // is blank.
    QTest::newRow("empty first line") << true << QByteArray("\r\nQuokka\n");
}

void TestDiscstartStartup::missingOrEmptyRegKeyEndsTheStart() {
    QFETCH(bool, present);
    QFETCH(QByteArray, contents);
    // init() has already written a valid reg.key, which would defeat the "missing" row.
    QFile::remove(disc("reg.key"));
    if (present)
        writeFile(disc("reg.key"), contents);

    const TDiscstartStartup result = start();

    QCOMPARE(result.outcome, TDiscstartOutcome::Failed);
    QVERIFY2(result.errorText.contains(QStringLiteral("reg.key")), qPrintable(result.errorText));
    QVERIFY(m_shell.calls().isEmpty());
    // A start that fails this early must not leave a key behind.
    QVERIFY(QDir(m_registry->path()).isEmpty());
}

void TestDiscstartStartup::refusedSetupIniEndsTheStart_data() {
    QTest::addColumn<bool>("device");
    QTest::newRow("a link to a device") << true;
    QTest::newRow("far too large") << false;
}

void TestDiscstartStartup::refusedSetupIniEndsTheStart() {
    QFETCH(bool, device);
    QFile::remove(disc("setup.ini"));
    // /dev/zero never reaches an end of file, so a plain read to the end would not return. The
    // other row is an ordinary file of 5 * 1024 * 1024 = 5242880 bytes.
    if (device)
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), disc("setup.ini")));
    else
        writeFile(disc("setup.ini"), QByteArray(5 * 1024 * 1024, ';'));

    const TDiscstartStartup result = start();

    QCOMPARE(result.outcome, TDiscstartOutcome::Failed);
    // The error must give the full path of the refused file, not just its name.
    QVERIFY2(result.errorText.contains(disc("setup.ini")), qPrintable(result.errorText));
    QVERIFY(m_shell.calls().isEmpty());
}

void TestDiscstartStartup::keyNameIsTheFirstLine_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("name");
    QTest::newRow("crlf") << QByteArray("Quokka Home\r\nSomething else\r\n") << "Quokka Home";
    QTest::newRow("trailing blank") << QByteArray("Quokka Home \n") << "Quokka Home";
    // A lone F6 byte is "ö" in Windows-1252 but invalid as UTF-8, while C3 B6 is the UTF-8 form.
    // Both rows must yield the same name; reading the second as Windows-1252 would give "QuÃ¶kka".
    QTest::newRow("windows-1252") << QByteArray("Qu\xF6kka\n") << QStringLiteral("Quökka");
    QTest::newRow("utf-8") << QByteArray("Qu\xC3\xB6kka\n") << QStringLiteral("Quökka");
}

// Routewise reads the key the launcher writes, whatever case its reg.key spells it in.
void TestDiscstartStartup::keyNameIsTheFirstLine() {
    QFETCH(QByteArray, contents);
    QFETCH(QString, name);
    writeFile(disc("reg.key"), contents);
    // The outcome is not looked at here; the name kept in the globals and the key found under it
    // are what count.
    start();
    QCOMPARE(m_globals.RegKeyName, name);
    // "Quökka" is looked up as "QUÖKKA", so the lookup has to ignore case for the accented letter
    // as well.
    QCOMPARE(
        RegistryKey::open(name.toUpper(), m_registry->path()).readString(QStringLiteral("CDDrive")),
        disc());
}

void TestDiscstartStartup::notInstalledStartsTheDiscInstaller_data() {
    QTest::addColumn<QStringList>("onDisc");
    QTest::addColumn<QString>("started");
    QTest::addColumn<QByteArray>("helpDesk");
    // With both files on the disc Setup/Setup wins; the next row shows that Setup/Setup.exe is
    // taken when it stands alone.
    QTest::newRow("Setup/Setup") << QStringList{"Setup/Setup", "Setup/Setup.exe"} << "Setup/Setup"
                                 << QByteArray("False");
    QTest::newRow("only Setup/Setup.exe")
        << QStringList{"Setup/Setup.exe"} << "Setup/Setup.exe" << QByteArray();
    // Only the spelling "True" is shown to switch help-desk mode on, in the tests below. With
    // "true" the installer is started as usual.
    QTest::newRow("help-desk switch in lower case")
        << QStringList{"Setup/Setup"} << "Setup/Setup" << QByteArray("true");
}

void TestDiscstartStartup::notInstalledStartsTheDiscInstaller() {
    QFETCH(QStringList, onDisc);
    QFETCH(QString, started);
    QFETCH(QByteArray, helpDesk);
    for (const QString& name : onDisc)
        writeFile(disc(name), "#!/bin/sh\n");
    writeHelpDesk(helpDesk);

    const TDiscstartStartup result = start();

    QCOMPARE(result.outcome, TDiscstartOutcome::InstallerStarted);
    QCOMPARE(m_shell.calls().size(), 1);
    QCOMPARE(m_shell.calls().front().kind, RecordingShell::Kind::Open);
    QCOMPARE(m_shell.calls().front().file, disc(started));
    QVERIFY(m_shell.calls().front().arguments.isEmpty());
    // The key was created; a kit on the PC's own disk is its own disc.
    QCOMPARE(key().readString(QStringLiteral("CDDrive")), disc());
    // Starting the installer does not yet count as installed, so the launcher leaves this value
    // unset.
    QVERIFY(key().readString(QStringLiteral("Installed")).isEmpty());
}

void TestDiscstartStartup::installerThatCannotStartIsReported() {
    // Queued before the start so that the next shell call fails with this text, which must reach
    // the caller unchanged.
    m_shell.queueFailure(QStringLiteral("Setup/Setup: No such file or directory"));
    const TDiscstartStartup result = start();
    QCOMPARE(result.outcome, TDiscstartOutcome::Failed);
    QCOMPARE(result.errorText, QStringLiteral("Setup/Setup: No such file or directory"));
    // No installer was laid on this disc; with neither candidate present, Setup/Setup is the one
    // tried.
    QCOMPARE(m_shell.calls().front().file, disc(QStringLiteral("Setup/Setup")));
}

void TestDiscstartStartup::installedTakesTheInstallFolder_data() {
    QTest::addColumn<QByteArray>("helpDesk");
    QTest::addColumn<QString>("installDir");
    QTest::newRow("installed") << QByteArray("False") << "/opt/quokka/";
    // In help-desk mode the install folder comes from CDDrive instead of InstallLocation:
    // "/media/disc" becomes "/media/disc/", and the images are then sought in
    // "/media/disc/images/".
    QTest::newRow("installed, help-desk mode") << QByteArray("True") << "/media/disc/";
}

void TestDiscstartStartup::installedTakesTheInstallFolder() {
    QFETCH(QByteArray, helpDesk);
    QFETCH(QString, installDir);
    writeKey(
        {{"Installed", "yes"}, {"InstallLocation", "/opt/quokka"}, {"CDDrive", "/media/disc"}});
    writeHelpDesk(helpDesk);

    const TDiscstartStartup result = start();

    QCOMPARE(result.outcome, TDiscstartOutcome::ShowMenu);
    // The key stores folders without a trailing slash; the globals carry one, so names can be
    // appended directly.
    QCOMPARE(m_globals.CDRoot, QStringLiteral("/media/disc/"));
    QCOMPARE(m_globals.InstallDir, installDir);
    QCOMPARE(m_globals.ImagesDir, installDir + "images/");
    QCOMPARE(m_globals.VideosDir, installDir + "Videos/");
    // No catalogue in that install folder: the disc's.
    QCOMPARE(m_globals.MessageFile, disc() + "/temop.xml");
    QCOMPARE(m_globals.setupIni.filePath(), disc("setup.ini"));
    QVERIFY(m_shell.calls().isEmpty());
    // For a product already marked as installed the recorded drive is kept, although this start
    // came from disc().
    QCOMPARE(key().readString(QStringLiteral("CDDrive")), QStringLiteral("/media/disc"));
}

void TestDiscstartStartup::catalogueComesFromTheInstallFolder() {
    QTemporaryDir install;
    writeFile(install.filePath("temop.xml"), "<messages/>\n");
    // Both folders hold a catalogue, so the test shows which one is preferred.
    writeFile(disc("temop.xml"), "<messages/>\n");
    writeKey({{"Installed", "yes"}, {"InstallLocation", install.path()}});
    QCOMPARE(start().outcome, TDiscstartOutcome::ShowMenu);
    // Compared as text, not as a path: the install folder with its trailing slash, followed by
    // "/temop.xml", gives the double slash.
    QCOMPARE(m_globals.MessageFile, install.path() + "//temop.xml");
}

void TestDiscstartStartup::helpDeskFirstRunCountsAsInstalled_data() {
    QTest::addColumn<QString>("installLocation");
    QTest::addColumn<QString>("installDir");
    QTest::newRow("with an install location") << "/opt/quokka"
                                              << "/opt/quokka/";
    // An empty location still receives its slash, so InstallDir is "/" and ImagesDir "/images/".
    QTest::newRow("without one: the root") << ""
                                           << "/";
}

// The launcher started from a disc records the disc's mount point, which the wizard's videos
// and the entries that run from the disc are read below.
void TestDiscstartStartup::discOnARemovableMediumIsItsMountPoint() {
    writeFile(disc("Setup/Setup"), "#!/bin/sh\n");
    // Replaces the lookup of the real mount, so the temporary folder passes for one on an iso9660
    // medium at /media/cdrom and no drive is needed.
    const DiscFolderLookup onDisc = [](const QString& folder) {
        return DiscFolderFor(
            folder, MountFacts{QStringLiteral("/media/cdrom"), QStringLiteral("iso9660"), true});
    };
    const TDiscstartStartup result =
        StartDiscstart(disc(), m_registry->path(), m_shell, m_globals, onDisc);
    QCOMPARE(result.outcome, TDiscstartOutcome::InstallerStarted);
    // The mount point is recorded, not disc(), the folder the start was given.
    QCOMPARE(key().readString(QStringLiteral("CDDrive")), QStringLiteral("/media/cdrom"));
}

void TestDiscstartStartup::helpDeskFirstRunCountsAsInstalled() {
    QFETCH(QString, installLocation);
    QFETCH(QString, installDir);
    // The key has no Installed value, which is what makes this a first run; HelpDesk=True then
    // leads to the menu instead of the installer.
    writeKey({{"CDDrive", "/media/old-disc"}, {"InstallLocation", installLocation}});
    writeHelpDesk("True");

    const TDiscstartStartup result = start();

    QCOMPARE(result.outcome, TDiscstartOutcome::ShowMenu);
    QCOMPARE(key().readString(QStringLiteral("Installed")), QStringLiteral("True"));
    // Unlike a start with Installed already set, this one replaces the old drive with the current
    // disc.
    QCOMPARE(key().readString(QStringLiteral("CDDrive")), disc());
    // CDRoot was taken before the new drive was written.
    QCOMPARE(m_globals.CDRoot, QStringLiteral("/media/old-disc/"));
    QCOMPARE(m_globals.InstallDir, installDir);
    QCOMPARE(m_globals.ImagesDir, installDir + "images/");
    QVERIFY(m_shell.calls().isEmpty());
}

QTEST_GUILESS_MAIN(TestDiscstartStartup)
#include "test_discstartstartup.moc"
