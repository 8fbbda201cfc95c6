#include "pc/browserstartpage.h"
#include "pc/prefsjs.h"
#include "tests/mozilla/profiletree.h"

#include <QTemporaryDir>
#include <QTest>

// The operator's home page as the browser's start page.
class TestBrowserStartPage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theAddressIsWrittenUnchanged_data();
    void theAddressIsWrittenUnchanged();
    void falseWhenNothingCouldBeWritten();
    void usesTheEnvironmentsHome();

private:
    MozillaPlaces places() const;
    QString profile() const {
        return m_home.path() + QStringLiteral("/.mozilla/firefox/abc.default-esr");
    }

    QTemporaryDir m_home;
};

void TestBrowserStartPage::init() {
    QVERIFY(m_home.isValid());
    QDir(m_home.path()).removeRecursively();
    QVERIFY(writeProfileTree(
        m_home.path(),
        {{QStringLiteral(".mozilla/firefox/profiles.ini"),
          QStringLiteral("[Profile0]\nName=default-esr\nIsRelative=1\nPath=abc.default-esr\n\n"
                         "[Install3B6073811A6ABF12]\nDefault=abc.default-esr\nLocked=1\n")},
         {QStringLiteral(".mozilla/firefox/abc.default-esr/prefs.js"),
          QStringLiteral("user_pref(\"browser.startup.page\", 3);\n")}}));
}

MozillaPlaces TestBrowserStartPage::places() const {
    MozillaPlaces p;
    p.home = m_home.path();
    p.xdgConfigHome = m_home.path() + QStringLiteral("/.config");
    return p;
}

void TestBrowserStartPage::theAddressIsWrittenUnchanged_data() {
    QTest::addColumn<QString>("address");
    QTest::newRow("no scheme") << QStringLiteral("www.isp.example");
    QTest::newRow("full address") << QStringLiteral("http://www.isp.example/start?a=1&b=\"2\"");
    QTest::newRow("backslash") << QStringLiteral("www.isp.example\\x");
}

void TestBrowserStartPage::theAddressIsWrittenUnchanged() {
    QFETCH(QString, address);
    QCOMPARE(writeBrowserStartPage(address, places()), ProfileWriteResult::Written);
    const PrefsJs prefs = PrefsJs::parse(readWholeFile(profile() + QStringLiteral("/prefs.js")));
    QCOMPARE(prefs.stringValue(QStringLiteral("browser.startup.homepage")), address);
    QCOMPARE(prefs.intValue(QStringLiteral("browser.startup.page")), std::optional<qint64>(1));
    QCOMPARE(prefs.names().size(), 2);
}

void TestBrowserStartPage::falseWhenNothingCouldBeWritten() {
    const QByteArray before = readWholeFile(profile() + QStringLiteral("/prefs.js"));
    QCOMPARE(writeBrowserStartPage(QStringLiteral("a") + QChar(0), places()),
             ProfileWriteResult::BadValue);
    QCOMPARE(readWholeFile(profile() + QStringLiteral("/prefs.js")), before);
    QDir(m_home.path()).removeRecursively();
    QDir().mkpath(m_home.path());
    QCOMPARE(writeBrowserStartPage(QStringLiteral("www.isp.example"), places()),
             ProfileWriteResult::NotSetUp);
}

void TestBrowserStartPage::usesTheEnvironmentsHome() {
    // Each test runs in a home of its own; this one puts the profile there.
    QVERIFY(
        writeProfileTree(QDir::homePath(),
                         {{QStringLiteral(".mozilla/firefox/profiles.ini"),
                           QStringLiteral("[Profile0]\nName=d\nIsRelative=1\nPath=d\nDefault=1\n")},
                          {QStringLiteral(".mozilla/firefox/d/"), {}}}));
    QVERIFY(SetBrowserStartPage(QStringLiteral("www.isp.example")));
    const PrefsJs prefs = PrefsJs::parse(
        readWholeFile(QDir::homePath() + QStringLiteral("/.mozilla/firefox/d/prefs.js")));
    QCOMPARE(prefs.stringValue(QStringLiteral("browser.startup.homepage")),
             QStringLiteral("www.isp.example"));
    QVERIFY(!SetBrowserStartPage(QStringLiteral("a") + QChar(0)));
}

QTEST_GUILESS_MAIN(TestBrowserStartPage)
#include "test_browserstartpage.moc"
