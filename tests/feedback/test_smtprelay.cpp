/*
 * Checks how the relay setting becomes a host and a port, first from text through
 * parseSmtpRelayHost() and then from a setup.ini through readSmtpRelay(). Both return false when
 * there is no usable relay and otherwise fill the SmtpRelay passed by pointer.
 */
#include "config/setupini.h"
#include "feedback/smtprelay.h"
#include "tests/support/testpaths.h"

#include <QTemporaryDir>
#include <QTest>

class TestSmtpRelay : public QObject {
    Q_OBJECT

private slots:
    void hostAndPort_data();
    void hostAndPort();
    void demoKitPointsAtLoopback();
    void missingSettingGivesNoRelay();
};

void TestSmtpRelay::hostAndPort_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    // A host without a port gets 25.
    QTest::newRow("name") << "smtp.example.net" << true << "smtp.example.net" << 25;
    QTest::newRow("address and port") << "127.0.0.1:2525" << true << "127.0.0.1" << 2525;
    QTest::newRow("blanks around") << " mail:587 " << true << "mail" << 587;
    // The brackets stay in the host; they keep the colons of the address apart from the one before
    // the port.
    QTest::newRow("IPv6") << "[::1]" << true << "[::1]" << 25;
    QTest::newRow("IPv6 and port") << "[::1]:2526" << true << "[::1]" << 2526;
    // In the refused rows from here on, host and port only fill the columns; hostAndPort() returns
    // before it reads them.
    QTest::newRow("empty") << "" << false << "" << 0;
    QTest::newRow("port only") << ":25" << false << "" << 0;
    QTest::newRow("port 0") << "mail:0" << false << "" << 0;
    QTest::newRow("port too big") << "mail:65536" << false << "" << 0;
    QTest::newRow("port not a number") << "mail:smtp" << false << "" << 0;
    QTest::newRow("empty port") << "mail:" << false << "" << 0;
    QTest::newRow("scheme") << "smtp://mail" << false << "" << 0;
    QTest::newRow("user") << "user@mail" << false << "" << 0;
    QTest::newRow("path") << "mail/relay" << false << "" << 0;
    QTest::newRow("blank inside") << "mail relay" << false << "" << 0;
    // Without brackets the last colon could be taken for the start of a port, so the address is
    // refused.
    QTest::newRow("bare IPv6") << "::1" << false << "" << 0;
}

void TestSmtpRelay::hostAndPort() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    SmtpRelay relay;
    QCOMPARE(parseSmtpRelayHost(text, &relay), valid);
    if (!valid)
        return;
    QFETCH(QString, host);
    QFETCH(int, port);
    QCOMPARE(relay.host, host);
    QCOMPARE(relay.port, port);
}

void TestSmtpRelay::demoKitPointsAtLoopback() {
    SmtpRelay relay;
    // Reads the demo kit's own setup.ini, so a relay changed there must be changed here too.
    QVERIFY(readSmtpRelay(SetupIni(sourcePath(QStringLiteral("kit/demo/setup.ini"))), &relay));
    QCOMPARE(relay.host, QStringLiteral("127.0.0.1"));
    QCOMPARE(relay.port, 2525);
}

void TestSmtpRelay::missingSettingGivesNoRelay() {
    QTemporaryDir dir;
    SmtpRelay relay;
    // The new folder is empty, so the path names a file that does not exist.
    QVERIFY(!readSmtpRelay(SetupIni(dir.filePath(QStringLiteral("setup.ini"))), &relay));
}

QTEST_GUILESS_MAIN(TestSmtpRelay)
#include "test_smtprelay.moc"
