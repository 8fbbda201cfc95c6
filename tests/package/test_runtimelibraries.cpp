// What the programs load themselves at run time is declared for their packages: every library
// the sources load by name is in the list the packages depend on, each listed file is the
// listed package's, and the helpers the programs start are recommended.

#include "tests/support/testpaths.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

namespace {

// "file=package" pairs, as cmake/Packaging.cmake lists them (joined by commas here).
QMap<QString, QString> pairsOf(const char* list) {
    QMap<QString, QString> pairs;
    for (const QString& pair : QString::fromUtf8(list).split(u',', Qt::SkipEmptyParts))
        pairs.insert(pair.section(u'=', 0, 0), pair.section(u'=', 1));
    return pairs;
}

QStringList packagesOf(const char* field) {
    QStringList packages;
    for (const QString& item : QString::fromUtf8(field).split(u',', Qt::SkipEmptyParts))
        packages.append(item.trimmed().section(u' ', 0, 0));
    return packages;
}

// The product's sources: every C++ file outside the tests, benchmarks, fuzz targets and builds.
QStringList productSources() {
    QStringList files;
    const QString root = sourcePath({});
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    static const QRegularExpression outside(QStringLiteral("^(tests|bench|fuzz|build[^/]*)/"));
    while (it.hasNext()) {
        const QString file = it.next();
        if (!outside.match(file.mid(root.size())).hasMatch())
            files.append(file);
    }
    return files;
}

QString textOf(const QString& file) {
    QFile source(file);
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

// The package that ships `path` on this machine; empty when none does (not installed here).
QString ownerOf(const QString& path) {
    // A merged /usr keeps dpkg's own names below /bin and /lib.
    QString unmerged = path;
    unmerged.replace(QRegularExpression(QStringLiteral("^/usr/(s?bin|lib)/")),
                     QStringLiteral("/\\1/"));
    for (const QString& name : {path, QFileInfo(path).canonicalFilePath(), unmerged}) {
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg-query"), {QStringLiteral("--search"), name});
        if (dpkg.waitForFinished(30000) && dpkg.exitCode() == 0)
            return QString::fromUtf8(dpkg.readAllStandardOutput()).section(u':', 0, 0).trimmed();
    }
    return {};
}

// A program by name on the search path, a GStreamer plugin or library in the library folder,
// a Qt plug-in below Qt's plug-in folder.
QString pathOnThisMachine(const QString& file) {
    if (!file.contains(QLatin1String(".so")))
        return QStandardPaths::findExecutable(file);
    if (!file.contains(u'/') || file.startsWith(QLatin1String("gstreamer-1.0/")))
        return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + u'/' + file;
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + u'/' + file;
}

} // namespace

class TestRuntimeLibraries final : public QObject {
    Q_OBJECT

private slots:
    void everyLoadedLibraryIsDeclared() {
        const QMap<QString, QString> declared = pairsOf(ROUTEWISE_RUNTIME_LIBRARIES);
        static const QRegularExpression named(QStringLiteral(
            "QLibrary\\s+\\w+\\s*\\(\\s*QStringLiteral\\(\"([^\"]+)\"\\)\\s*,\\s*(\\d+)\\s*\\)"));
        static const QRegularExpression anyLoad(
            QStringLiteral("QLibrary\\s+\\w+\\s*[({]|dlopen\\s*\\("));
        int found = 0;
        for (const QString& file : productSources()) {
            const QString text = textOf(file);
            qsizetype loads = 0;
            for (QRegularExpressionMatchIterator it = anyLoad.globalMatch(text); it.hasNext();
                 it.next())
                ++loads;
            qsizetype read = 0;
            for (const QRegularExpressionMatch& match : named.globalMatch(text)) {
                const QString soname =
                    QStringLiteral("lib%1.so.%2").arg(match.captured(1), match.captured(2));
                QVERIFY2(declared.contains(soname),
                         qPrintable(file + QStringLiteral(" loads ") + soname +
                                    QStringLiteral(", which the packages do not declare")));
                ++read;
                ++found;
            }
            QVERIFY2(loads == read,
                     qPrintable(file + QStringLiteral(": a library is loaded in a way this test "
                                                      "cannot read; name it as QLibrary(name, "
                                                      "version)")));
        }
        QVERIFY(found >= 2); // libcurl and the QR encoder
    }

    void declaredFilesArePackagesDependedOn_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("package");
        QTest::addColumn<QStringList>("field");
        const QStringList depends = packagesOf(ROUTEWISE_DEPENDS);
        const QStringList mediaDepends = packagesOf(ROUTEWISE_MEDIA_DEPENDS);
        const QStringList recommends = packagesOf(ROUTEWISE_RECOMMENDS);
        const auto add = [](const char* list, const QStringList& field) {
            const QMap<QString, QString> pairs = pairsOf(list);
            for (auto it = pairs.begin(); it != pairs.end(); ++it)
                QTest::newRow(qPrintable(it.key())) << it.key() << it.value() << field;
        };
        add(ROUTEWISE_RUNTIME_LIBRARIES, depends);
        add(ROUTEWISE_MEDIA_RUNTIME_LIBRARIES, mediaDepends);
        add(ROUTEWISE_HELPER_PROGRAMS, recommends);
        add(ROUTEWISE_RECOMMENDED_PLUGINS, recommends);
    }

    // In the package's field, and where this machine has the file, shipped by that package.
    void declaredFilesArePackagesDependedOn() {
        QFETCH(QString, file);
        QFETCH(QString, package);
        QFETCH(QStringList, field);
        QVERIFY2(field.contains(package), qPrintable(package + QStringLiteral(" not in ") +
                                                     field.join(QStringLiteral(", "))));
        const QString path = pathOnThisMachine(file);
        if (!QFile::exists(path))
            QSKIP(qPrintable(path + QStringLiteral(" is not on this machine: its owner is not "
                                                   "checked here")));
        QCOMPARE(ownerOf(path), package);
    }

    // Every helper program the sources look up is declared.
    void everyStartedHelperIsDeclared() {
        const QMap<QString, QString> helpers = pairsOf(ROUTEWISE_HELPER_PROGRAMS);
        static const QRegularExpression lookup(QStringLiteral(
            "(?:findExecutable\\(|(?:elevator|opener) = )QStringLiteral\\(\"([\\w.-]+)\"\\)"));
        QStringList found;
        for (const QString& file : productSources()) {
            for (const QRegularExpressionMatch& match : lookup.globalMatch(textOf(file)))
                found.append(match.captured(1));
        }
        found.removeDuplicates();
        QVERIFY2(found.size() >= 3, qPrintable(found.join(u' ')));
        for (const QString& helper : found)
            QVERIFY2(helpers.contains(helper), qPrintable(helper + QStringLiteral(" is started "
                                                                                  "but not "
                                                                                  "recommended")));
    }
};

QTEST_GUILESS_MAIN(TestRuntimeLibraries)
#include "test_runtimelibraries.moc"
