// The local firewall refusing the router's port, for real: a network namespace of the test's
// own, the simulator listening inside it and nftables rules on its output path.

#include "router/firewallprompt.h"
#include "router/routeraddress.h"
#include "router/routersession.h"
#include "sim/simthread.h"
#include "tests/router/routertesthelpers.h"
#include "tests/support/appcontextfixture.h"
#include "tests/support/netnamespace.h"

#include <memory>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kFirewallText = QStringLiteral("A firewall is blocking the router. Press Retry.");
const QString kTable = QStringLiteral("routewise_test");

} // namespace

class TestRouterFirewall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void rejectAsksAndCancelFails();
    void retryAfterTheRuleIsGoneConnects();
    void retryWhileStillBlockedAsksAgain();
    void prohibitRouteAsksAndRetryUsesTheSetupAddress();
    void withoutPromptFailsSilently();
    void plainRejectIsNoFirewall_data();
    void plainRejectIsNoFirewall();
    void droppedConnectFailsWithoutPrompt();

private:
    bool blockRouterPort(const QString& verdict);
    void unblock();
    // The session asks through the real prompt; `beforeAnswer` runs as the user reads it.
    void usePrompt(RouterSession& session, std::function<void()> beforeAnswer = {});

    std::unique_ptr<ScopedNetworkNamespace> m_namespace;
    SimThread m_sim;
    QTemporaryDir m_dir;
    AppContextFixture m_app;
    int m_retriesConnected = 0;
};

