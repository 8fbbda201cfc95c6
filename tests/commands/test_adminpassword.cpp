/*
 * Checks the saving of the router's admin password against the simulated router: the exact line
 * sent, the waits asked for, the progress shown and the result. One fixture is started once and
 * reset before each function and each data row, so a changed password or a silenced router does
 * not carry over. The not-connected case uses a session of its own instead.
 */
#include "router/commands/adminpassword.h"
#include "tests/commands/routerfixture.h"

#include <QTest>

class TestAdminPassword : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void changesThePasswordAndWaitsForThePrompt();
    void noPromptGivesFalseAfterAllPasses();
    void notConnectedSendsNothing();
    void controlCharacterNeverReachesTheRouter_data();
    void controlCharacterNeverReachesTheRouter();

private:
    RouterFixture m_router;
};

void TestAdminPassword::initTestCase() {
    QVERIFY2(m_router.start(), qPrintable(m_router.sim.errorString()));
}

void TestAdminPassword::init() {
    QVERIFY(m_router.reset());
}

void TestAdminPassword::changesThePasswordAndWaitsForThePrompt() {
    QVERIFY(SaveAdminPassword(m_router.session, m_router.progress, QStringLiteral("n3w-Secret")));
    // The simulator runs on its own thread and may record the line a little later, so the
    // comparison is retried.
    QTRY_COMPARE(m_router.transcript(),
                 QStringList{QStringLiteral("system set user admin password n3w-Secret")});
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("adminPassword")).toString(),
             QStringLiteral("n3w-Secret"));
    // 1.5 s before the first pass, the pass that sees the prompt, 1.5 s after it: at least 4.5 s.
    const QList<int>& sleeps = m_router.pacer.sleeps();
    QVERIFY(sleeps.size() >= 3);
    QVERIFY(std::all_of(sleeps.begin(), sleeps.end(), [](int ms) { return ms == 1500; }));
    QVERIFY(m_router.pacer.totalRequested() >= 4500);
    QCOMPARE(m_router.progress.texts(), QStringList{QStringLiteral("Saving Admin Password...")});
    QCOMPARE(m_router.progress.maximums(), QList<int>{10});
    QCOMPARE(m_router.progress.position(), 20);
    QCOMPARE(m_router.progress.closeCount(), 1);
    QCOMPARE(m_router.session.RouterOutput().size(), 0);
}

void TestAdminPassword::noPromptGivesFalseAfterAllPasses() {
    // Silenced after init() has logged on, so the session is connected and only the answer to this
    // command is missing.
    m_router.silenceRouter();
    QVERIFY(!SaveAdminPassword(m_router.session, m_router.progress, QStringLiteral("other")));
    QTRY_COMPARE(m_router.transcript(),
                 QStringList{QStringLiteral("system set user admin password other")});
    // 1.5 s plus 21 passes of 1.5 s.
    QCOMPARE(m_router.pacer.countOf(1500), 22);
    // The same number as the waits of 1500 ms, so no wait of another length was asked for.
    QCOMPARE(m_router.pacer.sleeps().size(), 22);
    QCOMPARE(m_router.progress.position(), 21);
    QCOMPARE(m_router.progress.closeCount(), 1);
}

void TestAdminPassword::notConnectedSendsNothing() {
    OfflineFixture offline;
    QVERIFY(!SaveAdminPassword(offline.session, offline.progress, QStringLiteral("x")));
    QVERIFY(offline.pacer.sleeps().isEmpty());
    QVERIFY(offline.progress.texts().isEmpty());
}

void TestAdminPassword::controlCharacterNeverReachesTheRouter_data() {
    QTest::addColumn<QString>("password");
    // Sent as it stands, the part after the break would reach the router as a command line of its
    // own.
    QTest::newRow("line feed") << QStringLiteral("pw\nsystem restart");
    QTest::newRow("carriage return") << QStringLiteral("pw\rsystem restart");
    QTest::newRow("NUL") << QString(QStringLiteral("pw") + QChar(0) + QStringLiteral("x"));
    QTest::newRow("tab") << QStringLiteral("pw\tx");
    // The hex escape ends at the "x", which is no hex digit; a letter from a to f there would be
    // read as part of it.
    QTest::newRow("escape") << QStringLiteral("pw\x1bx");
}

void TestAdminPassword::controlCharacterNeverReachesTheRouter() {
    QFETCH(QString, password);
    QVERIFY(!SaveAdminPassword(m_router.session, m_router.progress, password));
    // Comes before the look at the password, because it waits until the router has taken in
    // whatever reached it.
    QVERIFY(m_router.untouched());
    QCOMPARE(m_router.sim.stateValue(QStringLiteral("adminPassword")).toString(),
             QStringLiteral("kelpy"));
}

// No widgets are used here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestAdminPassword)
#include "test_adminpassword.moc"
