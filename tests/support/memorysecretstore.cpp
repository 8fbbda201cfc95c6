/*
 * Reads and writes act on the map at once; only the answer waits for the event loop, through a
 * zero timer tied to the receiver, so a receiver destroyed first is not called.
 */
#include "tests/support/memorysecretstore.h"

#include <QTimer>

QString MemorySecretStore::readSecret(const QString& name) {
    return m_available ? m_secrets.value(name) : QString();
}

void MemorySecretStore::startReadSecret(const QString& name, QObject* receiver, ReadDone done) {
    // Taken now: a write made before the answer arrives does not change it.
    const QString value = readSecret(name);
    if (done && receiver != nullptr)
        QTimer::singleShot(0, receiver, [done, value] { done(value); });
}

void MemorySecretStore::writeSecret(const QString& name, const QString& value, QObject* receiver,
                                    WriteDone done) {
    SecretWriteResult result = SecretWriteResult::NoKeyring;
    if (m_available && m_refusing) {
        result = SecretWriteResult::Refused;
    } else if (m_available) {
        m_writes.append(name);
        m_secrets.insert(name, value);
        result = SecretWriteResult::Stored;
    }
    if (done && receiver != nullptr)
        QTimer::singleShot(0, receiver, [done, result] { done(result); });
}
