#include "config/setupini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestSetupIni : public QObject {
    Q_OBJECT

private slots:
    void init();
    void readString_data();
    void readString();
    void readInteger_data();
    void readInteger();
    void readFloatUsesTheGivenSeparator();
    void countIsCapped_data();
    void countIsCapped();
    void flagIsExactTrue_data();
    void flagIsExactTrue();
    void longValueIsCut();
    void missingFileGivesDefaults();
    void everyReadSeesTheFileAsItIsNow();
    void heldReadsKeepTheirMoment();
    void expandLineBreaks_data();
    void expandLineBreaks();

private:
    QString writeIni(const QByteArray& text);
    QTemporaryDir m_dir;
    QString m_path;
};

QString TestSetupIni::writeIni(const QByteArray& text) {
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write the fixture");
    file.write(text);
    return m_path;
}

void TestSetupIni::init() {
    m_path = m_dir.filePath(QStringLiteral("setup.ini"));
}

static const QByteArray kFixture = "Stray=before any section\r\n"
                                   "[MAIN]\r\n"
                                   "RouterName = RV-650 \r\n"
                                   "RouterIP=\"192.168.1.254\"\r\n"
                                   "Company='Quokka Net'\r\n"
                                   "Half=\"open\r\n"
                                   "Empty=\r\n"
                                   "Inner=a \"quoted\" word\r\n"
                                   "RouterName=second wins never\r\n"
                                   "[package_content_page]\r\n"
                                   "ContentCount=0x0A\r\n"
                                   "Words=ten\r\n"
                                   "Dollar=$1F\r\n"
                                   "Upper=0X10\r\n"
                                   "Negative=-3\r\n"
                                   "Padded =  42  \r\n"
                                   "Bare0x=0x\r\n"
                                   "no equals sign here\r\n"
                                   "[ Spaced ]\r\n"
                                   "Key=spaced section\r\n"
                                   "[Main]\r\n"
                                   "Late=only the first section counts\r\n";

void TestSetupIni::readString_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blanks dropped") << "MAIN"
                                    << "RouterName"
                                    << "RV-650";
    QTest::newRow("double quotes dropped") << "MAIN"
                                           << "RouterIP"
                                           << "192.168.1.254";
    QTest::newRow("single quotes dropped") << "MAIN"
                                           << "Company"
                                           << "Quokka Net";
    QTest::newRow("one quote kept") << "MAIN"
                                    << "Half"
                                    << "\"open";
    QTest::newRow("inner quotes kept") << "MAIN"
                                       << "Inner"
                                       << "a \"quoted\" word";
    QTest::newRow("names ignore case") << "main"
                                       << "ROUTERIP"
                                       << "192.168.1.254";
    QTest::newRow("present but empty") << "MAIN"
                                       << "Empty"
                                       << "";
    QTest::newRow("missing key") << "MAIN"
                                 << "HomePage"
                                 << "default";
    QTest::newRow("missing section") << "NOPE"
                                     << "RouterName"
                                     << "default";
    QTest::newRow("later section of the same name") << "MAIN"
                                                    << "Late"
                                                    << "default";
    QTest::newRow("key before any section") << ""
                                            << "Stray"
                                            << "default";
    QTest::newRow("blanks around a section name") << "spaced"
                                                  << "key"
                                                  << "spaced section";
}

void TestSetupIni::readString() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    const SetupIni ini(writeIni(kFixture));
    QCOMPARE(ini.readString(section, key, QStringLiteral("default")), expected);
    // Held, the file reads the same.
    QCOMPARE(ini.heldNow().readString(section, key, QStringLiteral("default")), expected);
}

void TestSetupIni::readInteger_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("expected");
    QTest::newRow("0x0A is ten") << "ContentCount" << 10;
    QTest::newRow("words give the default") << "Words" << -1;
    QTest::newRow("dollar hex") << "Dollar" << 31;
    QTest::newRow("0X hex") << "Upper" << 16;
    QTest::newRow("negative decimal") << "Negative" << -3;
    QTest::newRow("blanks around") << "Padded" << 42;
    QTest::newRow("prefix without digits") << "Bare0x" << -1;
    QTest::newRow("missing") << "Nothing" << -1;
}

void TestSetupIni::readInteger() {
    QFETCH(QString, key);
    QFETCH(int, expected);
    const SetupIni ini(writeIni(kFixture));
    QCOMPARE(ini.readInteger(QStringLiteral("PACKAGE_CONTENT_PAGE"), key, -1), expected);
}

void TestSetupIni::readFloatUsesTheGivenSeparator() {
    writeIni("[Minimum_PC_Requirements]\nCPU=1,5\nHD=2.5\nMEM=abc\n");
    const SetupIni german(m_path, QLocale(QLocale::German));
    QCOMPARE(german.readFloat(QStringLiteral("Minimum_PC_Requirements"), QStringLiteral("CPU"), 0),
             1.5);
    QCOMPARE(german.readFloat(QStringLiteral("Minimum_PC_Requirements"), QStringLiteral("MEM"), 7),
             7.0);
    const SetupIni english(m_path, QLocale(QLocale::English));
    QCOMPARE(english.readFloat(QStringLiteral("Minimum_PC_Requirements"), QStringLiteral("HD"), 0),
             2.5);
    // A group separator is no decimal point.
    QCOMPARE(english.readFloat(QStringLiteral("Minimum_PC_Requirements"), QStringLiteral("CPU"), 9),
             9.0);
}

