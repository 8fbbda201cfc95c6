#pragma once

#include <functional>
#include <memory>

#include <QString>

class QObject;

// How a keyring took a secret that it was asked to keep.
enum class SecretWriteResult {
    Stored,
    NoKeyring, // no keyring on this desktop: nothing is kept, and none is made for it
    Refused,   // a keyring is there but did not keep it (its prompt dismissed, access denied)
};

// Where secrets of the user are kept: the desktop keyring. A store that cannot reach one reads
// nothing and keeps nothing, so the user is asked instead. A keyring may take minutes to
// answer while its prompt waits for the user; an answer that comes after its caller has gone
// reaches nothing.
class SecretStore {
public:
    using ReadDone = std::function<void(const QString& value)>;
    using WriteDone = std::function<void(SecretWriteResult result)>;

    virtual ~SecretStore() = default;

    // The secret stored under `name`; empty when there is none, no keyring, or no answer within
    // the store's wait. Never offers to make a new keyring.
    virtual QString readSecret(const QString& name) = 0;
    // Starts reading and returns at once; `done` gets the value (empty as above) unless
    // `receiver` has gone by then.
    virtual void startReadSecret(const QString& name, QObject* receiver, ReadDone done) = 0;
    // Starts keeping `value` and returns at once; the write finishes on its own. `done`, when
    // given, gets the outcome unless `receiver` has gone by then.
    virtual void writeSecret(const QString& name, const QString& value, QObject* receiver = nullptr,
                             WriteDone done = {}) = 0;
};

// The desktop keyring (Secret Service or KWallet) under `service`, or a store that keeps
// nothing when this build has no keyring support.
std::unique_ptr<SecretStore> makeSecretStore(const QString& service);
