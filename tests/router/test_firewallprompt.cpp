#include "config/appcontext.h"
#include "router/firewallprompt.h"
#include "tests/support/recordingpacer.h"
#include "tests/support/scriptedpresenter.h"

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

private:
    void writeIni(const QByteArray& main);

    QTemporaryDir m_dir;
    RecordingPacer m_pacer;
    ScriptedPresenter m_presenter;
    AppContext m_context;
};

void TestFirewallPrompt::writeIni(const QByteArray& main) {
    QFile file(m_dir.filePath(QStringLiteral("setup.ini")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[MAIN]\r\nFierwallError=Allow Routewise through the firewall.\r\n" + main);
}

void TestFirewallPrompt::init() {
    m_pacer.clear();
    m_presenter.clear();
    m_context.setupIni = SetupIni(m_dir.filePath(QStringLiteral("setup.ini")));
    m_context.pacer = &m_pacer;
    m_context.presenter = &m_presenter;
    writeIni("RouterIP=192.168.1.254\r\n");
}

void TestFirewallPrompt::cancelGivesUp() {
    m_presenter.queueRetry(false);
    QCOMPARE(makeFirewallPrompt(m_context)(), QString());
    QCOMPARE(m_presenter.promptTexts(),
             QStringList{QStringLiteral("Allow Routewise through the firewall.")});
    QCOMPARE(m_pacer.processCount(), 0);
}

void TestFirewallPrompt::retryReadsTheRouterAddressAfresh() {
    const RouterSession::FirewallPrompt prompt = makeFirewallPrompt(m_context);
    writeIni("RouterIP=10.0.0.2:2424\r\n");
    m_presenter.queueRetry(true);
    QCOMPARE(prompt(), QStringLiteral("10.0.0.2:2424"));
    QCOMPARE(m_pacer.processCount(), 1);
    QCOMPARE(m_presenter.promptTexts().size(), 1);
}

void TestFirewallPrompt::retryWithoutAddressTakesTheDefault() {
    writeIni({});
    m_presenter.queueRetry(true);
    QCOMPARE(makeFirewallPrompt(m_context)(), QStringLiteral("0.0.0.0"));
}

QTEST_GUILESS_MAIN(TestFirewallPrompt)
#include "test_firewallprompt.moc"
