/*
 * Checks how a Mozilla profile is found and created, using small folder trees written into a
 * temporary home. places() points the home, configuration and install folders into that tree, and
 * init() empties it before each test and data row, so no row sees the files of another. The find
 * tests write a tree and compare the path returned, while the create tests also look at what was
 * left on disk. Expected paths are kept relative to the home, and an empty one means that no
 * profile may be found.
 */
#include "pc/mozillaprofiles.h"
#include "tests/mozilla/profiletree.h"

#include <QTemporaryDir>
#include <QTest>

// Which profile the mail client and the browser really open, read from their files.
class TestMozillaProfiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void findsTheProfileTheClientOpens_data();
    void findsTheProfileTheClientOpens();
    void severalCandidatesGiveTheOneUsedLast_data();
    void severalCandidatesGiveTheOneUsedLast();
    void createsAProfileOnlyWhereNoneIs();
    void createsNothingWithoutAnInstalledClient();

private:
    MozillaPlaces places() const;

    // One folder serves the whole program run. Its path is fixed when the test object is made;
    // init() only renews what is in it.
    QTemporaryDir m_home;
};

namespace {

const QString kLegacyTb = QStringLiteral(".thunderbird/");
// Default=1 marks old.default, while new.default-default has no mark. Rows that expect the new
// folder therefore prove that something stronger than Default=1 decided.
const QString kTwoTbProfiles =
    QStringLiteral("[Profile1]\nName=default\nIsRelative=1\nPath=old.default\nDefault=1\n\n"
                   "[Profile0]\nName=default-default\nIsRelative=1\nPath=new.default-default\n\n"
                   "[General]\nStartWithLastProfile=1\nVersion=2\n");

} // namespace

void TestMozillaProfiles::init() {
    QVERIFY(m_home.isValid());
    // This removes the folder itself as well as its contents, so it has to be made again on the
    // next line.
    QDir(m_home.path()).removeRecursively();
    QDir().mkpath(m_home.path());
}

MozillaPlaces TestMozillaProfiles::places() const {
    MozillaPlaces p;
    p.home = m_home.path();
    p.xdgConfigHome = m_home.path() + QStringLiteral("/.config");
    // This folder exists only if a test writes into it, so by default no client counts as
    // installed.
    p.installDirs = {m_home.path() + QStringLiteral("/install")};
    return p;
}

