#include "platform/keychainsecretstore.h"

#include <QEventLoop>
#include <QTimer>

#if ROUTEWISE_HAVE_KEYCHAIN
#include <qt6keychain/keychain.h>
#endif

namespace {

class NoSecretStore final : public SecretStore {
public:
    QString readSecret(const QString&) override { return {}; }
    bool writeSecret(const QString&, const QString&) override { return false; }
};

#if ROUTEWISE_HAVE_KEYCHAIN
// Runs `job` and waits for it or for the time-out; true when it finished without an error.
bool runJob(QKeychain::Job& job, int timeoutMs) {
    job.setAutoDelete(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec();
    return finished && job.error() == QKeychain::NoError;
}
#endif

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service, int timeoutMs)
    : m_service(std::move(service))
    , m_timeoutMs(timeoutMs) {}

#if ROUTEWISE_HAVE_KEYCHAIN
QString KeychainSecretStore::readSecret(const QString& name) {
    QKeychain::ReadPasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(name);
    if (!runJob(job, m_timeoutMs))
        return {};
    return job.textData();
}

bool KeychainSecretStore::writeSecret(const QString& name, const QString& value) {
    QKeychain::WritePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(name);
    job.setTextData(value);
    return runJob(job, m_timeoutMs);
}
#else
QString KeychainSecretStore::readSecret(const QString&) {
    return {};
}

bool KeychainSecretStore::writeSecret(const QString&, const QString&) {
    return false;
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
