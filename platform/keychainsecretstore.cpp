#include "platform/keychainsecretstore.h"

#include "platform/dbuswait.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#if ROUTEWISE_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

// Where a late answer goes: to the caller's receiver while it lives; nowhere once it has
// gone; to the job itself when the caller gave none.
struct AnswerTarget {
    explicit AnswerTarget(QObject* receiver)
        : wanted(receiver != nullptr)
        , receiver(receiver) {}
    bool gone() const { return wanted && receiver.isNull(); }
    QObject* contextFor(QObject* job) const { return wanted ? receiver.data() : job; }

    bool wanted;
    QPointer<QObject> receiver;
};

class NoSecretStore final : public SecretStore {
public:
    QString readSecret(const QString&) override { return {}; }
    void startReadSecret(const QString&, QObject* receiver, ReadDone done) override {
        if (done && receiver != nullptr)
            QTimer::singleShot(0, receiver, [done] { done({}); });
    }
    void writeSecret(const QString&, const QString&, QObject* receiver, WriteDone done) override {
        if (done && receiver != nullptr)
            QTimer::singleShot(0, receiver, [done] { done(SecretWriteResult::NoKeyring); });
    }
};

#if ROUTEWISE_HAVE_KEYCHAIN
SecretWriteResult writeResultOf(const QKeychain::Job& job) {
    switch (job.error()) {
    case QKeychain::NoError:
        return SecretWriteResult::Stored;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return SecretWriteResult::NoKeyring;
    default:
        return SecretWriteResult::Refused;
    }
}

// Asks the Secret Service for its default keyring without any prompt. Null when this desktop
// has none, so a write would make the keyring offer to create one.
QDBusPendingCall askForDefaultKeyring() {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.secrets"), QStringLiteral("/org/freedesktop/secrets"),
        QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"));
    call << QStringLiteral("default");
    return QDBusConnection::sessionBus().asyncCall(call);
}

// The session bus itself answers at once; it is asked with a short limit all the same, as a
// window is up while it is.
constexpr int kBusQuestionTimeoutMs = 1000;

QDBusMessage askTheBus(const QString& question, const QVariantList& arguments = {}) {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), question);
    ask.setArguments(arguments);
    return callWithoutBlocking(QDBusConnection::sessionBus(), ask, kBusQuestionTimeoutMs);
}

// Whether a KWallet daemon is on the bus or can be started there.
bool walletOnTheBus() {
    const QStringList wallets = {QStringLiteral("org.kde.kwalletd6"),
                                 QStringLiteral("org.kde.kwalletd5"),
                                 QStringLiteral("org.kde.kwalletd")};
    const QDBusReply<QStringList> activatable = askTheBus(QStringLiteral("ListActivatableNames"));
    for (const QString& wallet : wallets) {
        const QDBusReply<bool> running = askTheBus(QStringLiteral("NameHasOwner"), {wallet});
        if ((running.isValid() && running.value()) || activatable.value().contains(wallet))
            return true;
    }
    return false;
}

// False when a Secret Service answered that it has no default keyring, or when the bus has
// neither a Secret Service nor a wallet. Other keyrings are left to QtKeychain to judge.
bool defaultKeyringMayExist(const QDBusPendingCall& call) {
    QDBusPendingReply<QDBusObjectPath> reply = call;
    if (reply.isError())
        return reply.error().type() != QDBusError::ServiceUnknown || walletOnTheBus();
    return reply.value().path() != QLatin1String("/");
}
void startWriteJob(const QString& service, const QString& name, const QString& value,
                   QObject* receiver, SecretStore::WriteDone done) {
    auto* job = new QKeychain::WritePasswordJob(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(name);
    job->setTextData(value);
    const AnswerTarget target(receiver);
    if (done) {
        QObject::connect(job, &QKeychain::Job::finished, target.contextFor(job),
                         [job, done] { done(writeResultOf(*job)); });
    }
    job->start();
}
#endif

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, int timeoutMs)
    : m_service(std::move(service))
    , m_timeoutMs(timeoutMs) {}

QString KeychainSecretStore::readSecret(const QString& name) {
    // The loop is the receiver: once this call has given up and returned, the loop is gone and
    // a late answer reaches nothing here.
    QEventLoop loop;
    QString value;
    bool answered = false;
    startReadSecret(name, &loop, [&](const QString& read) {
        value = read;
        answered = true;
        loop.quit();
    });
    QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
    if (!answered)
        loop.exec();
    return value;
}

#if ROUTEWISE_HAVE_KEYCHAIN
void KeychainSecretStore::startReadSecret(const QString& name, QObject* receiver, ReadDone done) {
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setAutoDelete(true); // it goes once it has answered, however late
    job->setInsecureFallback(false);
    job->setKey(name);
    const AnswerTarget target(receiver);
    if (done) {
        QObject::connect(job, &QKeychain::Job::finished, target.contextFor(job), [job, done] {
            done(job->error() == QKeychain::NoError ? job->textData() : QString());
        });
    }
    job->start();
}

void KeychainSecretStore::writeSecret(const QString& name, const QString& value, QObject* receiver,
                                      WriteDone done) {
    const AnswerTarget target(receiver);
    // Every keyring of this desktop is reached through the session bus.
    if (!QDBusConnection::sessionBus().isConnected()) {
        if (done && receiver != nullptr)
            QTimer::singleShot(0, receiver, [done] { done(SecretWriteResult::NoKeyring); });
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(askForDefaultKeyring());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [service = m_service, watcher, name, value, target, done] {
                         watcher->deleteLater();
                         if (!defaultKeyringMayExist(*watcher)) {
                             if (done && !target.gone())
                                 done(SecretWriteResult::NoKeyring);
                             return;
                         }
                         startWriteJob(service, name, value,
                                       target.gone() ? nullptr : target.receiver,
                                       target.gone() ? WriteDone{} : done);
                     });
}

#else
void KeychainSecretStore::startReadSecret(const QString&, QObject* receiver, ReadDone done) {
    if (done && receiver != nullptr)
        QTimer::singleShot(0, receiver, [done] { done({}); });
}

void KeychainSecretStore::writeSecret(const QString&, const QString&, QObject* receiver,
                                      WriteDone done) {
    if (done && receiver != nullptr)
        QTimer::singleShot(0, receiver, [done] { done(SecretWriteResult::NoKeyring); });
}
#endif

std::unique_ptr<SecretStore> makeSecretStore(const QString& service) {
#if ROUTEWISE_HAVE_KEYCHAIN
    return std::make_unique<KeychainSecretStore>(service);
#else
    Q_UNUSED(service);
    return std::make_unique<NoSecretStore>();
#endif
}
