#include "router/commands/adsllinevalues.h"
#include "router/commands/ispreplies.h"
#include "router/commands/voipreplies.h"
#include "router/commands/wirelessreplies.h"

#include <QTest>

// The listing shapes a router may print that the simulator does not: each rule of reading on a
// table of lines.
class TestReplyScans : public QObject {
    Q_OBJECT

private slots:
    void accountConfirmationIsContainment_data();
    void accountConfirmationIsContainment();
    void lanScanEndsAtTheMask_data();
    void lanScanEndsAtTheMask();
    void laterWanAddressWins();
    void accountNameSplitsAtFirstAt_data();
    void accountNameSplitsAtFirstAt();
    void accountReadEndsAtFirstPassword();
    void wirelessListing_data();
    void wirelessListing();
    void endpointListing();
    void callWaitingHoldsTrueAnywhere_data();
    void callWaitingHoldsTrueAnywhere();
    void adslLineValue_data();
    void adslLineValue();
    void laterAdslLineWins();
};

void TestReplyScans::accountConfirmationIsContainment_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("name");
    QTest::addColumn<bool>("password");
    const QString name = QStringLiteral("  Dialout username: joe@isp.example");
    const QString password = QStringLiteral("  Dialout password: s3cret");
    QTest::newRow("both listed") << QStringList{name, password} << true << true;
    QTest::newRow("name inside a longer listed name")
        << QStringList{QStringLiteral("Dialout username: xjoe@isp.example.net"), password} << true
        << true;
    QTest::newRow("password on the name's line only")
        << QStringList{QStringLiteral("Dialout username: joe@isp.example s3cret")} << true << false;
    QTest::newRow("values without their markers")
        << QStringList{QStringLiteral("joe@isp.example"), QStringLiteral("s3cret")} << false
        << false;
    QTest::newRow("other account") << QStringList{QStringLiteral("Dialout username: ann@isp"),
                                                  QStringLiteral("Dialout password: other")}
                                   << false << false;
}

void TestReplyScans::accountConfirmationIsContainment() {
    QFETCH(QStringList, lines);
    QFETCH(bool, name);
    QFETCH(bool, password);
    AccountConfirmation confirmed;
    confirmAccountListing(lines, QStringLiteral("joe@isp.example"), QStringLiteral("s3cret"),
                          confirmed);
    QCOMPARE(confirmed.name, name);
    QCOMPARE(confirmed.password, password);

    // A confirmation once made stays through later listings.
    confirmAccountListing({}, QStringLiteral("joe@isp.example"), QStringLiteral("s3cret"),
                          confirmed);
    QCOMPARE(confirmed.name, name);
}

void TestReplyScans::lanScanEndsAtTheMask_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("mask");
    QTest::newRow("address, then mask")
        << QStringList{QStringLiteral("iplan"), QStringLiteral("  Ipaddr: 192.168.1.254"),
                       QStringLiteral("  Mask: 255.255.255.0")}
        << QStringLiteral("192.168.1.254") << QStringLiteral("255.255.255.0");
    QTest::newRow("mask before the address")
        << QStringList{QStringLiteral("  Mask: 255.255.255.0"),
                       QStringLiteral("  Ipaddr: 192.168.1.254")}
        << QString() << QStringLiteral("255.255.255.0");
}

void TestReplyScans::lanScanEndsAtTheMask() {
    QFETCH(QStringList, lines);
    QFETCH(QString, address);
    QFETCH(QString, mask);
    TTRouterUserInfo info;
    QVERIFY(scanLanListing(lines, info));
    QCOMPARE(info.lanAddress, address);
    QCOMPARE(info.lanMask, mask);
    QVERIFY(info.wanAddress.isEmpty());
}

void TestReplyScans::laterWanAddressWins() {
    TTRouterUserInfo info;
    QVERIFY(!scanWanListing({QStringLiteral("ipwan")}, info));
    QVERIFY(scanWanListing({QStringLiteral("  Ipaddr: 10.0.0.1"), QStringLiteral("  Mask: x"),
                            QStringLiteral("  Ipaddr: 81.2.3.4")},
                           info));
    QCOMPARE(info.wanAddress, QStringLiteral("81.2.3.4"));
    QVERIFY(info.lanMask.isEmpty());
}

