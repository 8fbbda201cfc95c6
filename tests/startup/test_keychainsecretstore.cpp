#include "platform/keychainsecretstore.h"

#include <QElapsedTimer>
#include <QTest>

// The real keyring: run by with-keyring.sh in a session with gnome-keyring, and once more with
// no session bus at all, where nothing is kept and nothing hangs.
class TestKeychainSecretStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsAndReadsBack();
    void keyNamesAreApart();
    void withoutAKeyringNothingIsKept();

private:
    bool m_keyring = false;
};

void TestKeychainSecretStore::initTestCase() {
    const QString mode = qEnvironmentVariable("ROUTEWISE_TEST_KEYRING");
    if (mode.isEmpty())
        QSKIP("run through with-keyring.sh, or with ROUTEWISE_TEST_KEYRING=none");
    m_keyring = mode == QLatin1String("gnome");
}

void TestKeychainSecretStore::keepsAndReadsBack() {
    if (!m_keyring)
        QSKIP("no keyring in this run");
    KeychainSecretStore store(QStringLiteral("RoutewiseTest"));
    const QString name = QStringLiteral("Software/Quorra/Routewise/LocalString");
    QCOMPARE(store.readSecret(name), QString());
    QVERIFY(store.writeSecret(name, QStringLiteral("kelpy")));
    QVERIFY(store.writeSecret(name, QStringLiteral("n3w p@ss")));
    QCOMPARE(KeychainSecretStore(QStringLiteral("RoutewiseTest")).readSecret(name),
             QStringLiteral("n3w p@ss"));
}

void TestKeychainSecretStore::keyNamesAreApart() {
    if (!m_keyring)
        QSKIP("no keyring in this run");
    KeychainSecretStore store(QStringLiteral("RoutewiseTest"));
    QVERIFY(
        store.writeSecret(QStringLiteral("Software/Quorra/A/LocalString"), QStringLiteral("a")));
    QVERIFY(
        store.writeSecret(QStringLiteral("Software/Quorra/B/LocalString"), QStringLiteral("b")));
    QCOMPARE(store.readSecret(QStringLiteral("Software/Quorra/A/LocalString")),
             QStringLiteral("a"));
    QCOMPARE(store.readSecret(QStringLiteral("Software/Quorra/B/LocalString")),
             QStringLiteral("b"));
}

void TestKeychainSecretStore::withoutAKeyringNothingIsKept() {
    if (m_keyring)
        QSKIP("this run has a keyring");
    KeychainSecretStore store(QStringLiteral("RoutewiseTest"), 3000);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(
        !store.writeSecret(QStringLiteral("Software/Quorra/K/LocalString"), QStringLiteral("x")));
    QCOMPARE(store.readSecret(QStringLiteral("Software/Quorra/K/LocalString")), QString());
    // Bounded either way: an error, or the time-out.
    QVERIFY(clock.elapsed() < 2 * 3000 + 1000);
}

QTEST_GUILESS_MAIN(TestKeychainSecretStore)
#include "test_keychainsecretstore.moc"
