/*
 * Checks which security input is accepted and what applying it sends to a simulated router,
 * without opening the page. The table rows go through CheckSecurityInput, where queued answers
 * stand in for the user and the shown message numbers are compared. The other tests call
 * ApplySecurity and read its traces: the command transcript, the simulator's state, the stored
 * password and the recorded pauses. Both functions get routerWireless() as the router's present
 * settings. One fixture serves the whole class, started once and reset before each run.
 */
#include "platform/appmessages.h"
#include "router/commands/wirelessinfo.h"
#include "tests/wizard/routerstepsfixture.h"
#include "widgets/wirelesskeyfilter.h"
#include "wizard/securityapply.h"

#include <QTest>

namespace {

// The baseline for "unchanged": rows and tests that keep a setting must repeat these strings
// exactly. The key has 8 characters, so keeping it also passes the length check.
TWirelessInfo routerWireless() {
    TWirelessInfo wireless;
    wireless.essid = QStringLiteral("RV650-4D5E");
    wireless.preSharedKey = QStringLiteral("factory1");
    return wireless;
}

// All four arguments are strings, so swapping two of them still compiles; the order is password,
// confirmation, name, key.
SecurityInput input(const QString& password, const QString& confirmation, const QString& name,
                    const QString& key) {
    return SecurityInput{password, confirmation, name, key};
}

} // namespace

// QTest::addColumn and QFETCH need these types known to the meta-type system, and the macro must
// stand outside any namespace.
Q_DECLARE_METATYPE(SecurityInput)
Q_DECLARE_METATYPE(SecurityFocus)

// The security page's Apply: its checks in order, then the stores against the simulator.
class TestSecuritySteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checksInOrder_data();
    void checksInOrder();
    void newNameAndKeyThenPassword();
    void unchangedWirelessSendsOnlyThePassword();
    void refusedPasswordIsNotKept();
    void keyringThatRefusesIsReported();
    void keyFilter_data();
    void keyFilter();

private:
    RouterStepsFixture m_steps;
};

void TestSecuritySteps::initTestCase() {
    // When this fails, Qt Test skips the tests, and the simulator's error text tells why.
    QVERIFY2(m_steps.start(), qPrintable(m_steps.router.sim.errorString()));
}

// Qt Test calls this before each data row too. The tests compare whole transcripts and message
// lists, so anything left from an earlier run would fail them.
void TestSecuritySteps::init() {
    QVERIFY(m_steps.reset(QString()));
}

// A row holds the input, the answers queued for the questions, the messages expected in order, and
// the field where the check stops. SecurityFocus::None means that the input was accepted.
void TestSecuritySteps::checksInOrder_data() {
    QTest::addColumn<SecurityInput>("entered");
    QTest::addColumn<QList<MessageAnswer>>("answers");
    QTest::addColumn<QList<int>>("messages");
    QTest::addColumn<SecurityFocus>("focus");
    // This pair raises no message: both differ from the router's values and the key has 8
    // characters. A row therefore changes just what it is about.
    const QString name = QStringLiteral("Burrow");
    const QString key = QStringLiteral("wombat12");
    QTest::newRow("confirmation differs")
        << input("new1", "new2", name, key) << QList<MessageAnswer>{}
        << QList<int>{AppMessage::AdminPasswordsDiffer} << SecurityFocus::Confirmation;
    // Two empty passwords are equal, so they pass the comparison and are caught by the check for
    // emptiness.
    QTest::newRow("no new password")
        << input("", "", name, key) << QList<MessageAnswer>{}
        << QList<int>{AppMessage::AdminPasswordEmpty} << SecurityFocus::NewPassword;
    // Yes stops at the name, and the key question is not reached; No would go on.
    QTest::newRow("name kept, Yes")
        << input("new1", "new1", "RV650-4D5E", key) << QList<MessageAnswer>{MessageAnswer::Yes}
        << QList<int>{AppMessage::WirelessNameUnchanged} << SecurityFocus::NetworkName;
    // An empty name is asked about like an unchanged one. No passes it, then the kept key raises
    // the second question, and Yes stops there.
    QTest::newRow("name empty, No; key kept, Yes")
        << input("new1", "new1", "", "factory1")
        << QList<MessageAnswer>{MessageAnswer::No, MessageAnswer::Yes}
        << QList<int>{AppMessage::WirelessNameUnchanged, AppMessage::WirelessKeyUnchanged}
        << SecurityFocus::Key;
    QTest::newRow("both kept, No twice")
        << input("new1", "new1", "RV650-4D5E", "factory1")
        << QList<MessageAnswer>{MessageAnswer::No, MessageAnswer::No}
        << QList<int>{AppMessage::WirelessNameUnchanged, AppMessage::WirelessKeyUnchanged}
        << SecurityFocus::None;
    // This row and the next pin the limit: "wombat1" with 7 characters is refused, "wombat12" with
    // 8 is accepted.
    QTest::newRow("key of 7") << input("new1", "new1", name, "wombat1") << QList<MessageAnswer>{}
                              << QList<int>{AppMessage::WirelessKeyTooShort} << SecurityFocus::Key;
    QTest::newRow("key of 8") << input("new1", "new1", name, "wombat12") << QList<MessageAnswer>{}
                              << QList<int>{} << SecurityFocus::None;
    QTest::newRow("name ab") << input("new1", "new1", "ab", key) << QList<MessageAnswer>{}
                             << QList<int>{AppMessage::WirelessNameTooShort}
                             << SecurityFocus::NetworkName;
    // Both values are too short, but the key is measured first and ends the check, so the name's
    // message is not shown.
    QTest::newRow("short key before short name")
        << input("new1", "new1", "ab", "short") << QList<MessageAnswer>{}
        << QList<int>{AppMessage::WirelessKeyTooShort} << SecurityFocus::Key;
    // After No an empty key is accepted; a length check would have added WirelessKeyTooShort to
    // the list.
    QTest::newRow("empty key, No: no length check")
        << input("new1", "new1", name, "") << QList<MessageAnswer>{MessageAnswer::No}
        << QList<int>{AppMessage::WirelessKeyUnchanged} << SecurityFocus::None;
}

