#include "sim/simthread.h"
#include "tests/sim/simclient.h"

#include <QTest>

// Every command family: a set takes effect at once, its show prints the line its readers scan
// for, and every reply ends with the prompt.
class TestSimCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void setThenShow_data();
    void setThenShow();
    void badArguments_data();
    void badArguments();
    void adslListing();
    void pingReadsReceivedMarker_data();
    void pingReadsReceivedMarker();
    void routeTable();
    void dhcpRangeTable();
    void consoleLevel();
    void linkwellSaveSequence();

private:
    SimThread m_sim;
    SimClient* m_client = nullptr;
};

void TestSimCommands::init() {
    QVERIFY(m_sim.start());
    m_client = new SimClient;
    QVERIFY(m_client->logOnTo(m_sim.port()));
}

void TestSimCommands::cleanup() {
    delete m_client;
    m_client = nullptr;
    m_sim.stop();
}

void TestSimCommands::setThenShow_data() {
    QTest::addColumn<QStringList>("sets");
    QTest::addColumn<QString>("show");
    QTest::addColumn<QString>("expected");

    const QString pppoe = QStringLiteral("pppoe show transport wanlink");
    QTest::newRow("pppoe username")
        << QStringList{"pppoe set transport wanlink username jo@quokka.example"} << pppoe
        << "  Dialout username: jo@quokka.example";
    QTest::newRow("pppoe password")
        << QStringList{"pppoe set transport wanlink password s3cret word"} << pppoe
        << "  Dialout password: s3cret word";
    QTest::newRow("pppoe empty username")
        << QStringList{"pppoe set transport wanlink username "} << pppoe << "  Dialout username: ";
    QTest::newRow("pppoe disabled")
        << QStringList{"pppoe set transport wanlink disabled"} << pppoe << "  Link state: disabled";
    QTest::newRow("pppoe open") << QStringList{} << pppoe << "  Link state: open for IP";
    QTest::newRow("pppoe remote") << QStringList{} << pppoe << "  Remote NCP Address: 81.130.24.1";
    QTest::newRow("pppoe option") << QStringList{"pppoe set transport wanlink idletimeout 30"}
                                  << pppoe << "  Option idletimeout: 30";
    QTest::newRow("pppoe new transport")
        << QStringList{"pppoe add transport wanlinkLinkwell dialout eth 2 pppoe",
                       "pppoe set transport wanlinkLinkwell username site7"}
        << "pppoe show transport wanlinkLinkwell"
        << "  Dialout username: site7";
    QTest::newRow("lan address")
        << QStringList{"ip set interface iplan ipaddress 10.0.0.2 255.255.255.0"}
        << "ip show interface iplan"
        << "  Ipaddr: 10.0.0.2";
    QTest::newRow("lan mask")
        << QStringList{"ip set interface iplan ipaddress 10.0.0.2 255.255.0.0"}
        << "ip show interface iplan"
        << "  Mask: 255.255.0.0";
    QTest::newRow("wan address") << QStringList{} << "ip show interface ipwan"
                                 << "  Ipaddr: 81.130.24.17";
    QTest::newRow("wan down") << QStringList{"pppoe set transport wanlink disabled"}
                              << "ip show interface ipwan"
                              << "  Ipaddr: 0.0.0.0";
    QTest::newRow("admin password")
        << QStringList{"system set user admin password n3w"} << "system info"
        << "  MAC address: 00:1A:2B:3C:4D:5E";
    QTest::newRow("wireless off") << QStringList{"port wireless set Disable true"}
                                  << "port wireless show"
                                  << "Disable = true";
    QTest::newRow("wireless name")
        << QStringList{"port wireless set ESSID Home Net"} << "port wireless show"
        << "ESSID = Home Net";
    QTest::newRow("wireless channel")
        << QStringList{"port wireless set DefaultChannel 11"} << "port wireless show"
        << "DefaultChannel = 11";
    QTest::newRow("wpa") << QStringList{"port wireless set WPA false"} << "port wireless show"
                         << "WPA = false";
    QTest::newRow("wpa1") << QStringList{"port wireless set WPAEnableWPA1 false"}
                          << "port wireless show"
                          << "WPAEnableWPA1 = false";
    QTest::newRow("wireless key") << QStringList{"port wireless set WPAPSK-Key abcdefgh1"}
                                  << "port wireless show"
                                  << "WPAPSK-Key = abcdefgh1";
    QTest::newRow("dhcp off") << QStringList{"dhcpserver disable"} << "dhcpserver show"
                              << "  Status: DISABLED";
    QTest::newRow("dhcp on") << QStringList{"dhcpserver disable", "dhcpserver enable"}
                             << "dhcpserver show"
                             << "  Status: ENABLED";
    QTest::newRow("voip") << QStringList{"voip set rtp port 5010",
                                         "voip set sip silencesuppression enable"}
                          << "voip show"
                          << "  RTP port: 5010";
}

