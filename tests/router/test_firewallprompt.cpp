#include "router/firewallprompt.h"
#include "tests/support/appcontextfixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFirewallPrompt : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cancelGivesUp();
    void retryReadsTheRouterAddressAfresh();
    void retryWithoutAddressTakesTheDefault();
    void retryWithAnEmptyAddressGivesUp();

private:
    void writeIni(const QByteArray& main);

    QTemporaryDir m_dir;
    AppContextFixture m_app;
};

void TestFirewallPrompt::writeIni(const QByteArray& main) {
    QFile file(m_dir.filePath(QStringLiteral("setup.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[MAIN]\r\nFierwallError=Allow Routewise through the firewall.\r\n" + main);
}

void TestFirewallPrompt::init() {
    m_app.reset();
    m_app.useIni(m_dir.filePath(QStringLiteral("setup.ini")));
    writeIni("RouterIP=192.168.1.254\r\n");
}

void TestFirewallPrompt::cancelGivesUp() {
    m_app.presenter.queueRetry(false);
    QVERIFY(!makeFirewallPrompt(m_app.context)().has_value());
    QCOMPARE(m_app.presenter.promptTexts(),
             QStringList{QStringLiteral("Allow Routewise through the firewall.")});
    QCOMPARE(m_app.pacer.processCount(), 0);
}

void TestFirewallPrompt::retryReadsTheRouterAddressAfresh() {
    const RouterSession::FirewallPrompt prompt = makeFirewallPrompt(m_app.context);
    writeIni("RouterIP=10.0.0.2:2424\r\n");
    m_app.presenter.queueRetry(true);
    const std::optional<RouterAddress> address = prompt();
    QVERIFY(address.has_value());
    QCOMPARE(address->text, QStringLiteral("10.0.0.2:2424"));
    QCOMPARE(address->host, QStringLiteral("10.0.0.2"));
    QCOMPARE(address->port, quint16(2424));
    QCOMPARE(m_app.pacer.processCount(), 1);
    QCOMPARE(m_app.presenter.promptTexts().size(), 1);
}

void TestFirewallPrompt::retryWithoutAddressTakesTheDefault() {
    writeIni({});
    m_app.presenter.queueRetry(true);
    QCOMPARE(makeFirewallPrompt(m_app.context)().value_or(RouterAddress()).text,
             QStringLiteral("0.0.0.0"));
}

// An empty RouterIP names no router: the retries end, as a Cancel would end them.
void TestFirewallPrompt::retryWithAnEmptyAddressGivesUp() {
    writeIni("RouterIP=\r\n");
    m_app.presenter.queueRetry(true);
    QVERIFY(!makeFirewallPrompt(m_app.context)().has_value());
    QCOMPARE(m_app.pacer.processCount(), 1);
}

QTEST_GUILESS_MAIN(TestFirewallPrompt)
#include "test_firewallprompt.moc"
