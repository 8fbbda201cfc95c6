/*
 * Checks the wizard's rules without opening a window. AssemblePageOrder() gets a small setup.ini
 * whose text enabledSections() composes and iniWith() writes. WizardNavigation is mostly driven in
 * pairs of calls: leaveForward() or leaveBack() gives the page to go to, then arriveForward() or
 * arriveBack() updates the marks, with ReturnPageIndex carrying the way back between them. The
 * card tests feed tables to FindRouterCard() and ChooseDefaultCard() and expect a table index, or
 * -1 for no card.
 */
#include "config/setupini.h"
#include "router/routeraddress.h"
#include "wizard/heldkeys.h"
#include "wizard/pageorder.h"
#include "wizard/pagetable.h"
#include "wizard/routersearch.h"
#include "wizard/wizardnavigation.h"
#include "wizard/wizardpagenames.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace WP = WizardPages;

// The wizard's decisions without its window: page order, Next and Previous, the network page's
// choices and the held keys.
class TestWizardCore final : public QObject {
    Q_OBJECT

private slots:
    void pageOrder_data();
    void pageOrder();
    void pagesLeftOutKeepTheirDesignedOrderBehind();
    void nextFromWelcomeAndBackAgain();
    void previousTakesTheTickOfTheStepReturnedTo();
    void aJumpLeavesOnePageToReturnTo();
    void leavingTheVideoPageGoesBackToItsPage();
    void aLongerNotebookHasMoreSteps();
    void routerSearch_data();
    void routerSearch();
    void defaultCard_data();
    void defaultCard();
    void informationLines();
    void heldKeys_data();
    void heldKeys();

private:
    SetupIni iniWith(const QString& text);
    QTemporaryDir m_dir;
    int m_files = 0;
};

// The counter is raised before use, so the calls yield setup1.ini, setup2.ini and so on, and no
// call overwrites an earlier file in the shared folder.
SetupIni TestWizardCore::iniWith(const QString& text) {
    const QString path = m_dir.filePath(QStringLiteral("setup%1.ini").arg(++m_files));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(text.toUtf8());
    return SetupIni(path);
}

namespace {

// Writes one section per page with the given Enabled value and the page name in lower case as
// Title, which lets pageOrder() work out the expected titles. An empty list gives an empty text.
QString enabledSections(const QStringList& pages, const QString& value = QStringLiteral("True")) {
    QString text;
    for (const QString& page : pages)
        text += u'[' + page + QStringLiteral("]\nEnabled=") + value + QStringLiteral("\nTitle=") +
                page.toLower() + u'\n';
    return text;
}

} // namespace

void TestWizardCore::pageOrder_data() {
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("steps");
    const QStringList all = WP::designedOrder().mid(2);
    QTest::newRow("every page: line check after diagnosis, ISP test before VoIP")
        << all << QStringLiteral("True")
        << QStringList{WP::PackageContent,      WP::HardwareInstallation,
                       WP::InstallationDiagram, WP::NetworkConnectionSetup,
                       WP::DiagnosticsTest,     WP::LineVerification,
                       WP::RouterConfiguration, WP::TestIspSettings,
                       WP::VoipSetup,           WP::EmailSetup,
                       WP::ManagementSecurity};
    // The ini file names security first, yet the network page is expected first: steps follow the
    // wizard's order, not the order of the sections.
    QTest::newRow("network and security become steps 2 and 3")
        << QStringList{WP::ManagementSecurity, WP::NetworkConnectionSetup} << QStringLiteral("True")
        << QStringList{WP::NetworkConnectionSetup, WP::ManagementSecurity};
    QTest::newRow("only the exact text True counts")
        << all << QStringLiteral("true") << QStringList{};
    QTest::newRow("nothing enabled") << QStringList{} << QStringLiteral("True") << QStringList{};
}