void TestSimCommands::setThenShow() {
    QFETCH(QStringList, sets);
    QFETCH(QString, show);
    QFETCH(QString, expected);
    for (const QString& set : sets)
        QCOMPARE(m_client->command(set), QStringList{QStringLiteral("admin>")});
    const QStringList reply = m_client->command(show);
    QVERIFY2(reply.contains(expected), qPrintable(reply.join(QLatin1Char('\n'))));
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
}

void TestSimCommands::badArguments_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("unknown transport") << "pppoe set transport nolink username x";
    QTest::newRow("bad flag") << "port wireless set WPA yes";
    QTest::newRow("bad channel") << "port wireless set DefaultChannel 14";
    QTest::newRow("bad lan address") << "ip set interface iplan ipaddress 10.0.0.2 ";
    QTest::newRow("unknown route") << "ip delete route linkwell9";
    QTest::newRow("bad endpoint") << "voip set endpoint 3 loginName 123";
    QTest::newRow("bad range id") << "dhcpserver subnet 1 delete iprange 7";
    QTest::newRow("console object outside console") << "im show imdot1xrsnkey";
    QTest::newRow("exit outside console") << "exit";
    QTest::newRow("partial command") << "pppoe";
}

void TestSimCommands::badArguments() {
    QFETCH(QString, command);
    const QJsonObject before = m_sim.state();
    const QStringList reply = m_client->command(command);
    QCOMPARE(reply.size(), 2);
    QVERIFY2(reply.first().startsWith(QLatin1String("Error: ")), qPrintable(reply.first()));
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
    QCOMPARE(m_sim.state(), before);
}

void TestSimCommands::adslListing() {
    QCOMPARE(
        m_client->command(QStringLiteral("port a1 status")).filter(QStringLiteral("true")).size(),
        1);
    const QStringList show = m_client->command(QStringLiteral("port a1 show"));
    QVERIFY(show.size() > 121);
    QCOMPARE(show.filter(QStringLiteral("LocalSNRMargin")),
             QStringList{"  LocalSNRMargin = 12.5 dB"});
    QCOMPARE(show.filter(QStringLiteral("RemoteSNRMargin")),
             QStringList{"  RemoteSNRMargin = 9.5 dB"});
    QCOMPARE(show.filter(QStringLiteral("LocalLineAttn")),
             QStringList{"  LocalLineAttn = 31.5 dB"});
    QCOMPARE(show.filter(QStringLiteral("RemoteLineAttn")),
             QStringList{"  RemoteLineAttn = 19.0 dB"});

    m_sim.updateState({{"adsl", QJsonObject{{"synchronised", false}}}});
    const QStringList down = m_client->command(QStringLiteral("port a1 status"));
    QVERIFY(down.filter(QStringLiteral("true")).isEmpty());
}