void TestMozillaProfiles::findsTheProfileTheClientOpens_data() {
    QTest::addColumn<bool>("mail");
    QTest::addColumn<ProfileTree>("tree");
    QTest::addColumn<QString>("expected"); // relative to the home; empty: none

    // The two hints disagree on purpose: Default=1 says old.default, the install section says
    // new.default-default, and the install section wins.
    QTest::newRow("install section beats Default=1")
        << true
        << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"),
                        kTwoTbProfiles + QStringLiteral("\n[InstallFDC34C9F024745EB]\n"
                                                        "Default=new.default-default\nLocked=1\n")},
                       {kLegacyTb + QStringLiteral("old.default/"), {}},
                       {kLegacyTb + QStringLiteral("new.default-default/"), {}}}
        << QStringLiteral(".thunderbird/new.default-default");
    // Here profiles.ini has no install section. The section in installs.ini carries the bare
    // identifier, without the word Install before it.
    QTest::newRow("installs.ini alone names it")
        << true
        << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"), kTwoTbProfiles},
                       {kLegacyTb + QStringLiteral("installs.ini"),
                        QStringLiteral("[FDC34C9F024745EB]\nDefault=new.default-default\n")},
                       {kLegacyTb + QStringLiteral("old.default/"), {}},
                       {kLegacyTb + QStringLiteral("new.default-default/"), {}}}
        << QStringLiteral(".thunderbird/new.default-default");
    // The same two folders without any install section: now Default=1 decides, and old.default is
    // expected.
    QTest::newRow("legacy Default=1")
        << true
        << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"), kTwoTbProfiles},
                       {kLegacyTb + QStringLiteral("old.default/"), {}},
                       {kLegacyTb + QStringLiteral("new.default-default/"), {}}}
        << QStringLiteral(".thunderbird/old.default");
    // gone.default is named but is not in the tree, so the choice falls back to the profile with
    // Default=1 instead of giving a path that does not exist.
    QTest::newRow("install section naming a missing folder falls back")
        << true
        << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"),
                        kTwoTbProfiles + QStringLiteral("\n[Install1]\nDefault=gone.default\n")},
                       {kLegacyTb + QStringLiteral("old.default/"), {}}}
        << QStringLiteral(".thunderbird/old.default");
    // With IsRelative=0 the path is used as it stands and may lie outside .thunderbird. The data
    // function runs before init() does for the row, which works because the path of m_home does
    // not change.
    QTest::newRow("absolute path")
        << true
        << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"),
                        QStringLiteral("[Profile0]\nName=x\nIsRelative=0\nPath=%1/elsewhere/p\n"
                                       "Default=1\n")
                            .arg(m_home.path())},
                       {QStringLiteral("elsewhere/p/"), {}}}
        << QStringLiteral("elsewhere/p");
    QTest::newRow("none") << true << ProfileTree{{QStringLiteral(".config/"), {}}} << QString();
    // Two profiles are registered but neither folder exists, so the result is the same as with no
    // profile at all.
    QTest::newRow("profiles.ini naming no folder")
        << true << ProfileTree{{kLegacyTb + QStringLiteral("profiles.ini"), kTwoTbProfiles}}
        << QString();

    // The rows below share this one text, so they differ only in where the files lie.
    const QString one = QStringLiteral("[Profile0]\nName=default-release\nIsRelative=1\n"
                                       "Path=a.default-release\nDefault=1\n");
    QTest::newRow("browser: XDG folder on a fresh home")
        << false
        << ProfileTree{{QStringLiteral(".config/mozilla/firefox/profiles.ini"), one},
                       {QStringLiteral(".config/mozilla/firefox/a.default-release/"), {}}}
        << QStringLiteral(".config/mozilla/firefox/a.default-release");
    // Both places hold a complete profile with the same name, so only the start of the returned
    // path shows which one was chosen.
    QTest::newRow("browser: older folder wins while it exists")
        << false
        << ProfileTree{{QStringLiteral(".mozilla/firefox/profiles.ini"), one},
                       {QStringLiteral(".mozilla/firefox/a.default-release/"), {}},
                       {QStringLiteral(".config/mozilla/firefox/profiles.ini"), one},
                       {QStringLiteral(".config/mozilla/firefox/a.default-release/"), {}}}
        << QStringLiteral(".mozilla/firefox/a.default-release");
    QTest::newRow("browser: snap")
        << false
        << ProfileTree{{QStringLiteral("snap/firefox/common/.mozilla/firefox/profiles.ini"), one},
                       {QStringLiteral("snap/firefox/common/.mozilla/firefox/a.default-release/"),
                        {}}}
        << QStringLiteral("snap/firefox/common/.mozilla/firefox/a.default-release");
    QTest::newRow("mail: flatpak")
        << true
        << ProfileTree{{QStringLiteral(
                            ".var/app/org.mozilla.Thunderbird/.thunderbird/profiles.ini"),
                        one},
                       {QStringLiteral(".var/app/org.mozilla.Thunderbird/.thunderbird/"
                                       "a.default-release/"),
                        {}}}
        << QStringLiteral(".var/app/org.mozilla.Thunderbird/.thunderbird/a.default-release");
}

void TestMozillaProfiles::findsTheProfileTheClientOpens() {
    QFETCH(bool, mail);
    QFETCH(ProfileTree, tree);
    QFETCH(QString, expected);
    QVERIFY(writeProfileTree(m_home.path(), tree));
    const MozillaClient client = mail ? MozillaClient::MailClient : MozillaClient::Browser;
    const QString found = findMozillaProfile(client, places());
    // An empty expectation has to stay empty; joined to the home it would become the home path
    // with a slash.
    QCOMPARE(found, expected.isEmpty() ? QString() : m_home.path() + u'/' + expected);
}

