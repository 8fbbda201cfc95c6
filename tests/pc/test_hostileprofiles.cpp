#include "pc/browserstartpage.h"
#include "pc/prefsjs.h"
#include "tests/mozilla/profiletree.h"

#include <functional>

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// The start page written into profiles that a careless or hostile set-up left behind: links
// planted at the files and folders written, FIFOs where files are read, settings inside
// comments. Nothing outside the profile is changed, nothing waits on a FIFO, and only live
// settings count.
class TestHostileProfiles : public QObject {
    Q_OBJECT

private slots:
    void startPage_data();
    void startPage();
};

namespace {

const QString kAddress = QStringLiteral("http://isp.example/");
const QByteArray kNewLines = "user_pref(\"browser.startup.homepage\", \"http://isp.example/\");\n"
                             "user_pref(\"browser.startup.page\", 1);\n";
const QByteArray kOldPrefs = "user_pref(\"browser.startup.homepage\", \"old\");\n";
const QString kProfiles =
    QStringLiteral("[Profile0]\nName=default\nIsRelative=1\nPath=p.default\nDefault=1\n");

// The folders of one case: the home, the profile root in it, the profile, and a folder
// elsewhere that the user can write but no write may reach.
struct Places {
    QString home;
    QString root() const { return home + QStringLiteral("/.mozilla/firefox"); }
    QString profile() const { return root() + QStringLiteral("/p.default"); }
    QString prefs() const { return profile() + QStringLiteral("/prefs.js"); }
    QString backup() const { return profile() + QStringLiteral("/prefs.js.bak"); }
    QString elsewhere() const { return home + QStringLiteral("/elsewhere"); }
};

bool put(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool link(const QString& target, const QString& at) {
    QDir().mkpath(QFileInfo(at).path());
    return symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
}

bool fifo(const QString& at) {
    QDir().mkpath(QFileInfo(at).path());
    return mkfifo(QFile::encodeName(at).constData(), 0600) == 0;
}

bool profileWith(const Places& p, const QByteArray& prefs) {
    return put(p.root() + QStringLiteral("/profiles.ini"), kProfiles.toUtf8()) &&
           put(p.prefs(), prefs);
}

// Every entry under `dir`, as what it is (link target, FIFO, folder mode, file mode and
// bytes), without following links. The client's own lock is left out.
QStringList snapshot(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QStringLiteral("/.parentlock")))
            continue;
        struct stat info {};
        lstat(QFile::encodeName(path).constData(), &info);
        QString entry = path + u' ' + QString::number(info.st_mode, 8);
        if (S_ISLNK(info.st_mode))
            entry += u' ' + QFileInfo(path).symLinkTarget();
        else if (S_ISREG(info.st_mode))
            entry += u' ' + QString::fromUtf8(readWholeFile(path));
        out.append(entry);
    }
    out.sort();
    return out;
}

bool isPlainFile(const QString& path) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

struct Case {
    std::function<bool(const Places&)> plant;
    ProfileWriteResult result;
    // prefs.js afterwards; empty: as it was before
    QByteArray prefsAfter;
    // What else must hold afterwards; empty when it does.
    std::function<QString(const Places&)> check;
};

QString noCheck(const Places&) {
    return {};
}

// The install folder sits beside the home.
MozillaPlaces mozillaPlacesOf(const Places& p) {
    MozillaPlaces places;
    places.home = p.home;
    places.xdgConfigHome = p.home + QStringLiteral("/.config");
    places.installDirs = {QFileInfo(p.home).path() + QStringLiteral("/install")};
    return places;
}

// The refusal is told with the file that caused it.
std::function<QString(const Places&)> names(std::function<QString(const Places&)> file) {
    return [file](const Places& p) {
        const QString named = unusableClientFile(MozillaClient::Browser, mozillaPlacesOf(p));
        if (named != file(p))
            return QStringLiteral("the refusal names \"%1\"").arg(named);
        return QString();
    };
}

QString inRoot(const Places& p, const char* name) {
    return p.root() + u'/' + QLatin1String(name);
}