void TestSimCommands::pingReadsReceivedMarker_data() {
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("answered");
    QTest::newRow("public host") << "8.8.8.8" << true;
    QTest::newRow("host name") << "www.example.com" << true;
    QTest::newRow("loopback") << "127.0.0.1" << true;
    QTest::newRow("operator end") << "81.130.24.1" << true;
    QTest::newRow("silent address") << "203.0.113.9" << false;
}

void TestSimCommands::pingReadsReceivedMarker() {
    QFETCH(QString, host);
    QFETCH(bool, answered);
    const QStringList reply = m_client->command(QStringLiteral("ip ping ") + host);
    QCOMPARE(!reply.filter(QStringLiteral("Received = 1")).isEmpty(), answered);
    QCOMPARE(reply.last(), QStringLiteral("admin>"));
}

// The route table in the layout its reader cuts: one blank leads every column.
void TestSimCommands::routeTable() {
    m_client->command(QStringLiteral("ip add route linkwell0 10.0.0.0 255.0.0.0 interface ipwan"));
    m_client->command(
        QStringLiteral("ip add route linkwell1 172.16.0.0 255.240.0.0 interface ipwan"));
    m_client->command(QStringLiteral("ip delete route linkwell0"));
    const QStringList rows =
        m_client->command(QStringLiteral("ip list routes")).filter(QStringLiteral("linkwell"));
    QCOMPARE(rows.size(), 1);
    const QStringList columns = rows.first().split(QLatin1Char('|'));
    QCOMPARE(columns.value(1), QStringLiteral(" linkwell1       "));
    QCOMPARE(columns.value(2).mid(1).section(QLatin1Char(' '), 0, 0), QStringLiteral("172.16.0.0"));
    QCOMPARE(columns.value(3).mid(1).section(QLatin1Char(' '), 0, 0),
             QStringLiteral("255.240.0.0"));
}

void TestSimCommands::dhcpRangeTable() {
    m_client->command(QStringLiteral("dhcpserver subnet 1 delete iprange 1"));
    m_client->command(QStringLiteral("dhcpserver subnet 1 add iprange 10.0.0.100 10.0.0.199"));
    const QStringList reply =
        m_client->command(QStringLiteral("dhcpserver subnet 1 list ipranges"));
    const qsizetype header =
        reply.indexOf(QStringLiteral(" ID  |  Start Address   |    End Address"));
    QVERIFY(header >= 0);
    QCOMPARE(reply.mid(header + 1).filter(QStringLiteral("1")).value(0),
             QStringLiteral("  1  |  10.0.0.100      |    10.0.0.199"));
}

void TestSimCommands::consoleLevel() {
    // Sent with its own line end, as the VoIP store does: an empty line follows.
    m_client->sendLine(QStringLiteral("voip set endpoint 2 loginName 0299001122\r\n"));
    QCOMPARE(m_client->readUntil("admin>\r\nadmin>\r\n"), QByteArray("admin>\r\nadmin>\r\n"));
    m_client->command(QStringLiteral("voip endpoint 2 set sip regproxy sip.quokka.example"));
    m_client->command(QStringLiteral("voip set endpoint 2 call wait enabled"));
    m_client->command(QStringLiteral("wpa set shared passphrase kelp kelp"));
    m_client->command(QStringLiteral("console enable"));
    const QStringList endpoint = m_client->command(QStringLiteral("im show ImVoipEndpoint item1"));
    QVERIFY(endpoint.contains(QStringLiteral("  ImVoipEndpoint::loginName = 0299001122")));
    QVERIFY(endpoint.contains(QStringLiteral("  ImVoipEndpoint::registrar = sip.quokka.example")));
    QVERIFY(endpoint.contains(QStringLiteral("  ImVoipEndpoint::regstatus = registered")));
    QVERIFY(endpoint.contains(QStringLiteral("  ImVoipEndpoint::callWaitEnabled = true")));
    QVERIFY(m_client->command(QStringLiteral("im show imdot1xrsnkey"))
                .contains(QStringLiteral("  ImDot1xRSNKey::passphrase = kelp kelp")));
    // Only console commands here; "exit" goes back.
    QVERIFY(m_client->command(QStringLiteral("system info"))
                .first()
                .startsWith(QLatin1String("Error: ")));
    QCOMPARE(m_client->command(QStringLiteral("exit")), QStringList{QStringLiteral("admin>")});
    QVERIFY(m_client->command(QStringLiteral("system info"))
                .join(QString())
                .contains(QLatin1String("MAC address:")));
}