void TestWizardCore::pageOrder() {
    QFETCH(QStringList, enabled);
    QFETCH(QString, value);
    QFETCH(QStringList, steps);
    const WizardPageOrder order = AssemblePageOrder(iniWith(enabledSections(enabled, value)));
    // Pages that are not enabled stay in the list behind the steps, so the size is 13 even without
    // a single step. The titles, in contrast, cover the enabled steps alone.
    QCOMPARE(order.pages.size(), 13);
    QCOMPARE(order.pages.mid(0, 2), (QStringList{WP::VideoWatch, WP::Welcome}));
    QCOMPARE(order.pages.mid(2, steps.size()), steps);
    QStringList titles;
    for (const QString& step : steps)
        titles.append(step.toLower());
    QCOMPARE(order.titles, titles);
}

void TestWizardCore::pagesLeftOutKeepTheirDesignedOrderBehind() {
    const WizardPageOrder order =
        AssemblePageOrder(iniWith(enabledSections({WP::ManagementSecurity, WP::TestIspSettings})));
    // After the two enabled steps at index 2 and 3 come the other nine pages. LineVerification
    // stands behind VoipSetup here, although it follows DiagnosticsTest when enabled: the changed
    // positions apply to enabled pages, not to the rest.
    QCOMPARE(order.pages,
             (QStringList{WP::VideoWatch, WP::Welcome, WP::TestIspSettings, WP::ManagementSecurity,
                          WP::PackageContent, WP::HardwareInstallation, WP::InstallationDiagram,
                          WP::NetworkConnectionSetup, WP::DiagnosticsTest, WP::RouterConfiguration,
                          WP::VoipSetup, WP::LineVerification, WP::EmailSetup}));
}

void TestWizardCore::nextFromWelcomeAndBackAgain() {
    WizardNavigation navigation;
    QCOMPARE(navigation.leaveForward(1), 2);
    // Going forward stores the page just left as the way back; leaveBack() returns that page and
    // lowers the index by one, here from 1 to 0.
    QCOMPARE(navigation.ReturnPageIndex, 1);
    navigation.arriveForward(2);
    QVERIFY(navigation.bold(2));
    QCOMPARE(navigation.leaveBack(2), 1);
    QCOMPARE(navigation.ReturnPageIndex, 0);
    navigation.arriveBack(1);
    QVERIFY(!navigation.bold(2));
    QVERIFY(!navigation.ticked(2));
}

void TestWizardCore::previousTakesTheTickOfTheStepReturnedTo() {
    WizardNavigation navigation;
    int page = 1;
    // Goes from 1 to 5 one page at a time. Leaving a step forward ticks it, so 2, 3 and 4 have
    // ticks, while 5 has been reached but not left.
    for (int step = 0; step < 4; ++step) {
        page = navigation.leaveForward(page);
        navigation.arriveForward(page);
    }
    QCOMPARE(page, 5);
    QVERIFY(navigation.ticked(2) && navigation.ticked(3) && navigation.ticked(4));
    QVERIFY(!navigation.ticked(5));
    QCOMPARE(navigation.leaveBack(5), 4);
    navigation.arriveBack(4);
    // Back on 4, that step is open again: it loses its tick and is the bold one, while step 3
    // before it keeps its tick.
    QVERIFY(!navigation.ticked(4));
    QVERIFY(!navigation.ticked(5));
    QVERIFY(navigation.ticked(3));
    QVERIFY(navigation.bold(4));
    QVERIFY(!navigation.bold(5));
    QCOMPARE(navigation.markerStep(), 4);
    QCOMPARE(navigation.ReturnPageIndex, 3);
}

// The network page ticks its own step and opens the diagnosis; Previous from there goes back
// to the page before the jump, each further Previous one index back.
void TestWizardCore::aJumpLeavesOnePageToReturnTo() {
    WizardNavigation navigation;
    navigation.ReturnPageIndex = 3;
    QCOMPARE(navigation.leaveForward(4), 5);
    navigation.tick(5);
    // Page 5 is ticked but not arrived at. arriveForward(6) leaves ReturnPageIndex at 4, so
    // Previous from 6 skips 5.
    navigation.arriveForward(6);
    QVERIFY(navigation.ticked(5));
    QCOMPARE(navigation.ReturnPageIndex, 4);
    QCOMPARE(navigation.leaveBack(6), 4);
    QCOMPARE(navigation.leaveBack(4), 3);
    QCOMPARE(navigation.ReturnPageIndex, 2);
}