void TestSecuritySteps::checksInOrder() {
    QFETCH(SecurityInput, entered);
    QFETCH(QList<MessageAnswer>, answers);
    QFETCH(QList<int>, messages);
    QFETCH(SecurityFocus, focus);
    // The answers must be queued before the call, because the questions are asked while
    // CheckSecurityInput runs.
    for (MessageAnswer answer : answers)
        m_steps.presenter.queueAnswer(answer);
    QCOMPARE(CheckSecurityInput(m_steps.presenter, routerWireless(), entered), focus);
    // Comparing the full list also catches a message too many or in the wrong order.
    QCOMPARE(m_steps.presenter.shownNumbers(), messages);
}

void TestSecuritySteps::newNameAndKeyThenPassword() {
    QVERIFY(ApplySecurity(m_steps.context, m_steps.router.session, m_steps.router.progress,
                          routerWireless(), input("s3cret", "s3cret", "Burrow", "factory1"), this)
                .adminPassword);
    // The key goes along although only the name changed.
    QCOMPARE(
        m_steps.router.transcript(),
        (QStringList{"port wireless set WPAPSK-Key factory1", "wpa set shared passphrase factory1",
                     "port wireless set ESSID Burrow", "system set user admin password s3cret"}));
    // The transcript shows what was sent; the simulator's state shows that the commands took
    // effect.
    QCOMPARE(m_steps.router.sim.stateValue(QStringLiteral("wireless/essid")).toString(),
             QStringLiteral("Burrow"));
    QCOMPARE(m_steps.router.sim.stateValue(QStringLiteral("adminPassword")).toString(),
             QStringLiteral("s3cret"));
    QCOMPARE(m_steps.storedPassword(), QStringLiteral("s3cret"));
    QCOMPARE(m_steps.router.progress.texts(),
             (QStringList{"Saving Wireless Settings...", "Saving Admin Password..."}));
}

// Name and key equal the baseline, so no wireless command may appear before the password.
void TestSecuritySteps::unchangedWirelessSendsOnlyThePassword() {
    QVERIFY(ApplySecurity(m_steps.context, m_steps.router.session, m_steps.router.progress,
                          routerWireless(), input("s3cret", "s3cret", "RV650-4D5E", "factory1"),
                          this)
                .adminPassword);
    QCOMPARE(m_steps.router.transcript(), QStringList{"system set user admin password s3cret"});
}

void TestSecuritySteps::refusedPasswordIsNotKept() {
    m_steps.router.silenceRouter();
    QVERIFY(!ApplySecurity(m_steps.context, m_steps.router.session, m_steps.router.progress,
                           routerWireless(), input("s3cret", "s3cret", "RV650-4D5E", "factory1"),
                           this)
                 .adminPassword);
    // No write was even tried: the password goes to the store only once the router has taken it.
    QVERIFY(m_steps.secrets.writes().isEmpty());
    // All 21 passes of 1.5 s, after the first 1.5 s.
    QCOMPARE(m_steps.router.pacer.sleeps(), QList<int>(22, 1500));
}

// The router took the password although the keyring did not: the step stands, the user is told.
void TestSecuritySteps::keyringThatRefusesIsReported() {
    // Must be set before ApplySecurity, which tries to store the password.
    m_steps.secrets.setRefusing(true);
    QVERIFY(ApplySecurity(m_steps.context, m_steps.router.session, m_steps.router.progress,
                          routerWireless(), input("s3cret", "s3cret", "RV650-4D5E", "factory1"),
                          this)
                .adminPassword);
    // The report may come after ApplySecurity has returned, so this runs the event loop until it
    // arrives or the wait times out.
    QTRY_COMPARE(m_steps.presenter.systemTexts().size(), 1);
    QVERIFY(m_steps.presenter.systemTexts().first().contains(QStringLiteral("keyring")));
    QVERIFY(m_steps.storedPassword().isEmpty());
}

void TestSecuritySteps::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("dropped");
    for (const QChar c : QStringLiteral(" !\"#$%&'()*+,./:;<=>?@[]^{}"))
        QTest::addRow("dropped %s", qPrintable(QString(c))) << QString(c) << true;
    // The row name uses the character code because the last one, backspace, cannot be printed: it
    // becomes "kept 0008". Keeping it lets the user still delete.
    for (const QChar c : QStringLiteral("aZ09-_`|~\\\b"))
        QTest::addRow("kept %04x", c.unicode()) << QString(c) << false;
}

void TestSecuritySteps::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(bool, dropped);
    // front() needs a string that is not empty; each row supplies exactly one character.
    QCOMPARE(isDroppedNetworkKey(typed.front()), dropped);
}

// No widgets are made here, so a QCoreApplication is enough, and the tests run without a display.
QTEST_GUILESS_MAIN(TestSecuritySteps)
#include "test_securitysteps.moc"
