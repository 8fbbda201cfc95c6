/*
 * Takes the wizard from its mail page through its closing sequence, then starts the installed mail
 * client and browser on the same home folder and asks them what they found there. initTestCase
 * finds the programs and enters the private network, or skips the whole class. The test itself
 * serves a page with Python's http.server, runs the wizard on a fixture kit and checks the two
 * clients in turn. The wizard has to be finished first, because the clients show what it left in
 * the home folder.
 */
#include "platform/appmessages.h"
#include "tests/mozilla/mozillarun.h"
#include "tests/mozilla/profiletree.h"
#include "tests/startup/runfixture.h"
#include "tests/support/netnamespace.h"
#include "wizard/emailsetuppage.h"
#include "wizard/managementsecuritypage.h"
#include "wizard/tfrmwizzard.h"
#include "wizard/wizardpagenames.h"

#include <memory>

#include <QCheckBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

// The whole road: the wizard's mail page and its closing sequence with the home-page box
// ticked, then the PC's real mail client lists the account and its real browser opens the
// operator's home page. Both run headless in the test's home, in a network of the test's own
// with only loopback.
class TestMozillaWizard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mailPageAndClosingReachTheRealClients();

private:
    // Held in a member so that the network outlives initTestCase and is still there when the
    // server and the clients start.
    std::unique_ptr<ScopedNetworkNamespace> m_network;
    QString m_thunderbird;
    QString m_firefox;
    QString m_python;
};

namespace {

// A fixed port is enough, since ports are counted per network namespace.
constexpr quint16 kPagePort = 8651;

// Only the mail page and the last page are steps.
void enableOnlyMailPages(KitFixture& kit) {
    QFile file(kit.path(QStringLiteral("setup.ini")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // Everything is switched off first, so the loop only has to switch two sections back on.
    text.replace(QStringLiteral("Enabled=True"), QStringLiteral("Enabled=False"));
    // The class [^\[] cannot pass another opening bracket, so a match stays within its section:
    // below [EMAIL_SETUP_PAGE] the first Enabled=False becomes Enabled=True, and the next section
    // is left alone.
    for (const char* page : {"EMAIL_SETUP_PAGE", "MANAGEMENT_SECURITY_PAGE"})
        text.replace(
            QRegularExpression(
                QStringLiteral("(\\[%1\\][^\\[]*?)Enabled=False").arg(QLatin1String(page))),
            QStringLiteral("\\1Enabled=True"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

} // namespace

void TestMozillaWizard::initTestCase() {
    m_thunderbird = MozillaRun::findProgram({QStringLiteral("thunderbird")});
    m_firefox = MozillaRun::findProgram({QStringLiteral("firefox-esr"), QStringLiteral("firefox")});
    m_python = MozillaRun::findProgram({QStringLiteral("python3")});
    if (m_thunderbird.isEmpty() || m_firefox.isEmpty() || m_python.isEmpty())
        QSKIP("thunderbird, firefox-esr or python3 is not installed (scripts/install-deps)");
    m_network = std::make_unique<ScopedNetworkNamespace>();
    if (!m_network->isReady())
        QSKIP(qPrintable(m_network->skippedBecause()));
}

void TestMozillaWizard::mailPageAndClosingReachTheRealClients() {
    const QString home = QDir::homePath(); // the test's own, where neither client ever ran
    QVERIFY(writeProfileTree(home, {{QStringLiteral("www/index.html"),
                                     QStringLiteral("<html><title>Quokka home</title></html>")}}));
    QProcess server;
    server.start(m_python,
                 {QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("-b"),
                  QStringLiteral("127.0.0.1"), QString::number(kPagePort), QStringLiteral("-d"),
                  home + QStringLiteral("/www")});
    // This tells that python3 runs, not that its port is open yet; the browser asks for the page
    // only much later.
    QVERIFY(server.waitForStarted());
    const QString homePage = QStringLiteral("http://127.0.0.1:%1/index.html").arg(kPagePort);

    RunFixture fixture;
    enableOnlyMailPages(fixture.kit);
    fixture.kit.setIni(QStringLiteral("HomePage"), homePage);
    auto run = fixture.makeRun();
    QCOMPARE(run->start({QStringLiteral("/WIZZARD")}), std::nullopt);
    TfrmWizzard* wizard = run->wizard();
    QList<int> ends;
    // A list rather than a single number, so that a second call would show: the check below wants
    // exactly one 0.
    wizard->programEnd = [&ends](int code) { ends.append(code); };

    // One step is enough to reach the mail page, as the steps before it are disabled in setup.ini.
    wizard->btnNextClick();
    EmailSetupPage* mail = wizard->emailSetupPage();
    QCOMPARE(wizard->currentPageName(), WizardPages::EmailSetup);
    QCOMPARE(mail->editPop3Server->text(), QStringLiteral("pop.quokka.net"));
    QCOMPARE(mail->editSMTPServer->text(), QStringLiteral("smtp.quokka.net"));
    mail->editEMailAdress->setText(QStringLiteral("joe@quokka.net"));
    // The quotation marks must survive being written to the client's settings and read back, so
    // the account below is compared with them in place.
    mail->editDispalyEMailName->setText(QStringLiteral("Joe \"JJ\" User"));
    mail->editPop3Username->setText(QStringLiteral("joe"));
    QTest::mouseClick(mail->btnSetupEmail, Qt::LeftButton);
    QCOMPARE(wizard->currentPageName(), WizardPages::ManagementSecurity);

    wizard->state.AdminPasswordApplied = true;
    wizard->managementSecurityPage()->cbDeafultWebsite->setChecked(true); // the user's tick
    wizard->managementSecurityPage()->cbSurvay->setChecked(false);        // no questionnaire
    // On the last page this button reads Skip, and clicking it runs the closing sequence to its
    // end.
    QCOMPARE(wizard->btnCancel->text(), QStringLiteral("Skip"));
    QTest::mouseClick(wizard->btnCancel, Qt::LeftButton);
    QCOMPARE(ends, QList<int>{0});
    QVERIFY(fixture.presenter.shownNumbers().contains(AppMessage::MailClientSetUp));
    // The pointers taken from the run, wizard and mail, must not be used after this.
    run.reset();

    MozillaRun mailClient(m_thunderbird, home);
    QVERIFY2(mailClient.start(), qPrintable(mailClient.error()));
    const QJsonArray account{QStringLiteral("pop.quokka.net"),
                             110,
                             QStringLiteral("joe"),
                             QStringLiteral("joe@quokka.net"),
                             QStringLiteral("Joe \"JJ\" User"),
                             QStringLiteral("smtp.quokka.net"),
                             QStringLiteral("yourusernamehere")};
    QCOMPARE(mailClient.pop3Accounts(), QJsonArray{account});
    QVERIFY2(mailClient.quit(), qPrintable(mailClient.error()));

    MozillaRun browser(m_firefox, home);
    QVERIFY2(browser.start(), qPrintable(browser.error()));
    QCOMPARE(browser.waitForPageTitle(QStringLiteral("Quokka home")),
             QStringLiteral("Quokka home"));
    // The title shows that the page was served, the address that it was reached as the home page
    // set above.
    QCOMPARE(browser.currentUrl(), homePage);
    QVERIFY2(browser.quit(), qPrintable(browser.error()));
    // The server never ends by itself. Waiting after the kill lets QProcess see the end before it
    // is destroyed.
    server.kill();
    server.waitForFinished();
}

QTEST_MAIN(TestMozillaWizard)
#include "test_mozillawizard.moc"
