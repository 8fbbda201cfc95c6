#pragma once

#include "platform/secretstore.h"

// The desktop keyring through QtKeychain. Its jobs run asynchronously; each is waited for in a
// local event loop, bounded so that a keyring that never answers cannot hang the program.
class KeychainSecretStore final : public SecretStore {
public:
    // Long enough for a user to answer the keyring's unlock prompt.
    static constexpr int kDefaultTimeoutMs = 60000;

    explicit KeychainSecretStore(QString service, int timeoutMs = kDefaultTimeoutMs);

    QString readSecret(const QString& name) override;
    bool writeSecret(const QString& name, const QString& value) override;

private:
    QString m_service;
    int m_timeoutMs;
};
