/*
 * Installs the newest built packages with dpkg into a temporary root and checks what arrived
 * there. initTestCase installs once, or skips the whole class when root rights, the /usr prefix or
 * a package is missing; the tests after it inspect that tree and the .deb files and run programs
 * from it. Paths in the tree come from installed(), and commands go through runProgram(), except
 * for the simulator, which must keep running while the client talks to it. The expected names and
 * versions are macros set by the build.
 */
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// In milliseconds. It bounds a program's whole run and also the wait for the simulator's first
// output.
constexpr int kRunTimeoutMs = 60000;

// The simulator prints this in front of its address, and the logon test cuts the address out
// behind it.
const QString kListening = QStringLiteral("listening on ");

// The result of one program. exitCode is -1 for a program that crashed, ran out of time or never
// started, so comparing it with 0 is enough to tell success.
struct Run {
    int exitCode = -1;
    // Standard output followed by standard error, not mixed in the order they were written.
    QString out;
};

// Blocks until the program ends or the time is up. An empty dir leaves the program in the test's
// own working folder.
Run runProgram(const QString& program, const QStringList& arguments, const QString& dir = {},
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!dir.isEmpty())
        process.setWorkingDirectory(dir);
    process.start(program, arguments);
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        // The second wait lets the killed process be collected before QProcess is destroyed.
        process.waitForFinished();
        return {-1, QStringLiteral("did not end: ") + process.errorString()};
    }
    // The exit code means nothing after a crash, so a crash is turned into -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// The newest .deb of `package` in the build's package folder, or an empty string.
QString newestDeb(const QString& package) {
    const QDir dir(QStringLiteral(ROUTEWISE_BINARY_DIR "/package"));
    // The underscore ends the package name in a .deb's file name, so "routewise" finds
    // routewise_1.0_amd64.deb but not routewise-extra_1.0_amd64.deb. QDir::Time puts the newest
    // first.
    const QStringList debs =
        dir.entryList({package + QStringLiteral("_*.deb")}, QDir::Files, QDir::Time);
    return debs.isEmpty() ? QString() : dir.filePath(debs.first());
}

} // namespace

// The packages as a user gets them: routewise and the wizard's plug-ins (which it recommends)
// unpacked by dpkg into a root tree of their own, the programs run from where dpkg put them.
class TestInstalledDeb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programsNeedNoMediaLibraryThePluginsDo();
    void everyProgramAnswersVersion_data();
    void everyProgramAnswersVersion();
    void installedCliLogsOnToInstalledSimulator();
    void installedDemoKitIsComplete();
    void desktopEntriesStartInstalledProgramsWithInstalledIcons();
    void metainfoValidates();
    void wizardPluginsAreInstalledWhereTheProgramsLook_data();
    void wizardPluginsAreInstalledWhereTheProgramsLook();
    void corePluginsComeWithThePrograms_data();
    void corePluginsComeWithThePrograms();

private:
    // The path must begin with a slash: with the prefix /usr, "/bin/routewise" becomes the
    // temporary root followed by /usr/bin/routewise.
    QString installed(const QString& path) const { return m_root.path() + m_prefix + path; }
    QString kitDir() const { return installed(QStringLiteral("/share/routewise/demo")); }

    QTemporaryDir m_root{QDir::tempPath() + QStringLiteral("/pk21-root-XXXXXX")};
    QString m_prefix = QStringLiteral(ROUTEWISE_INSTALL_PREFIX);
    QStringList m_debs; // routewise first, then the plug-ins' package
    // What this build installs. The set can differ, linkwell being optional, so the tests go by
    // this list.
    QStringList m_programs =
        QStringLiteral(ROUTEWISE_INSTALLED_PROGRAMS).split(QLatin1Char(','), Qt::SkipEmptyParts);
};