void TestWizardCore::leavingTheVideoPageGoesBackToItsPage() {
    WizardNavigation navigation;
    navigation.ReturnPageIndex = 3;
    // From the video page at index 0, Next leads back to the stored page: 3 is returned instead of
    // 1, and the way back becomes 2. markerStep() is 0 since no step was arrived at.
    QCOMPARE(navigation.leaveForward(0), 3);
    QCOMPARE(navigation.ReturnPageIndex, 2);
    QCOMPARE(navigation.markerStep(), 0);
}

namespace {

TNetworkCardInfo card(const QString& ip, const QString& dhcpServer, const QString& dns1,
                      const QString& dns2, const QString& gateway) {
    TNetworkCardInfo info;
    info.IPAddress = ip;
    info.DHCPServer = dhcpServer;
    info.DNSServer1 = dns1;
    info.DNSServer2 = dns2;
    info.DefaultGateway = gateway;
    return info;
}

} // namespace

// A kit with a page more: its last page is a step like the others, and Next ends past it.
void TestWizardCore::aLongerNotebookHasMoreSteps() {
    WizardNavigation navigation(WizardNavigation::kDesignedPageCount + 1);
    const int last = WizardNavigation::kDesignedPageCount;
    QVERIFY(navigation.isStep(last));
    QVERIFY(!navigation.isStep(last + 1));
    navigation.arriveForward(last);
    QVERIFY(navigation.bold(last));
    // -1 says that no page follows. The step is ticked all the same, and the marker stays on it
    // because no arrival comes after.
    QCOMPARE(navigation.leaveForward(last), -1);
    QVERIFY(navigation.ticked(last));
    QCOMPARE(navigation.markerStep(), last);
}

void TestWizardCore::routerSearch_data() {
    QTest::addColumn<NetworkCardTable>("table");
    QTest::addColumn<int>("found");
    // A card is found when its gateway is the router, or when its address lies in the router's
    // range and the router is its DHCP or DNS server. The rows with an outside address show that a
    // matching DHCP or DNS server alone is not enough.
    const QString router = QStringLiteral("192.168.1.254");
    const QString in = QStringLiteral("192.168.1.10");
    const QString out = QStringLiteral("10.0.0.5");
    QTest::newRow("address in range, router as DHCP server")
        << NetworkCardTable{card(in, router, {}, {}, {})} << 0;
    QTest::newRow("router as second DNS server, in range")
        << NetworkCardTable{card(in, {}, {}, router, {})} << 0;
    QTest::newRow("DNS server only, address outside the range")
        << NetworkCardTable{card(out, {}, router, {}, {})} << -1;
    QTest::newRow("DHCP server only, address outside the range")
        << NetworkCardTable{card(out, router, {}, {}, {})} << -1;
    QTest::newRow("the router as gateway is enough")
        << NetworkCardTable{card(out, {}, {}, {}, router)} << 0;
    // Card 0 matches nothing, card 1 matches by range and DHCP server, card 2 by gateway; the
    // result 1 shows that a gateway match has no precedence over an earlier card.
    QTest::newRow("first in table order wins")
        << NetworkCardTable{card(out, {}, {}, {}, {}), card(in, router, {}, {}, {}),
                            card(out, {}, {}, {}, router)}
        << 1;
    QTest::newRow("no adapter") << NetworkCardTable{} << -1;
}

void TestWizardCore::routerSearch() {
    QFETCH(NetworkCardTable, table);
    QFETCH(int, found);
    // The final dot of the prefix matters: 192.168.1 without it would also fit 192.168.10.5.
    QCOMPARE(FindRouterCard(table, parseRouterAddress(QStringLiteral("192.168.1.254")),
                            QStringLiteral("192.168.1.")),
             found);
}

namespace {

TNetworkCardInfo adapter(qint32 status, bool dhcp, const QString& connection) {
    TNetworkCardInfo info;
    info.ConnectionStatus = status;
    info.DHCPEnabled = dhcp;
    info.ConnectionName = connection;
    return info;
}

} // namespace