QString plainFiles(const Places& p) {
    if (!isPlainFile(p.prefs()) || !isPlainFile(p.backup()))
        return QStringLiteral("prefs.js or its backup is not a file of the profile's own");
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Case)

void TestHostileProfiles::startPage_data() {
    QTest::addColumn<Case>("c");
    const QByteArray other = "user_pref(\"keep\", 1);\n";
    QTest::newRow("prefs.js links out: the link is replaced, its target kept")
        << Case{[=](const Places& p) {
                    return put(p.root() + QStringLiteral("/profiles.ini"), kProfiles.toUtf8()) &&
                           put(p.elsewhere() + QStringLiteral("/other.js"), other) &&
                           link(p.elsewhere() + QStringLiteral("/other.js"), p.prefs());
                },
                ProfileWriteResult::Written, other + kNewLines, plainFiles};
    QTest::newRow("prefs.js.bak links to a file: the backup replaces the link")
        << Case{[](const Places& p) {
                    return profileWith(p, kOldPrefs) &&
                           put(p.elsewhere() + QStringLiteral("/victim"), "victim\n") &&
                           link(p.elsewhere() + QStringLiteral("/victim"), p.backup());
                },
                ProfileWriteResult::Written, kNewLines,
                [](const Places& p) {
                    if (readWholeFile(p.backup()) != kOldPrefs)
                        return QStringLiteral("the backup does not hold the old prefs.js");
                    return plainFiles(p);
                }};
    QTest::newRow("prefs.js.bak dangles: nothing is made where it points")
        << Case{[](const Places& p) {
                    return profileWith(p, kOldPrefs) && QDir().mkpath(p.elsewhere()) &&
                           link(p.elsewhere() + QStringLiteral("/made"), p.backup());
                },
                ProfileWriteResult::Written, kNewLines, plainFiles};
    QTest::newRow("profiles.ini dangles with no profile yet")
        << Case{[](const Places& p) {
                    return QDir().mkpath(p.elsewhere()) &&
                           link(p.elsewhere() + QStringLiteral("/profiles.ini"),
                                p.root() + QStringLiteral("/profiles.ini"));
                },
                ProfileWriteResult::Written,
                {},
                [](const Places& p) {
                    if (!isPlainFile(p.root() + QStringLiteral("/profiles.ini")))
                        return QStringLiteral("profiles.ini is still the link");
                    return QString();
                }};
    QTest::newRow("the profile folder links to a shared folder: its mode stays") << Case{
        [](const Places& p) {
            const QString shared = p.elsewhere() + QStringLiteral("/shared");
            return QDir().mkpath(shared) &&
                   chmod(QFile::encodeName(shared).constData(), 01777) == 0 &&
                   QDir().mkpath(p.home + QStringLiteral("/.mozilla")) && link(shared, p.root());
        },
        ProfileWriteResult::Written,
        {},
        [](const Places& p) {
            struct stat info {};
            stat(QFile::encodeName(p.elsewhere() + QStringLiteral("/shared")).constData(), &info);
            if ((info.st_mode & 07777) != 01777)
                return QStringLiteral("the shared folder's mode became %1")
                    .arg(info.st_mode & 07777, 0, 8);
            return QString();
        }};
    QTest::newRow("prefs.js is a FIFO")
        << Case{[](const Places& p) {
                    return put(p.root() + QStringLiteral("/profiles.ini"), kProfiles.toUtf8()) &&
                           fifo(p.prefs());
                },
                ProfileWriteResult::UnusableFile,
                {},
                names([](const Places& p) { return p.prefs(); })};
    QTest::newRow("profiles.ini is a FIFO")
        << Case{[](const Places& p) { return fifo(p.root() + QStringLiteral("/profiles.ini")); },
                ProfileWriteResult::UnusableProfileList,
                {},
                names([](const Places& p) { return inRoot(p, "profiles.ini"); })};
    QTest::newRow("installs.ini is a FIFO beside a good profiles.ini") << Case{
        [](const Places& p) {
            return profileWith(p, kOldPrefs) && fifo(p.root() + QStringLiteral("/installs.ini"));
        },
        ProfileWriteResult::UnusableProfileList,
        {},
        names([](const Places& p) { return inRoot(p, "installs.ini"); })};
    QTest::newRow("profiles.ini is a folder") << Case{
        [](const Places& p) { return QDir().mkpath(p.root() + QStringLiteral("/profiles.ini")); },
        ProfileWriteResult::UnusableProfileList,
        {},
        names([](const Places& p) { return inRoot(p, "profiles.ini"); })};
    QTest::newRow("profiles.ini far larger than any real one")
        << Case{[](const Places& p) {
                    const QString ini = p.root() + QStringLiteral("/profiles.ini");
                    return profileWith(p, kOldPrefs) && QFile::resize(ini, 1024 * 1024 + 1);
                },
                ProfileWriteResult::UnusableProfileList,
                {},
                names([](const Places& p) { return inRoot(p, "profiles.ini"); })};
    QTest::newRow("a snap profile list is a FIFO") << Case{
        [](const Places& p) {
            return profileWith(p, kOldPrefs) &&
                   fifo(p.home +
                        QStringLiteral("/snap/firefox/common/.mozilla/firefox/profiles.ini"));
        },
        ProfileWriteResult::UnusableProfileList,
        {},
        names([](const Places& p) {
            return p.home + QStringLiteral("/snap/firefox/common/.mozilla/firefox/profiles.ini");
        })};
    QTest::newRow("prefs.js far larger than any real one is not read") << Case{
        [](const Places& p) {
            return profileWith(p, kOldPrefs) && QFile::resize(p.prefs(), kMaxPrefsBytes + 1);
        },
        ProfileWriteResult::UnusableFile,
        {},
        names([](const Places& p) { return p.prefs(); })};
    const QByteArray block = "/*\n" + kOldPrefs + "*/\n";
    QTest::newRow("the start page inside a block comment stays there")
        << Case{[=](const Places& p) { return profileWith(p, block); }, ProfileWriteResult::Written,
                block + kNewLines, noCheck};
    const QByteArray line = "// " + kOldPrefs;
    QTest::newRow("the start page in a line comment stays there")
        << Case{[=](const Places& p) { return profileWith(p, line); }, ProfileWriteResult::Written,
                line + kNewLines, noCheck};
    const QByteArray inString = "user_pref(\"x\", \"/* not a comment\");\n";
    QTest::newRow("a comment mark inside a string opens no comment")
        << Case{[=](const Places& p) { return profileWith(p, inString + kOldPrefs); },
                ProfileWriteResult::Written,
                inString + "user_pref(\"browser.startup.homepage\", \"http://isp.example/\");\n"
                           "user_pref(\"browser.startup.page\", 1);\n",
                noCheck};
    const QByteArray open = "user_pref(\"a\", 1);\n/* left open\n" + kOldPrefs;
    QTest::newRow("a comment left open at the end: nothing written")
        << Case{[=](const Places& p) { return profileWith(p, open); },
                ProfileWriteResult::Failed,
                {},
                noCheck};
}

void TestHostileProfiles::startPage() {
    QFETCH(Case, c);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Places p{dir.path() + QStringLiteral("/home")};
    QVERIFY(c.plant(p));
    QVERIFY(put(dir.path() + QStringLiteral("/install/application.ini"), "[App]\n"));
    const QStringList homeBefore = snapshot(p.home);
    const QStringList elsewhereBefore = snapshot(p.elsewhere());

    QCOMPARE(writeBrowserStartPage(kAddress, mozillaPlacesOf(p)), c.result);

    if (c.result != ProfileWriteResult::Written) {
        QCOMPARE(snapshot(p.home), homeBefore);
        const QString problem = c.check(p);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        return;
    }
    if (!c.prefsAfter.isEmpty())
        QCOMPARE(readWholeFile(p.prefs()), c.prefsAfter);
    const QString shared = p.elsewhere() + QStringLiteral("/shared");
    if (!QFileInfo(shared).isDir())
        QCOMPARE(snapshot(p.elsewhere()), elsewhereBefore);
    const QString problem = c.check(p);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestHostileProfiles)
#include "test_hostileprofiles.moc"