void TestInstalledDeb::initTestCase() {
    // A skip in initTestCase skips every test of the class, so the tests can rely on both packages
    // and a filled tree.
    if (geteuid() != 0)
        QSKIP("needs root: dpkg --root installs with the package's owners and modes");
    if (m_prefix != QLatin1String("/usr"))
        QSKIP("the build installs below " ROUTEWISE_INSTALL_PREFIX ", not /usr: make the .deb "
              "with scripts/package");
    m_debs = {newestDeb(QStringLiteral("routewise")),
              newestDeb(QStringLiteral(ROUTEWISE_MEDIA_PACKAGE))};
    // newestDeb gives an empty string for a package it cannot find, so one missing package of the
    // two is enough to skip.
    if (m_debs.contains(QString()))
        QSKIP("no .debs in the build's package folder: make them with scripts/package");
    QVERIFY(m_root.isValid());
    // dpkg keeps its database inside the root it installs into. These folders and two empty files
    // describe a system with no package installed yet.
    const QString admin = m_root.filePath(QStringLiteral("var/lib/dpkg"));
    for (const char* sub : {"info", "updates", "triggers"})
        QVERIFY(QDir().mkpath(admin + QLatin1Char('/') + QLatin1String(sub)));
    // Opening for writing creates the file, and the temporary QFile closes it again at once.
    for (const char* file : {"status", "available"})
        QVERIFY(QFile(admin + QLatin1Char('/') + QLatin1String(file)).open(QIODevice::WriteOnly));
    // The tree holds nothing else, so the libraries the packages depend on are the machine's.
    const Run dpkg = runProgram(
        QStringLiteral("dpkg"),
        QStringList{QStringLiteral("--root=") + m_root.path(), QStringLiteral("--force-depends"),
                    QStringLiteral("--log=/dev/null"), QStringLiteral("--install")} +
            m_debs);
    // With --force-depends a missing dependency is only a warning, so 0 still means that both
    // packages were installed.
    QVERIFY2(dpkg.exitCode == 0, qPrintable(dpkg.out));
}

// The programs link neither Qt Multimedia nor Qt WebEngine, so only the plug-ins' package
// depends on them; routewise recommends that package, which needs routewise of its version.
void TestInstalledDeb::programsNeedNoMediaLibraryThePluginsDo() {
    const auto field = [](const QString& deb, const QString& name) {
        // Asked for a single field, dpkg-deb prints the bare value without the field's name, so
        // only the line end has to be trimmed.
        const Run run = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-f"), deb, name});
        return run.exitCode == 0 ? run.out.trimmed() : QString();
    };
    const QString depends = field(m_debs[0], QStringLiteral("Depends"));
    // Must come before the next two checks: an empty field would pass them without proving
    // anything.
    QVERIFY2(!depends.isEmpty(), qPrintable(m_debs[0]));
    QVERIFY2(!depends.contains(QLatin1String("libqt6multimedia")), qPrintable(depends));
    QVERIFY2(!depends.contains(QLatin1String("libqt6webengine")), qPrintable(depends));
    // What the programs load themselves (mail, QR codes), which shlibdeps cannot see.
    for (const char* loaded : {"libcurl4", "libqrencode4", "libqt6svg6"})
        QVERIFY2(depends.contains(QLatin1String(loaded)), qPrintable(depends));
    const QString recommends = field(m_debs[0], QStringLiteral("Recommends"));
    for (const char* helper : {"xdg-utils", "pkexec", "iputils-ping", "qt6-wayland"})
        QVERIFY2(recommends.contains(QLatin1String(helper)), qPrintable(recommends));
    // Split into whole entries, because a plain search would also accept a longer package name
    // that contains this one.
    QVERIFY2(
        recommends.split(QStringLiteral(", ")).contains(QStringLiteral(ROUTEWISE_MEDIA_PACKAGE)),
        qPrintable(recommends));

    const QString pluginDepends = field(m_debs[1], QStringLiteral("Depends"));
    QVERIFY2(pluginDepends.contains(QLatin1String("routewise (= " ROUTEWISE_VERSION ")")),
             qPrintable(pluginDepends));
    QVERIFY2(pluginDepends.contains(QLatin1String("libqt6multimedia6")), qPrintable(pluginDepends));
}

