#pragma once

#include <memory>

#include <QString>

// Where secrets of the user are kept: the desktop keyring. A store that cannot reach one reads
// nothing and keeps nothing, so the user is asked instead.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret stored under `name`; empty when there is none or no keyring answers.
    virtual QString readSecret(const QString& name) = 0;
    // False when no keyring took it.
    virtual bool writeSecret(const QString& name, const QString& value) = 0;
};

// The desktop keyring (Secret Service or KWallet) under `service`, or a store that keeps
// nothing when this build has no keyring support.
std::unique_ptr<SecretStore> makeSecretStore(const QString& service);