void TestMozillaProfiles::severalCandidatesGiveTheOneUsedLast_data() {
    QTest::addColumn<QString>("ini");
    // Neither profile is marked, so the file itself gives no reason to prefer one.
    QTest::newRow("two profiles, no default")
        << QStringLiteral("[Profile0]\nPath=a\nIsRelative=1\n\n[Profile1]\nPath=b\nIsRelative=1\n");
    // The two install sections name different folders. Default=1 on a does not settle it either,
    // since the test expects b once b was used last.
    QTest::newRow("two installs") << QStringLiteral(
        "[Profile0]\nPath=a\nIsRelative=1\nDefault=1\n\n"
        "[Profile1]\nPath=b\nIsRelative=1\n\n"
        "[InstallAAAA]\nDefault=a\n\n[InstallBBBB]\nDefault=b\n");
}

void TestMozillaProfiles::severalCandidatesGiveTheOneUsedLast() {
    QFETCH(QString, ini);
    const QString root = m_home.path() + QStringLiteral("/.thunderbird");
    QVERIFY(writeProfileTree(m_home.path(), {{kLegacyTb + QStringLiteral("profiles.ini"), ini},
                                             {kLegacyTb + QStringLiteral("a/prefs.js"), {}},
                                             {kLegacyTb + QStringLiteral("b/prefs.js"), {}}}));
    // The number is the age given to prefs.js. At 60 against 3600 folder a is the younger, so a is
    // expected.
    QVERIFY(touchPrefs(root + QStringLiteral("/a"), 60));
    QVERIFY(touchPrefs(root + QStringLiteral("/b"), 3600));
    QCOMPARE(findMozillaProfile(MozillaClient::MailClient, places()), root + QStringLiteral("/a"));
    // Only the age of b changes, from 3600 to 1, and the answer turns to b. The order of the
    // sections in the ini text therefore cannot be what decides.
    QVERIFY(touchPrefs(root + QStringLiteral("/b"), 1));
    QCOMPARE(findMozillaProfile(MozillaClient::MailClient, places()), root + QStringLiteral("/b"));
}

void TestMozillaProfiles::createsAProfileOnlyWhereNoneIs() {
    // This file makes the install folder count as an installed browser; without one, creation
    // returns an empty string, as the next test shows.
    QVERIFY(writeProfileTree(m_home.path(), {{QStringLiteral("install/application.ini"), {}}}));
    const QString made = createMozillaProfile(MozillaClient::Browser, places());
    // The name of the new folder is left to the call, so only the start of the path is compared.
    QVERIFY(made.startsWith(m_home.path() + QStringLiteral("/.config/mozilla/firefox/")));
    // The finder must return the very same path, which proves that the new profile was registered
    // and not just made as a folder.
    QCOMPARE(findMozillaProfile(MozillaClient::Browser, places()), made);
    // The mask leaves only the read bit for other users, and comparing it with an empty set of
    // flags requires that bit to be off.
    QCOMPARE(QFileInfo(made).permissions() & QFileDevice::ReadOther, QFileDevice::Permissions());
    const QByteArray compatibility = readWholeFile(made + QStringLiteral("/compatibility.ini"));
    // The line break belongs to the pattern: it pins the end of the path, so a longer folder name
    // starting with /install would not match. On failure the whole file is printed.
    QVERIFY2(
        compatibility.contains("LastAppDir=" + QFile::encodeName(m_home.path()) + "/install\n"),
        compatibility.constData());
    // A second call leaves the registered profile alone.
    QCOMPARE(createMozillaProfile(MozillaClient::Browser, places()), QString());
    // The refused second call must not have changed which profile is found.
    QCOMPARE(findMozillaProfile(MozillaClient::Browser, places()), made);
}

void TestMozillaProfiles::createsNothingWithoutAnInstalledClient() {
    // init() left the home empty, so there is no application.ini in the install folder. The
    // refusal must also leave no .thunderbird folder behind.
    QCOMPARE(createMozillaProfile(MozillaClient::MailClient, places()), QString());
    QVERIFY(!QFileInfo::exists(m_home.path() + QStringLiteral("/.thunderbird")));
}

// No widgets are used, so this main makes only a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(TestMozillaProfiles)
#include "test_mozillaprofiles.moc"