void TestInstalledDeb::everyProgramAnswersVersion_data() {
    QTest::addColumn<QString>("program");
    for (const QString& program : m_programs)
        QTest::newRow(qPrintable(program)) << program;
}

void TestInstalledDeb::everyProgramAnswersVersion() {
    QFETCH(QString, program);
    const Run run =
        runProgram(installed(QStringLiteral("/bin/") + program), {QStringLiteral("--version")});
    QCOMPARE(run.exitCode, 0);
    // Standard output comes first in out, so a warning on standard error cannot disturb this
    // comparison.
    QVERIFY2(run.out.startsWith(program + QStringLiteral(" " ROUTEWISE_VERSION)),
             qPrintable(run.out));
}

void TestInstalledDeb::installedCliLogsOnToInstalledSimulator() {
    QProcess sim;
    // Port 0 lets the system pick a free port, so the real address is known only from the line the
    // simulator prints.
    sim.start(installed(QStringLiteral("/bin/rv650sim")),
              {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
               QStringLiteral("--until-stdin-closes")});
    QVERIFY2(sim.waitForReadyRead(kRunTimeoutMs), qPrintable(sim.errorString()));
    const QString line = QString::fromUtf8(sim.readLine()).trimmed();
    QVERIFY2(line.contains(kListening), qPrintable(line));
    const QString address = line.mid(line.indexOf(kListening) + kListening.size());

    // The kit is the current folder, as the programs expect it; the simulator answers at once.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ROUTEWISE_PACE_DIVISOR"), QStringLiteral("10"));
    const Run logon = runProgram(installed(QStringLiteral("/bin/routewise-cli")),
                                 {QStringLiteral("--router"), address, QStringLiteral("logon")},
                                 kitDir(), environment);
    // Closing its input tells the simulator to end. This is done before the checks, since a failed
    // QVERIFY returns from the test at once.
    sim.closeWriteChannel();
    sim.waitForFinished();
    QVERIFY2(logon.exitCode == 0, qPrintable(logon.out));
    QVERIFY2(logon.out.contains(QLatin1String("logon: ok")), qPrintable(logon.out));
}

void TestInstalledDeb::installedDemoKitIsComplete() {
    const Run check = runProgram(installed(QStringLiteral("/bin/routewise-cli")),
                                 {QStringLiteral("kit"), QStringLiteral("check"), kitDir()});
    QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    // The kit's menu entry starts the installed program, not one of a build tree.
    QFile menuEntry(kitDir() + QStringLiteral("/routewise"));
    QVERIFY(menuEntry.open(QIODevice::ReadOnly));
    // The path lacks the temporary root, as the package is made for a system where the prefix is
    // at the top.
    QVERIFY(menuEntry.readAll().contains("exec \"" ROUTEWISE_INSTALL_PREFIX "/bin/routewise\""));
}

