#pragma once

#include "platform/secretstore.h"

// The desktop keyring through QtKeychain. Each job lives on the heap until the keyring answers
// and then deletes itself, so an answer that comes after its caller gave up lands nowhere.
// Writes go only to a keyring that is already there: the Secret Service is asked for its
// default keyring first, and without one nothing is kept (no prompt to make a new one).
class KeychainSecretStore final : public SecretStore {
public:
    // How long a blocking read waits: long enough for a user to answer an unlock prompt.
    static constexpr int kDefaultTimeoutMs = 60000;

    explicit KeychainSecretStore(QString service, int timeoutMs = kDefaultTimeoutMs);

    QString readSecret(const QString& name) override;
    void startReadSecret(const QString& name, QObject* receiver, ReadDone done) override;
    void writeSecret(const QString& name, const QString& value, QObject* receiver = nullptr,
                     WriteDone done = {}) override;

private:
    QString m_service;
    int m_timeoutMs;
};
