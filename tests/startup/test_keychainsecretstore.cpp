#include "platform/keychainsecretstore.h"

#include <memory>
#include <optional>

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QTest>

// The real keyring client, run three ways: by with-keyring.sh in a session with gnome-keyring;
// by with-secret-service.sh against the test keyring, which can answer late or have no keyring
// at all; and with no session bus, where nothing is kept and nothing hangs.
class TestKeychainSecretStore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsAndReadsBack();
    void keyNamesAreApart();
    void aReadGivenUpOnTakesItsLateAnswerNowhere();
    void aWriteReturnsAtOnceAndFinishesOnItsOwn();
    void aWriteOutlivesItsCaller();
    void withNoKeyringNoneIsMade();
    void withoutAKeyringNothingIsKept();

private:
    bool keyringRun() const { return m_mode == "gnome" || m_mode == "standin"; }
    SecretWriteResult write(SecretStore& store, const QString& name, const QString& value);
    void setDelay(uint ms);
    QStringList keyringCalls();

    QByteArray m_mode;
};

namespace {

const QString kService = QStringLiteral("RoutewiseTest");
const QString kName = QStringLiteral("Software/Quorra/Routewise/LocalString");

} // namespace

void TestKeychainSecretStore::initTestCase() {
    m_mode = qgetenv("ROUTEWISE_TEST_KEYRING");
    if (m_mode.isEmpty())
        QSKIP("run through with-keyring.sh or with-secret-service.sh, or with "
              "ROUTEWISE_TEST_KEYRING=none");
}

SecretWriteResult TestKeychainSecretStore::write(SecretStore& store, const QString& name,
                                                 const QString& value) {
    QObject receiver;
    std::optional<SecretWriteResult> result;
    store.writeSecret(name, value, &receiver, [&](SecretWriteResult answer) { result = answer; });
    for (int pass = 0; pass < 1000 && !result.has_value(); ++pass)
        QTest::qWait(20);
    return result.value_or(SecretWriteResult::Refused);
}

void TestKeychainSecretStore::setDelay(uint ms) {
    QDBusInterface control(QStringLiteral("org.freedesktop.secrets"),
                           QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("rv.test.Keyring"), QDBusConnection::sessionBus());
    QVERIFY(control.call(QStringLiteral("SetDelay"), ms).type() != QDBusMessage::ErrorMessage);
}

QStringList TestKeychainSecretStore::keyringCalls() {
    QDBusInterface control(QStringLiteral("org.freedesktop.secrets"),
                           QStringLiteral("/org/freedesktop/secrets"),
                           QStringLiteral("rv.test.Keyring"), QDBusConnection::sessionBus());
    const QDBusReply<QStringList> calls = control.call(QStringLiteral("Calls"));
    return calls.value();
}

void TestKeychainSecretStore::keepsAndReadsBack() {
    if (!keyringRun())
        QSKIP("no keyring in this run");
    KeychainSecretStore store(kService);
    QCOMPARE(store.readSecret(kName), QString());
    QCOMPARE(write(store, kName, QStringLiteral("kelpy")), SecretWriteResult::Stored);
    QCOMPARE(write(store, kName, QStringLiteral("n3w p@ss")), SecretWriteResult::Stored);
    QCOMPARE(KeychainSecretStore(kService).readSecret(kName), QStringLiteral("n3w p@ss"));
}

void TestKeychainSecretStore::keyNamesAreApart() {
    if (!keyringRun())
        QSKIP("no keyring in this run");
    KeychainSecretStore store(kService);
    const QString a = QStringLiteral("Software/Quorra/A/LocalString");
    const QString b = QStringLiteral("Software/Quorra/B/LocalString");
    QCOMPARE(write(store, a, QStringLiteral("a")), SecretWriteResult::Stored);
    QCOMPARE(write(store, b, QStringLiteral("b")), SecretWriteResult::Stored);
    QCOMPARE(store.readSecret(a), QStringLiteral("a"));
    QCOMPARE(store.readSecret(b), QStringLiteral("b"));
}

