/*
 * Checks that the factory password is taken from setup.ini, and that a missing file and a missing
 * key give the same default.
 */
#include "config/factorypassword.h"
#include "config/setupini.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFactoryPassword : public QObject {
    Q_OBJECT

private slots:
    void setting_data();
    void setting();
};

void TestFactoryPassword::setting_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("password");
    QTest::newRow("no file") << QByteArray() << QStringLiteral("kelpy");
    QTest::newRow("no key") << QByteArray("[MAIN]\nRouterIP=10.0.0.2\n") << QStringLiteral("kelpy");
    QTest::newRow("set") << QByteArray("[MAIN]\nFactoryPassword=operator\n")
                         << QStringLiteral("operator");
    // The section is in lower case as well, so both names are matched without regard to case.
    QTest::newRow("key case ignored")
        << QByteArray("[main]\nfactorypassword=other\n") << QStringLiteral("other");
}

void TestFactoryPassword::setting() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, password);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("setup.ini"));
    // An empty text writes no file at all, which is how the first row tests a missing setup.ini.
    if (!ini.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ini);
    }
    QCOMPARE(ReadFactoryAdminPassword(SetupIni(path)), password);
}

QTEST_MAIN(TestFactoryPassword)
#include "test_factorypassword.moc"