void TestRouterFirewall::initTestCase() {
    m_namespace = std::make_unique<ScopedNetworkNamespace>();
    if (!m_namespace->isReady())
        QSKIP(qPrintable(m_namespace->skippedBecause()));
    if (QStandardPaths::findExecutable(QStringLiteral("nft")).isEmpty())
        QSKIP("nft is missing (Debian package nftables)");
    // Started inside the namespace, so the router listens on its loopback.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.errorString()));
    QFile ini(m_dir.filePath(QStringLiteral("setup.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[MAIN]\r\nRouterIP=%1\r\nFierwallError=%2\r\n")
                  .arg(m_sim.address(), kFirewallText)
                  .toUtf8());
    ini.close();
    m_app.useIni(ini.fileName());
}

void TestRouterFirewall::init() {
    m_app.reset();
    m_retriesConnected = 0;
}

void TestRouterFirewall::cleanup() {
    unblock();
}

void TestRouterFirewall::cleanupTestCase() {
    m_sim.stop();
    // Leaving drops the namespace and every rule and route in it.
    m_namespace.reset();
}

bool TestRouterFirewall::blockRouterPort(const QString& verdict) {
    const QString chain = QStringLiteral("inet %1 out").arg(kTable);
    const bool made =
        m_namespace->run(QStringLiteral("nft"), {QStringLiteral("add table inet ") + kTable}) &&
        m_namespace->run(QStringLiteral("nft"),
                         {QStringLiteral("add chain ") + chain +
                          QStringLiteral(" { type filter hook output priority 0 ; }")}) &&
        m_namespace->run(QStringLiteral("nft"),
                         {QStringLiteral("add rule %1 tcp dport %2 %3")
                              .arg(chain, QString::number(m_sim.port()), verdict)});
    if (!made)
        qWarning("nft: %s", qPrintable(m_namespace->lastError()));
    return made;
}

void TestRouterFirewall::unblock() {
    if (!m_namespace || !m_namespace->isReady())
        return;
    m_namespace->run(QStringLiteral("nft"), {QStringLiteral("flush ruleset")});
}

void TestRouterFirewall::usePrompt(RouterSession& session, std::function<void()> beforeAnswer) {
    RouterSession::FirewallPrompt prompt = makeFirewallPrompt(m_app.context);
    session.setFirewallPrompt(
        [prompt, beforeAnswer] {
            if (beforeAnswer)
                beforeAnswer();
            return prompt();
        },
        [this] { ++m_retriesConnected; });
}

void TestRouterFirewall::rejectAsksAndCancelFails() {
    QVERIFY(blockRouterPort(QStringLiteral("reject with icmp type admin-prohibited")));
    RouterSession session(m_app.pacer);
    usePrompt(session);
    m_app.presenter.queueRetry(false);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QCOMPARE(m_app.presenter.promptTexts(), QStringList{kFirewallText});
    QVERIFY(session.RouterNetworkDown());
    QVERIFY(!session.RouterConnected());
    QCOMPARE(m_retriesConnected, 0);
    QCOMPARE(m_app.pacer.sleeps(), connectWaits());
}

void TestRouterFirewall::retryAfterTheRuleIsGoneConnects() {
    QVERIFY(blockRouterPort(QStringLiteral("reject with icmp type admin-prohibited")));
    RouterSession session(m_app.pacer);
    usePrompt(session, [this] { unblock(); });
    m_app.presenter.queueRetry(true);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QCOMPARE(m_app.presenter.promptTexts(), QStringList{kFirewallText});
    QVERIFY(session.RouterConnected());
    QVERIFY(!session.RouterNetworkDown());
    QCOMPARE(m_retriesConnected, 1);
    QCOMPARE(m_app.pacer.sleeps(), connectWaits() + connectWaits());
    QCOMPARE(m_app.pacer.processCount(), 2 * 202 + 1);
    session.SendRouterLine(QStringLiteral("admin"));
    QVERIFY(passUntil(m_app.pacer, [this] { return !m_sim.transcript().isEmpty(); }));
}

void TestRouterFirewall::retryWhileStillBlockedAsksAgain() {
    QVERIFY(blockRouterPort(QStringLiteral("reject with icmp type admin-prohibited")));
    RouterSession session(m_app.pacer);
    usePrompt(session);
    m_app.presenter.queueRetry(true);
    m_app.presenter.queueRetry(true);
    m_app.presenter.queueRetry(false);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QCOMPARE(m_app.presenter.promptTexts().size(), 3);
    QCOMPARE(m_retriesConnected, 0);
    QCOMPARE(m_app.pacer.sleeps(), connectWaits() + connectWaits() + connectWaits());
}

// A prohibit route refuses with EACCES. The retry connects to [MAIN] RouterIP, not to the
// address the first attempt was given.
void TestRouterFirewall::prohibitRouteAsksAndRetryUsesTheSetupAddress() {
    QVERIFY2(m_namespace->run(QStringLiteral("ip"),
                              {QStringLiteral("route"), QStringLiteral("add"),
                               QStringLiteral("prohibit"), QStringLiteral("10.9.9.9/32")}),
             qPrintable(m_namespace->lastError()));
    RouterSession session(m_app.pacer);
    usePrompt(session);
    m_app.presenter.queueRetry(true);
    const bool connected = session.ConnectRouter(parseRouterAddress(QStringLiteral("10.9.9.9")));
    m_namespace->run(QStringLiteral("ip"),
                     {QStringLiteral("route"), QStringLiteral("del"), QStringLiteral("prohibit"),
                      QStringLiteral("10.9.9.9/32")});
    QVERIFY(connected);
    QCOMPARE(m_app.presenter.promptTexts(), QStringList{kFirewallText});
    QCOMPARE(m_retriesConnected, 1);
}

// Linkwell's session has no prompt: the firewall case simply fails.
void TestRouterFirewall::withoutPromptFailsSilently() {
    QVERIFY(blockRouterPort(QStringLiteral("reject with icmp type admin-prohibited")));
    RouterSession session(m_app.pacer);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(session.RouterNetworkDown());
    QVERIFY(m_app.presenter.promptTexts().isEmpty());
    QCOMPARE(m_app.pacer.sleeps(), connectWaits());
}

void TestRouterFirewall::plainRejectIsNoFirewall_data() {
    QTest::addColumn<QString>("verdict");
    QTest::newRow("TCP reset") << QStringLiteral("reject with tcp reset");
    QTest::newRow("port unreachable") << QStringLiteral("reject with icmp type port-unreachable");
}

// These look like a router whose port is closed.
void TestRouterFirewall::plainRejectIsNoFirewall() {
    QFETCH(QString, verdict);
    QVERIFY(blockRouterPort(verdict));
    RouterSession session(m_app.pacer);
    usePrompt(session);
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(!session.RouterNetworkDown());
    QVERIFY(m_app.presenter.promptTexts().isEmpty());
}

// No answer at all within the second wait: not up, even after an earlier connection was.
void TestRouterFirewall::droppedConnectFailsWithoutPrompt() {
    RouterSession session(m_app.pacer);
    usePrompt(session);
    QVERIFY(session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(blockRouterPort(QStringLiteral("drop")));
    QVERIFY(!session.ConnectRouter(parseRouterAddress(m_sim.address())));
    QVERIFY(!session.RouterConnected());
    QVERIFY(!session.RouterNetworkDown());
    QVERIFY(m_app.presenter.promptTexts().isEmpty());
}

QTEST_GUILESS_MAIN(TestRouterFirewall)
#include "test_routerfirewall.moc"
