#include "linkwell/routerreading.h"
#include "linkwell/routerreadings.h"
#include "sim/routerstatejson.h"
#include "tests/linkwell/linkwellrouter.h"

#include <QJsonArray>
#include <QTest>

namespace {

QJsonObject route(const QString& name, const QString& destination, const QString& netmask) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("destination"), destination},
            {QStringLiteral("netmask"), netmask},
            {QStringLiteral("interface"), QStringLiteral("ipwanLinkwell")}};
}

// Both accounts, two linkwell routes (one of them a default range), a route of another name
// and the DHCP server off.
QJsonObject siteRouter() {
    QJsonObject state = patchOf({
        {QStringLiteral("pppoe/wanlink/username"), QStringLiteral("joe@isp.example")},
        {QStringLiteral("pppoe/wanlink/password"), QStringLiteral("joe-pass")},
        {QStringLiteral("pppoe/wanlinkLinkwell/username"), QStringLiteral("site7@linkwell")},
        {QStringLiteral("pppoe/wanlinkLinkwell/password"), QStringLiteral("site-pass")},
        {QStringLiteral("dhcpServer/enabled"), false},
    });
    state.insert(QStringLiteral("routes"),
                 QJsonArray{route(QStringLiteral("linkwell0"), QStringLiteral("10.20.0.0"),
                                  QStringLiteral("255.255.0.0")),
                            route(QStringLiteral("linkwell1"), QStringLiteral("10.0.0.0"),
                                  QStringLiteral("255.0.0.0")),
                            route(QStringLiteral("office"), QStringLiteral("172.20.0.0"),
                                  QStringLiteral("255.255.0.0"))});
    return state;
}

QStringList withEmptyLine(const QString& command) {
    return {command, QString()};
}

} // namespace

class TestRouterReadings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void dhcpRangeAndEnabledServer();
    void dhcpServerOffKeepsTheRange();
    void dhcpWithoutARangeRowKeepsTheValues();
    void dhcpNotConnectedSendsNothing();
    void routesAreCutAndCountedOnce();
    void noLinkwellRoutesLeaveTheDefaults();
    void inspectionReadsBothAccountsRoutesAndDhcpOff();

private:
    LinkwellRouter m_router;
};

void TestRouterReadings::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
    QVERIFY(m_router.logOn());
}

void TestRouterReadings::init() {
    m_router.sim.setState(
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), LinkwellRouter::kLanAddress},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")}}));
    m_router.sim.clearTranscript();
    m_router.pacer.clear();
    m_router.progress = RecordingProgress();
}

void TestRouterReadings::dhcpRangeAndEnabledServer() {
    m_router.sim.updateState(QJsonObject{
        {QStringLiteral("dhcpServer"),
         QJsonObject{
             {QStringLiteral("ranges"),
              QJsonArray{QJsonObject{{QStringLiteral("start"), QStringLiteral("127.0.0.64")},
                                     {QStringLiteral("end"), QStringLiteral("127.0.0.127")}}}}}}});
    QString start;
    QString end;
    QVERIFY(ReadDhcpServerState(m_router.session, start, end));
    QCOMPARE(start, QStringLiteral("64"));
    QCOMPARE(end, QStringLiteral("127"));
    QCOMPARE(m_router.transcript(),
             withEmptyLine(QStringLiteral("dhcpserver subnet 1 list ipranges")) +
                 withEmptyLine(QStringLiteral("dhcpserver show")));
    // The range listing runs all its passes; the status stops at its line.
    QCOMPARE(m_router.pacer.countOf(1000), 2);
    QVERIFY(m_router.pacer.countOf(100) >= 11 && m_router.pacer.countOf(100) <= 20);
}

void TestRouterReadings::dhcpServerOffKeepsTheRange() {
    m_router.sim.updateState(patchOf({{QStringLiteral("dhcpServer/enabled"), false}}));
    QString start;
    QString end;
    QVERIFY(!ReadDhcpServerState(m_router.session, start, end));
    // The factory range is still listed.
    QCOMPARE(start, QStringLiteral("100"));
    QCOMPARE(end, QStringLiteral("199"));
}

void TestRouterReadings::dhcpWithoutARangeRowKeepsTheValues() {
    m_router.sim.updateState(QJsonObject{
        {QStringLiteral("dhcpServer"), QJsonObject{{QStringLiteral("ranges"), QJsonArray{}}}}});
    QString start = QStringLiteral("7");
    QString end = QStringLiteral("8");
    QVERIFY(ReadDhcpServerState(m_router.session, start, end));
    QCOMPARE(start, QStringLiteral("7"));
    QCOMPARE(end, QStringLiteral("8"));
}