void TestReplyScans::accountNameSplitsAtFirstAt_data() {
    QTest::addColumn<QString>("listed");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QString>("userName");
    QTest::addColumn<QString>("realm");
    QTest::newRow("whole") << QStringLiteral("joe@isp.example") << false
                           << QStringLiteral("joe@isp.example") << QString();
    QTest::newRow("split") << QStringLiteral("joe@isp.example") << true << QStringLiteral("joe")
                           << QStringLiteral("@isp.example");
    QTest::newRow("split at the first @")
        << QStringLiteral("a@b@c") << true << QStringLiteral("a") << QStringLiteral("@b@c");
    QTest::newRow("split without @")
        << QStringLiteral("joe") << true << QString() << QStringLiteral("joe");
}

void TestReplyScans::accountNameSplitsAtFirstAt() {
    QFETCH(QString, listed);
    QFETCH(bool, split);
    QFETCH(QString, userName);
    QFETCH(QString, realm);
    TTRouterUserInfo info;
    QVERIFY(!scanAccountListing({QStringLiteral("  Dialout username: ") + listed}, split, info));
    QCOMPARE(info.userName, userName);
    QCOMPARE(info.realm, realm);
}

void TestReplyScans::accountReadEndsAtFirstPassword() {
    TTRouterUserInfo info;
    QVERIFY(scanAccountListing({QStringLiteral("Dialout password: first"),
                                QStringLiteral("Dialout username: late"),
                                QStringLiteral("Dialout password: second")},
                               false, info));
    QCOMPARE(info.accountPassword, QStringLiteral("first"));
    QVERIFY(info.userName.isEmpty());
}

void TestReplyScans::wirelessListing_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("keyFound");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("essid");
    QTest::addColumn<bool>("wpa");
    QTest::addColumn<bool>("wpa1");
    QTest::addColumn<QString>("key");
    QTest::newRow("whole listing")
        << QStringList{QStringLiteral("Disable = false"),
                       QStringLiteral("ESSID = home-net"),
                       QStringLiteral("DefaultChannel = 6"),
                       QStringLiteral("WPA = true"),
                       QStringLiteral("WPAEnableWPA1 = true"),
                       QStringLiteral("WPAPSK-Key = key one")}
        << true << true << QStringLiteral("home-net") << true << true << QStringLiteral("key one");
    QTest::newRow("WPA  matches only its own line")
        << QStringList{QStringLiteral("WPAEnableWPA1 = true"), QStringLiteral("WPA = false"),
                       QStringLiteral("WPAPSK-Key = true")}
        << true << false << QString() << false << true << QStringLiteral("true");
    QTest::newRow("key before the name ends the read")
        << QStringList{QStringLiteral("WPAPSK-Key = k"), QStringLiteral("ESSID = late")} << true
        << false << QString() << false << false << QStringLiteral("k");
    QTest::newRow("capital True is switched on")
        << QStringList{QStringLiteral("Disable = True")} << false << true << QString() << false
        << false << QString();
    QTest::newRow("switched off") << QStringList{QStringLiteral("Disable = true")} << false << false
                                  << QString() << false << false << QString();
    QTest::newRow("indented Disable is not the switch")
        << QStringList{QStringLiteral("  Disable = true")} << false << false << QString() << false
        << false << QString();
}

void TestReplyScans::wirelessListing() {
    QFETCH(QStringList, lines);
    QFETCH(bool, keyFound);
    QFETCH(bool, enabled);
    QFETCH(QString, essid);
    QFETCH(bool, wpa);
    QFETCH(bool, wpa1);
    QFETCH(QString, key);
    TWirelessInfo info;
    QCOMPARE(scanWirelessListing(lines, info), keyFound);
    QCOMPARE(info.wirelessEnabled, enabled);
    QCOMPARE(info.essid, essid);
    QCOMPARE(info.wpaEnabled, wpa);
    QCOMPARE(info.wpa1Enabled, wpa1);
    QCOMPARE(info.preSharedKey, key);
}