void TestInstalledDeb::desktopEntriesStartInstalledProgramsWithInstalledIcons() {
    const QDir applications(installed(QStringLiteral("/share/applications")));
    const QStringList entries = applications.entryList({QStringLiteral("*.desktop")});
    // linkwell brings a menu entry of its own, so the count depends on whether this build installs
    // it.
    QCOMPARE(entries.size(), m_programs.contains(QLatin1String("linkwell")) ? 4 : 3);
    for (const QString& name : entries) {
        QSettings entry(applications.filePath(name), QSettings::IniFormat);
        entry.beginGroup(QStringLiteral("Desktop Entry"));
        // Only the first word is the program: "routewise /WIZZARD" gives routewise.
        const QString program = entry.value(QStringLiteral("Exec")).toString().section(' ', 0, 0);
        const QString icon = entry.value(QStringLiteral("Icon")).toString();
        QVERIFY2(m_programs.contains(program), qPrintable(name));
        // The kit's programs start in the demo kit; linkwell reads no kit.
        if (program != QLatin1String("linkwell"))
            QCOMPARE(entry.value(QStringLiteral("Path")).toString(),
                     QStringLiteral(ROUTEWISE_INSTALL_PREFIX "/share/routewise/demo"));
        for (const QString& picture :
             {QStringLiteral("scalable/apps/%1.svg"), QStringLiteral("48x48/apps/%1.png")})
            QVERIFY2(QFile::exists(installed(QStringLiteral("/share/icons/hicolor/")) +
                                   picture.arg(icon)),
                     qPrintable(name + QLatin1Char(' ') + picture.arg(icon)));
    }
    // This goes over the programs rather than the entries, so one without a menu entry needs its
    // manual page too.
    for (const QString& program : m_programs)
        QVERIFY2(QFile::exists(installed(QStringLiteral("/share/man/man1/%1.1.gz").arg(program))),
                 qPrintable(program));
}

void TestInstalledDeb::metainfoValidates() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (scripts/install-deps)");
    // With --no-net the validator does not try the links in the file, so the result does not
    // depend on a connection.
    const Run validate = runProgram(
        validator,
        {QStringLiteral("validate"), QStringLiteral("--no-net"),
         installed(QStringLiteral("/share/metainfo/org.routewise.Routewise.metainfo.xml"))});
    QVERIFY2(validate.exitCode == 0, qPrintable(validate.out));
}

void TestInstalledDeb::wizardPluginsAreInstalledWhereTheProgramsLook_data() {
    QTest::addColumn<QString>("name");
    const QStringList plugins =
        QStringLiteral(ROUTEWISE_INSTALLED_PLUGINS).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& plugin : plugins)
        QTest::newRow(qPrintable(plugin)) << plugin;
}

// Read, not loaded: the plug-in's own record says it is one of the wizard's.
void TestInstalledDeb::wizardPluginsAreInstalledWhereTheProgramsLook() {
    QFETCH(QString, name);
    const QString path =
        installed(QStringLiteral("/" ROUTEWISE_PLUGIN_INSTALL_DIR "/lib%1.so").arg(name));
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // metaData() needs no load(), so the libraries the plug-in links need not be present. A file
    // that is no Qt plug-in gives an empty IID, which fails the check below.
    const QString iid = QPluginLoader(path).metaData().value(QStringLiteral("IID")).toString();
    QVERIFY2(iid.startsWith(QStringLiteral("org.routewise.Wizard.")), qPrintable(iid));
}

void TestInstalledDeb::corePluginsComeWithThePrograms_data() {
    QTest::addColumn<QString>("name");
    const QStringList plugins = QStringLiteral(ROUTEWISE_INSTALLED_CORE_PLUGINS)
                                    .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& plugin : plugins)
        QTest::newRow(qPrintable(plugin)) << plugin;
}

// The router socket and the printer: the programs need them, so they are in their package.
void TestInstalledDeb::corePluginsComeWithThePrograms() {
    QFETCH(QString, name);
    const QString file = QStringLiteral("/" ROUTEWISE_PLUGIN_INSTALL_DIR "/lib%1.so").arg(name);
    // The tree holds the files of both packages, so finding the plug-in there would not tell which
    // one brought it. The listing of the first .deb does.
    const Run contents = runProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_debs[0]});
    // dpkg-deb lists its paths from a dot, as in ./usr/bin/routewise, hence the dot before the
    // prefix.
    QVERIFY2(contents.out.contains(QLatin1Char('.') + m_prefix + file), qPrintable(contents.out));
    const QString iid =
        QPluginLoader(installed(file)).metaData().value(QStringLiteral("IID")).toString();
    QVERIFY2(iid.startsWith(QStringLiteral("org.routewise.")), qPrintable(iid));
}

// No window is opened, so a QCoreApplication is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestInstalledDeb)
#include "test_installeddeb.moc"