void TestWizardCore::defaultCard_data() {
    QTest::addColumn<NetworkCardTable>("table");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("notAvailable");
    // Among several cards the first with DHCP, status 2 or a fitting connection name is chosen.
    // labelsNotAvailable is true where the first card was passed over, be it for a later one or
    // for none.
    const QString plain = QStringLiteral("Wired connection 1");
    QTest::newRow("empty list: nothing") << NetworkCardTable{} << -1 << false;
    QTest::newRow("one adapter: always it")
        << NetworkCardTable{adapter(0, false, plain)} << 0 << false;
    QTest::newRow("connected second, first passed over")
        << NetworkCardTable{adapter(0, false, plain), adapter(2, false, plain)} << 1 << true;
    // Card 1 has status 2, but card 0 already qualifies by DHCP: the cards are taken in table
    // order and the reasons are not ranked.
    QTest::newRow("DHCP first") << NetworkCardTable{adapter(0, true, plain),
                                                    adapter(2, false, plain)}
                                << 0 << false;
    // The second name has the lower-case words inside a longer text and matches; the first differs
    // in its capitals and does not.
    QTest::newRow("connection name, case-sensitive")
        << NetworkCardTable{adapter(0, false, QStringLiteral("Local Area Connection")),
                            adapter(0, false, QStringLiteral("my local area connection 2"))}
        << 1 << true;
    QTest::newRow("none qualifies")
        << NetworkCardTable{adapter(7, false, plain), adapter(0, false, plain)} << -1 << true;
}

void TestWizardCore::defaultCard() {
    QFETCH(NetworkCardTable, table);
    QFETCH(int, choice);
    QFETCH(bool, notAvailable);
    const DefaultCardChoice chosen = ChooseDefaultCard(table);
    QCOMPARE(chosen.index, choice);
    QCOMPARE(chosen.labelsNotAvailable, notAvailable);
}

void TestWizardCore::informationLines() {
    const QStringList lines = NetworkCardInfoLines(
        QStringLiteral("RV-650"), QStringLiteral("192.168.1.254"), QStringLiteral("192.168.1"));
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines.at(0).endsWith(QStringLiteral("with the RV-650 modem.")));
    QVERIFY(lines.at(1).startsWith(QStringLiteral("We\u2019ve already")));
    QVERIFY(lines.at(2).endsWith(QStringLiteral("IP address from the RV-650.")));
    QVERIFY(lines.at(3).isEmpty());
    QVERIFY(lines.at(4).contains(QStringLiteral("default IP address of 192.168.1.254. If")));
    // The third argument comes without a final dot, and .x is added to it to show the range.
    QVERIFY(lines.at(5).contains(QStringLiteral("(i.e.: 192.168.1.x)")));
}

void TestWizardCore::heldKeys_data() {
    QTest::addColumn<quint32>("shiftSymbol");
    QTest::addColumn<bool>("releaseF8");
    QTest::addColumn<bool>("held");
    QTest::newRow("left Shift and F8") << HeldKeys::kShiftLeftSymbol << false << true;
    // Qt reports both Shift keys as Key_Shift, so the native key symbol has to tell left from
    // right.
    QTest::newRow("right Shift does not count") << quint32(0xffe2) << false << false;
    QTest::newRow("F8 let go") << HeldKeys::kShiftLeftSymbol << true << false;
}

void TestWizardCore::heldKeys() {
    QFETCH(quint32, shiftSymbol);
    QFETCH(bool, releaseF8);
    QFETCH(bool, held);
    HeldKeys keys;
    keys.pressed(Qt::Key_Shift, shiftSymbol);
    keys.pressed(Qt::Key_F8, HeldKeys::kF8Symbol);
    if (releaseF8)
        keys.released(Qt::Key_F8, HeldKeys::kF8Symbol);
    QCOMPARE(keys.leftShiftAndF8(), held);
    // clear() must forget held keys without a release event, after which the combination no longer
    // counts.
    keys.clear();
    QVERIFY(!keys.leftShiftAndF8());
}

QTEST_GUILESS_MAIN(TestWizardCore)
#include "test_wizardcore.moc"