void TestReplyScans::endpointListing() {
    TRouterVoIPInfo info;
    scanEndpointListing({QStringLiteral("ImVoipEndpoint::loginName = 5550101"),
                         QStringLiteral("ImVoipEndpoint::password = pw"),
                         QStringLiteral("ImVoipEndpoint::regstatus = registered"),
                         QStringLiteral("ImVoipEndpoint::registrarPort = 5061"),
                         QStringLiteral("ImVoipEndpoint::registrar = sip.example"),
                         QStringLiteral("ImVoipEndpoint::outboundserverPort = 5062"),
                         QStringLiteral("ImVoipEndpoint::outboundserver = proxy.example"),
                         QStringLiteral("ImVoipEndpoint::regExpires = 1800"),
                         QStringLiteral("ImVoipEndpoint::userDomain = example"),
                         QStringLiteral("ImVoipEndpoint::loginName = 5550199")},
                        info);
    QCOMPARE(info.voipNumber, QStringLiteral("5550199"));
    QCOMPARE(info.voipPassword, QStringLiteral("pw"));
    QCOMPARE(info.registrationStatus, QStringLiteral("registered"));
    QCOMPARE(info.sipSettings.registrar, QStringLiteral("sip.example"));
    QCOMPARE(info.sipSettings.registrarPort, QStringLiteral("5061"));
    QCOMPARE(info.sipSettings.outboundProxy, QStringLiteral("proxy.example"));
    QCOMPARE(info.sipSettings.outboundProxyPort, QStringLiteral("5062"));
    QCOMPARE(info.sipSettings.regExpires, QStringLiteral("1800"));
    QCOMPARE(info.sipSettings.userDomain, QStringLiteral("example"));

    // The port line alone leaves the address as it was.
    TRouterVoIPInfo portOnly;
    scanEndpointListing({QStringLiteral("ImVoipEndpoint::registrarPort = 5060")}, portOnly);
    QVERIFY(portOnly.sipSettings.registrar.isEmpty());
}

void TestReplyScans::callWaitingHoldsTrueAnywhere_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QStringLiteral("ImVoipEndpoint::callWaitEnabled = true") << true;
    QTest::newRow("inside a word")
        << QStringLiteral("ImVoipEndpoint::callWaitEnabled = untrue") << true;
    QTest::newRow("false") << QStringLiteral("ImVoipEndpoint::callWaitEnabled = false") << false;
    QTest::newRow("capital") << QStringLiteral("ImVoipEndpoint::callWaitEnabled = True") << false;
}

void TestReplyScans::callWaitingHoldsTrueAnywhere() {
    QFETCH(QString, line);
    QFETCH(bool, on);
    TRouterVoIPInfo info;
    scanEndpointListing({line}, info);
    QCOMPARE(info.callWaitEnabled, on);
}

void TestReplyScans::adslLineValue_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("value with unit")
        << QStringLiteral("LocalSNRMargin = 31.5 dB") << QStringLiteral("31.5 dB");
    QTest::newRow("indented") << QStringLiteral("  RemoteLineAttn = 19.5dB")
                              << QStringLiteral("19.5dB");
    QTest::newRow("text after the unit stays within the name's length")
        << QStringLiteral("LocalLineAttn = 42.0 dB (good)") << QStringLiteral("42.0 dB (good)");
    QTest::newRow("a long tail is cut")
        << QStringLiteral("A= 5 dB trailing words") << QStringLiteral("5 dB t");
    QTest::newRow("two blanks keep one")
        << QStringLiteral("LocalSNRMargin =  9.0 dB") << QStringLiteral(" 9.0 dB");
    QTest::newRow("no unit gives nothing") << QStringLiteral("LocalSNRMargin = 31.5") << QString();
    QTest::newRow("no equals sign") << QStringLiteral("LocalSNRMargin 31.5 dB") << QString();
}

void TestReplyScans::adslLineValue() {
    QFETCH(QString, line);
    QFETCH(QString, value);
    QCOMPARE(AdslLineValue(line), value);
}

void TestReplyScans::laterAdslLineWins() {
    TTestResults result;
    readAdslLineValues({QStringLiteral("LocalSNRMargin = 31.5 dB"),
                        QStringLiteral("RemoteSNRMargin = 12.0 dB"),
                        QStringLiteral("LocalSNRMargin = 28.0 dB"),
                        QStringLiteral("LocalLineAttn RemoteLineAttn = 40.0 dB")},
                       result);
    QCOMPARE(result.localSnrMargin, QStringLiteral("28.0 dB"));
    QCOMPARE(result.remoteSnrMargin, QStringLiteral("12.0 dB"));
    QCOMPARE(result.localLineAttenuation, QStringLiteral("40.0 dB"));
    QCOMPARE(result.remoteLineAttenuation, QStringLiteral("40.0 dB"));
    QVERIFY(!result.lineSynchronised);
}

QTEST_GUILESS_MAIN(TestReplyScans)
#include "test_replyscans.moc"