void TestRouterReadings::dhcpNotConnectedSendsNothing() {
    RecordingPacer pacer;
    RouterSession offline(pacer);
    QString start = QStringLiteral("1");
    QString end;
    QVERIFY(!ReadDhcpServerState(offline, start, end));
    QCOMPARE(start, QStringLiteral("1"));
    QVERIFY(pacer.sleeps().isEmpty());
    QStringList sites;
    QCOMPARE(ReadVpnRoutes(offline, sites), 0);
    QVERIFY(sites.isEmpty());
}

void TestRouterReadings::routesAreCutAndCountedOnce() {
    m_router.sim.setState(siteRouter());
    QStringList sites = defaultSiteRanges();
    QCOMPARE(ReadVpnRoutes(m_router.session, sites), 2);
    QCOMPARE(sites, defaultSiteRanges() << QStringLiteral("10.20.0.0/16"));
    QCOMPARE(m_router.transcript(), withEmptyLine(QStringLiteral("ip list routes")));
    QCOMPARE(m_router.pacer.sleeps(), QList<int>{1000} << QList<int>(10, 100));
}

void TestRouterReadings::noLinkwellRoutesLeaveTheDefaults() {
    QStringList sites = defaultSiteRanges();
    QCOMPARE(ReadVpnRoutes(m_router.session, sites), 0);
    QCOMPARE(sites, defaultSiteRanges());
}

void TestRouterReadings::inspectionReadsBothAccountsRoutesAndDhcpOff() {
    m_router.sim.setState(mergeJson(
        siteRouter(),
        patchOf({{QStringLiteral("interfaces/iplan/ipaddress"), QStringLiteral("10.0.0.2")},
                 {QStringLiteral("interfaces/iplan/netmask"), QStringLiteral("255.255.255.0")}})));
    const RouterInspection seen = InspectRouter(m_router.session, m_router.progress);

    QCOMPARE(seen.internetUserName, QStringLiteral("joe@isp.example"));
    QCOMPARE(seen.internetPassword, QStringLiteral("joe-pass"));
    QCOMPARE(seen.siteUserName, QStringLiteral("site7@linkwell"));
    QCOMPARE(seen.sitePassword, QStringLiteral("site-pass"));
    QCOMPARE(seen.localRange, QStringLiteral("10.0.0.0/24"));
    QVERIFY(!seen.dhcpEnabled);
    QCOMPARE(seen.DhcpRangeStart, QStringLiteral("100"));
    QCOMPARE(seen.DhcpRangeEnd, QStringLiteral("199"));
    QCOMPARE(seen.sites, defaultSiteRanges() << QStringLiteral("10.20.0.0/16"));
    QCOMPARE(seen.RouteCount, 2);

    const QStringList reading = {QStringLiteral("ip show interface iplan"), QString(),
                                 QStringLiteral("ip show interface ipwan"), QString()};
    QStringList expected = {QStringLiteral("pppoe set transport wanlink enabled")};
    expected << reading << withEmptyLine(QStringLiteral("pppoe show transport wanlink"))
             << QStringLiteral("pppoe set transport wanlink disabled")
             << QStringLiteral("pppoe set transport wanlinkLinkwell enabled") << reading
             << withEmptyLine(QStringLiteral("pppoe show transport wanlinkLinkwell"))
             << withEmptyLine(QStringLiteral("dhcpserver subnet 1 list ipranges"))
             << withEmptyLine(QStringLiteral("dhcpserver show"))
             << withEmptyLine(QStringLiteral("ip list routes"))
             << QStringLiteral("pppoe set transport wanlinkLinkwell disabled");
    QCOMPARE(m_router.transcript(), expected);
    // Both links are left off, as the logon left them.
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("pppoe/wanlink/enabled")).toBool(), false);
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("pppoe/wanlinkLinkwell/enabled")).toBool(),
             false);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Inspecting Router...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{4});
    QCOMPARE(m_router.progress.position(), 4);
    QCOMPARE(m_router.progress.closeCount(), 1);
    QCOMPARE(m_router.pacer.countOf(1000), 3);
    QCOMPARE(m_router.pacer.sleeps().last(), 200);
}

QTEST_GUILESS_MAIN(TestRouterReadings)
#include "test_routerreadings.moc"
