/*
 * Checks how values in the [MAIN] section of setup.ini reach their readers and the AppContext
 * fields. Each test starts without a file, writes the text it needs and builds a new SetupIni from
 * the path afterwards, so writing comes before reading.
 */
#include "config/appcontext.h"
#include "config/mainsettings.h"
#include "router/routeraddress.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestMainSettings : public QObject {
    Q_OBJECT

private slots:
    void init();
    void routerAddressDefaultsToZeros();
    void routerIpMissingIsTheReadersDefault();
    void mainTextsGoToTheirFields();
    void fastRouterWaitsOnlyWhenTrue_data();
    void fastRouterWaitsOnlyWhenTrue();

private:
    void writeIni(const QByteArray& text);

    QTemporaryDir m_dir;
    QString m_path;
};

// The folder is shared by all tests, so the last test's file is removed first. A missing file is
// no error here.
void TestMainSettings::init() {
    m_path = m_dir.filePath(QStringLiteral("setup.ini"));
    QFile::remove(m_path);
}

// Replaces the whole file. The QFile closes when this returns, so a SetupIni built afterwards sees
// the complete text.
void TestMainSettings::writeIni(const QByteArray& text) {
    QFile file(m_path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void TestMainSettings::routerAddressDefaultsToZeros() {
    QCOMPARE(ReadRouterAddress(SetupIni(m_path)).text, QStringLiteral("0.0.0.0"));
    writeIni("[MAIN]\nRouterIP=10.0.0.138\n");
    QCOMPARE(ReadRouterAddress(SetupIni(m_path)).text, QStringLiteral("10.0.0.138"));
}

// Each reader says what a missing RouterIP stands for; a value that is there, even an empty one,
// is the value.
void TestMainSettings::routerIpMissingIsTheReadersDefault() {
    const QString missing = QStringLiteral("192.168.1.254");
    QCOMPARE(ReadRouterIp(SetupIni(m_path), missing), missing);
    writeIni("[MAIN]\nRouterIP=127.0.0.1:2323\n");
    QCOMPARE(ReadRouterIp(SetupIni(m_path), missing), QStringLiteral("127.0.0.1:2323"));
    writeIni("[MAIN]\nRouterIP=\n");
    QCOMPARE(ReadRouterIp(SetupIni(m_path), missing), QString());
    QCOMPARE(ReadRouterAddress(SetupIni(m_path)).text, QString());
}

void TestMainSettings::mainTextsGoToTheirFields() {
    // The keys are spelled as the reader looks them up, "SupplyerName" included, and do not always
    // match the field names. Each value is different, so two swapped fields would show.
    writeIni("[MAIN]\nRouterName=RV-650\nCompany=Quokka\nSupplyerName=Shop\n"
             "routerHelpLine1=111\nrouterHelpLine2=222\nTavlinHelpLine=333\n"
             "HomePage=https://quokka.example/\n");
    AppContext context;
    context.setupIni = SetupIni(m_path);
    ReadMainTexts(context);
    QCOMPARE(context.RouterName, QStringLiteral("RV-650"));
    QCOMPARE(context.CompanyName, QStringLiteral("Quokka"));
    QCOMPARE(context.SupplierName, QStringLiteral("Shop"));
    QCOMPARE(context.RouterHelpLine1, QStringLiteral("111"));
    QCOMPARE(context.RouterHelpLine2, QStringLiteral("222"));
    QCOMPARE(context.TavlinHelpLine, QStringLiteral("333"));
    QCOMPARE(context.HomePage, QStringLiteral("https://quokka.example/"));
    // Unlike the logons' address, the text messages show stays empty when unset.
    QCOMPARE(context.RouterIP, QString());
}

// Only "True" in [MAIN] switches the fast waits on; a missing key, another section or another word
// leaves them off.
void TestMainSettings::fastRouterWaitsOnlyWhenTrue_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("fast");
    QTest::newRow("left out") << QByteArray("[MAIN]\nRouterIP=10.0.0.138\n") << false;
    QTest::newRow("False") << QByteArray("[MAIN]\nFastRouterWaits=False\n") << false;
    QTest::newRow("True") << QByteArray("[MAIN]\nFastRouterWaits=True\n") << true;
    QTest::newRow("other section") << QByteArray("[INFO]\nFastRouterWaits=True\n") << false;
    QTest::newRow("yes is no switch") << QByteArray("[MAIN]\nFastRouterWaits=yes\n") << false;
}

void TestMainSettings::fastRouterWaitsOnlyWhenTrue() {
    QFETCH(QByteArray, ini);
    QFETCH(bool, fast);
    writeIni(ini);
    QCOMPARE(ReadFastRouterWaits(SetupIni(m_path)), fast);
}

QTEST_MAIN(TestMainSettings)
#include "test_mainsettings.moc"