void TestSetupIni::flagIsExactTrue_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("True") << QByteArray("True") << true;
    QTest::newRow("true") << QByteArray("true") << false;
    QTest::newRow("TRUE") << QByteArray("TRUE") << false;
    QTest::newRow("quoted True") << QByteArray("\"True\"") << true;
    QTest::newRow("1") << QByteArray("1") << false;
}

void TestSetupIni::flagIsExactTrue() {
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    const SetupIni ini(writeIni("[PACKAGE_CONTENT_PAGE]\nEnabled=" + value + "\n"));
    QCOMPARE(ini.readFlag(QStringLiteral("PACKAGE_CONTENT_PAGE"), QStringLiteral("Enabled"),
                          QStringLiteral("False")),
             on);
}

void TestSetupIni::longValueIsCut() {
    const QByteArray value(3000, 'x');
    const SetupIni ini(writeIni("[MAIN]\nHomePage=" + value + "\n"));
    const QString read = ini.readString(QStringLiteral("MAIN"), QStringLiteral("HomePage"));
    QCOMPARE(read.size(), 2047);
    QCOMPARE(read, QString(2047, QLatin1Char('x')));
}

void TestSetupIni::missingFileGivesDefaults() {
    const SetupIni ini(m_dir.filePath(QStringLiteral("absent.ini")));
    QCOMPARE(ini.readString(QStringLiteral("MAIN"), QStringLiteral("RouterIP"),
                            QStringLiteral("0.0.0.0")),
             QStringLiteral("0.0.0.0"));
    QCOMPARE(ini.readInteger(QStringLiteral("FEEDBACK_WIZ"), QStringLiteral("TotalQuestions"), -1),
             -1);
    QVERIFY(!ini.readFlag(QStringLiteral("INFO"), QStringLiteral("HelpDesk")));
}

void TestSetupIni::everyReadSeesTheFileAsItIsNow() {
    const SetupIni ini(writeIni("[MAIN]\nRouterName=first\n"));
    QCOMPARE(ini.readString(QStringLiteral("MAIN"), QStringLiteral("RouterName")),
             QStringLiteral("first"));
    writeIni("[MAIN]\nRouterName=second\n");
    QCOMPARE(ini.readString(QStringLiteral("MAIN"), QStringLiteral("RouterName")),
             QStringLiteral("second"));
}

void TestSetupIni::heldReadsKeepTheirMoment() {
    const SetupIni ini(writeIni("[MAIN]\nRouterName=first\n"));
    const SetupIni held = ini.heldNow();
    writeIni("[MAIN]\nRouterName=second\n");
    QCOMPARE(held.readString(QStringLiteral("MAIN"), QStringLiteral("RouterName")),
             QStringLiteral("first"));
    QCOMPARE(ini.readString(QStringLiteral("MAIN"), QStringLiteral("RouterName")),
             QStringLiteral("second"));
    QCOMPARE(ini.heldNow().readString(QStringLiteral("MAIN"), QStringLiteral("RouterName")),
             QStringLiteral("second"));
    QFile::remove(m_path);
    QCOMPARE(ini.heldNow().readString(QStringLiteral("MAIN"), QStringLiteral("RouterName"),
                                      QStringLiteral("default")),
             QStringLiteral("default"));
}

void TestSetupIni::expandLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("blank after the marker") << "Router#13#10 Cable"
                                            << "Router\r\nCable";
    QTest::newRow("no blank loses a letter") << "Router#13#10Cable"
                                             << "Router\r\nable";
    QTest::newRow("marker at the end") << "Router#13#10"
                                       << "Router\r\n";
    QTest::newRow("two markers") << "a#13#10 b#13#10 c"
                                 << "a\r\nb\r\nc";
    QTest::newRow("no marker") << "plain"
                               << "plain";
}

void TestSetupIni::expandLineBreaks() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ExpandLineBreaks(text), expected);
}

void TestSetupIni::countIsCapped_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("a real count") << QByteArray("12") << 12;
    QTest::newRow("the cap itself") << QByteArray("100") << 100;
    QTest::newRow("one above") << QByteArray("101") << SetupIni::kMaxCount;
    QTest::newRow("largest integer") << QByteArray("2147483647") << SetupIni::kMaxCount;
    QTest::newRow("hexadecimal") << QByteArray("$7FFFFFFF") << SetupIni::kMaxCount;
    QTest::newRow("not a number") << QByteArray("many") << -1;
}

// A count drives a loop over numbered keys: a hostile one must not run it for ever.
void TestSetupIni::countIsCapped() {
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    const SetupIni ini(writeIni("[MENU]\nMenuCount=" + value + "\n"));
    QCOMPARE(ini.readCount(QStringLiteral("MENU"), QStringLiteral("MenuCount"), -1), expected);
}

QTEST_GUILESS_MAIN(TestSetupIni)
#include "test_setupini.moc"