// A keyring that answers after the read has given up (its prompt answered late): the answer
// must land in nothing that has gone, and the store must go on working.
void TestKeychainSecretStore::aReadGivenUpOnTakesItsLateAnswerNowhere() {
    if (m_mode != "standin")
        QSKIP("needs the test keyring");
    const QString name = QStringLiteral("Software/Quorra/Late/LocalString");
    KeychainSecretStore store(kService, 200);
    QCOMPARE(write(store, name, QStringLiteral("late")), SecretWriteResult::Stored);
    setDelay(1500);
    QCOMPARE(store.readSecret(name), QString()); // given up on
    QTest::qWait(2500);                          // the late answer comes in here
    setDelay(0);
    QCOMPARE(store.readSecret(name), QStringLiteral("late"));
}

void TestKeychainSecretStore::aWriteReturnsAtOnceAndFinishesOnItsOwn() {
    if (m_mode != "standin")
        QSKIP("needs the test keyring");
    const QString name = QStringLiteral("Software/Quorra/Slow/LocalString");
    KeychainSecretStore store(kService);
    setDelay(1500);
    QObject receiver;
    std::optional<SecretWriteResult> result;
    store.writeSecret(name, QStringLiteral("slow"), &receiver,
                      [&](SecretWriteResult answer) { result = answer; });
    QVERIFY(!result.has_value()); // the caller goes on while the keyring holds its answer
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 10000);
    QCOMPARE(*result, SecretWriteResult::Stored);
    setDelay(0);
    QCOMPARE(store.readSecret(name), QStringLiteral("slow"));
}

// The window that asked, and the store, may be gone before the keyring answers: the password
// is still kept and the answer reaches neither.
void TestKeychainSecretStore::aWriteOutlivesItsCaller() {
    if (m_mode != "standin")
        QSKIP("needs the test keyring");
    const QString name = QStringLiteral("Software/Quorra/Gone/LocalString");
    bool answered = false;
    {
        auto store = std::make_unique<KeychainSecretStore>(kService);
        auto receiver = std::make_unique<QObject>();
        setDelay(800);
        store->writeSecret(name, QStringLiteral("kept"), receiver.get(),
                           [&](SecretWriteResult) { answered = true; });
        QTest::qWait(100); // the job is with the keyring now
    }
    QTest::qWait(1500);
    QVERIFY(!answered);
    setDelay(0);
    QCOMPARE(KeychainSecretStore(kService).readSecret(name), QStringLiteral("kept"));
}

void TestKeychainSecretStore::withNoKeyringNoneIsMade() {
    if (m_mode != "standin-none")
        QSKIP("needs the test keyring without a keyring");
    KeychainSecretStore store(kService);
    QCOMPARE(store.readSecret(kName), QString());
    QCOMPARE(write(store, kName, QStringLiteral("kelpy")), SecretWriteResult::NoKeyring);
    QCOMPARE(store.readSecret(kName), QString());
    const QStringList calls = keyringCalls();
    QVERIFY2(!calls.contains(QStringLiteral("CreateCollection")), qPrintable(calls.join(',')));
    QVERIFY2(!calls.contains(QStringLiteral("CreateItem")), qPrintable(calls.join(',')));
}

// No session bus, or one with no keyring service on it: nothing is kept, and that is no
// refusal to tell the user about.
void TestKeychainSecretStore::withoutAKeyringNothingIsKept() {
    if (m_mode != "none")
        QSKIP("this run has a keyring");
    KeychainSecretStore store(kService, 3000);
    const QString name = QStringLiteral("Software/Quorra/K/LocalString");
    QCOMPARE(write(store, name, QStringLiteral("x")), SecretWriteResult::NoKeyring);
    QCOMPARE(store.readSecret(name), QString());
}

QTEST_GUILESS_MAIN(TestKeychainSecretStore)
#include "test_keychainsecretstore.moc"