// What the VPN configurator sends to rebuild both links: every line is understood.
void TestSimCommands::linkwellSaveSequence() {
    const QStringList commands = {
        "pppoe set transport wanlink enabled",
        "ip delete interface ipwan",
        "transports delete wanlink",
        "rfc1483 add transport @wanlink a1 8 35 llc bridged",
        "bridge add interface ipwan",
        "bridge attach ipwan @wanlink",
        "pppoe add transport wanlink dialout eth 1 pppoe",
        "pppoe set transport wanlink username guest@rudevovodo",
        "pppoe set transport wanlink password plumb",
        "pppoe set transport wanlink createroute enabled",
        "pppoe set transport wanlink autoconnect disabled",
        "pppoe set transport wanlink idletimeout 0",
        "ip add interface ipwan",
        "ip attach ipwan wanlink",
        "pppoe set transport wanlink disabled",
        "pppoe add transport wanlinkLinkwell dialout eth 2 pppoe",
        "pppoe set transport wanlinkLinkwell username site",
        "pppoe set transport wanlinkLinkwell password pw",
        "pppoe set transport wanlinkLinkwell welogin auto",
        "pppoe set transport wanlinkLinkwell createroute disabled",
        "pppoe set transport wanlinkLinkwell autoconnect disabled",
        "pppoe set transport wanlinkLinkwell idletimeout 0",
        "pppoe set transport wanlinkLinkwell discoverdns primary disabled",
        "pppoe set transport wanlinkLinkwell discoverdns secondary disabled",
        "pppoe set transport wanlinkLinkwell autoDNS disabled",
        "ip add interface ipwanLinkwell",
        "ip attach ipwanLinkwell wanlinkLinkwell",
        "pppoe set transport wanlinkLinkwell disabled",
        "ip add route linkwell0 10.0.0.0 255.0.0.0 interface ipwanLinkwell",
        "security add interface ipwan external",
        "nat enable ipwan ipwan internal",
        "dhcpserver set bootp disabled",
        "dhcpserver subnet 1 delete iprange 1",
        "ip set interface iplan ipaddress 10.0.0.2 255.255.255.0",
        "dhcpserver enable\r\n",
        "dhcpserver subnet 1 add iprange 10.0.0.100 10.0.0.199",
        "dhcpserver clear",
        "dhcpserver disable",
        "pppoe set transport wanlink enabled",
        "pppoe set transport wanlinkLinkwell enabled"};
    for (const QString& command : commands) {
        const QStringList reply = m_client->command(command);
        QVERIFY2(reply.filter(QStringLiteral("Error")).isEmpty(),
                 qPrintable(command + reply.join(' ')));
    }
    QCOMPARE(m_sim.stateValue(QStringLiteral("pppoe/wanlink/username")).toString(),
             QStringLiteral("guest@rudevovodo"));
    QCOMPARE(m_sim.stateValue(QStringLiteral("interfaces/ipwanLinkwell/attach")).toString(),
             QStringLiteral("wanlinkLinkwell"));
    QCOMPARE(m_sim.stateValue(QStringLiteral("routes/0/interface")).toString(),
             QStringLiteral("ipwanLinkwell"));
    QCOMPARE(m_sim.stateValue(QStringLiteral("dhcpServer/enabled")).toBool(), false);
}

QTEST_GUILESS_MAIN(TestSimCommands)
#include "test_simcommands.moc"
